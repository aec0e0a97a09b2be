#include "NameText.h"

#include <algorithm>
#include <optional>

#include "Utf8Text.h"

namespace corvella {

namespace {

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The start of the character that ends at code unit `end` (exclusive), `end` > 0.
std::size_t CharacterStartBefore(const std::u16string& text, std::size_t end) {
    const bool pair = end >= 2 && IsLowSurrogate(text[end - 1]) && IsHighSurrogate(text[end - 2]);
    return pair ? end - 2 : end - 1;
}

std::size_t CharacterCount(const std::u16string& text) {
    std::size_t count = 0;
    for (std::size_t end = text.size(); end > 0; end = CharacterStartBefore(text, end)) {
        ++count;
    }
    return count;
}

}  // namespace

std::string SanitizeName(std::string_view name) {
    std::string safe;
    safe.reserve(name.size());
    std::size_t pos = 0;
    while (pos < name.size()) {
        const std::optional<Utf8Char> next = DecodeUtf8At(name, pos);
        const std::size_t length = next ? next->length : 1;
        if (next && IsControl(next->codePoint)) {
            safe.push_back(' ');
        } else {
            safe.append(name.substr(pos, length));
        }
        pos += length;
    }
    return safe;
}

std::string TrimSpaces(std::string_view name) {
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

NameEdit FitNameEdit(NameEdit edit, std::size_t maxChars) {
    edit.cursor = std::min(edit.cursor, edit.text.size());
    if (edit.cursor > 0 && edit.cursor < edit.text.size() &&
        IsHighSurrogate(edit.text[edit.cursor - 1]) && IsLowSurrogate(edit.text[edit.cursor])) {
        ++edit.cursor;  // never between the halves of a pair
    }
    std::size_t excess = CharacterCount(edit.text);
    excess = excess > maxChars ? excess - maxChars : 0;
    for (; excess > 0 && edit.cursor > 0; --excess) {
        const std::size_t start = CharacterStartBefore(edit.text, edit.cursor);
        edit.text.erase(start, edit.cursor - start);
        edit.cursor = start;
    }
    for (; excess > 0; --excess) {
        edit.text.erase(CharacterStartBefore(edit.text, edit.text.size()));
    }
    return edit;
}

}  // namespace corvella
