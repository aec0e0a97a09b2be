#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvella {

// One character decoded from UTF-8: its code point and how many bytes it took.
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

// The well-formed UTF-8 character starting at byte `pos` of `bytes`, or nothing when the bytes
// there are not one (overlong forms, surrogates and values above U+10FFFF are not).
std::optional<Utf8Char> DecodeUtf8At(std::string_view bytes, std::size_t pos);
// True when the whole of `bytes` is well-formed UTF-8.
bool IsUtf8(std::string_view bytes);
// Appends the UTF-8 form of `codePoint` (at most U+10FFFF) to `text`.
void AppendUtf8(std::string& text, char32_t codePoint);
// `bytes` read as Windows-1252 and written as UTF-8. The five bytes that code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their Latin-1 meaning, as Windows itself does.
std::string Windows1252ToUtf8(std::string_view bytes);
// A line of the score file as text: kept as it is when it is UTF-8, read as Windows-1252
// otherwise, so names written by older 8-bit systems load intact.
std::string TextOfLine(std::string_view bytes);

}  // namespace corvella
