#pragma once

#include <QValidator>

#include <cstddef>

namespace corvella {

// Holds a line edit to a number of characters (code points, so an emoji is one): a character
// typed beyond the limit is refused, pasted text is cut to fit, and a surrogate pair is never
// split. Qt's own maximum length counts UTF-16 units instead.
class NameLengthValidator final : public QValidator {
    Q_OBJECT

  public:
    NameLengthValidator(std::size_t maxChars, QObject* parent);

    // Cuts `input` to the limit the way a length limit refuses input: the characters just before
    // the cursor `pos` (the ones being typed or pasted) go first, then any from the end. A
    // surrogate pair counts as one character and is never split; `pos` follows the cut.
    State validate(QString& input, int& pos) const override;

  private:
    std::size_t maxChars_;
};

}  // namespace corvella
