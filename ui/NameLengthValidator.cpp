#include "NameLengthValidator.h"

#include <algorithm>

#include "NameText.h"

namespace corvella {

NameLengthValidator::NameLengthValidator(std::size_t maxChars, QObject* parent)
    : QValidator(parent), maxChars_(maxChars) {}

QValidator::State NameLengthValidator::validate(QString& input, int& pos) const {
    const NameEdit fitted = FitNameEdit(
        {input.toStdU16String(), static_cast<std::size_t>(std::max(pos, 0))}, maxChars_);
    input = QString::fromStdU16String(fitted.text);
    pos = static_cast<int>(fitted.cursor);
    return Acceptable;
}

}  // namespace corvella
