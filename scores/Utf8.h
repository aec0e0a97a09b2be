#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvella {

// What the bytes at the start of a text hold: a well-formed UTF-8 character (its code point and
// its `length` of 1 to 4 bytes); or, with `length` 0, none, `incomplete` when they are the valid
// start of one that the text's end cuts off. Well-formed is strict: no overlong forms, no
// surrogates (U+D800 to U+DFFF), nothing past U+10FFFF.
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0;
    bool incomplete = false;
};
Utf8Character FirstUtf8Character(std::string_view bytes);

// Appends the UTF-8 form of `code`, a code point up to U+10FFFF that is not a surrogate.
void AppendUtf8(std::string& text, char32_t code);

}  // namespace corvella
