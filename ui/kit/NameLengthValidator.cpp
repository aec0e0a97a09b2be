#include "NameLengthValidator.h"

#include <algorithm>

namespace corvella {

namespace {

// The start of the character that ends at code unit `end` (exclusive), `end` > 0.
qsizetype CharacterStartBefore(const QString& text, qsizetype end) {
    const bool pair = end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate();
    return pair ? end - 2 : end - 1;
}

std::size_t CharacterCount(const QString& text) {
    std::size_t count = 0;
    for (qsizetype end = text.size(); end > 0; end = CharacterStartBefore(text, end)) {
        ++count;
    }
    return count;
}

}  // namespace

NameLengthValidator::NameLengthValidator(std::size_t maxChars, QObject* parent)
    : QValidator(parent), maxChars_(maxChars) {}

QValidator::State NameLengthValidator::validate(QString& input, int& pos) const {
    qsizetype cursor = std::clamp<qsizetype>(pos, 0, input.size());
    if (cursor > 0 && cursor < input.size() && input[cursor - 1].isHighSurrogate() &&
        input[cursor].isLowSurrogate()) {
        ++cursor;  // never between the halves of a pair
    }
    std::size_t excess = CharacterCount(input);
    excess = excess > maxChars_ ? excess - maxChars_ : 0;
    // What was just typed or pasted sits before the cursor: it goes first.
    for (; excess > 0 && cursor > 0; --excess) {
        const qsizetype start = CharacterStartBefore(input, cursor);
        input.remove(start, cursor - start);
        cursor = start;
    }
    for (; excess > 0; --excess) {
        input.truncate(CharacterStartBefore(input, input.size()));
    }
    pos = static_cast<int>(cursor);
    return Acceptable;
}

}  // namespace corvella
