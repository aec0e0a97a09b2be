/*
 * Turns a line of bytes in either of two encodings into UTF-8 text. TextOfLine first has the whole
 * line checked, one decoded character after another; a single malformed sequence sends the entire
 * line through the Windows-1252 conversion, so the two readings are never mixed within a line.
 * Plain ASCII comes out the same either way.
 */
#include "Utf8Text.h"

#include <array>

namespace corvella {

namespace {

// Windows-1252 at 0x80 to 0x9F; every other byte is its Latin-1 code point.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// Plain char may be signed, and then bytes from 0x80 up would compare as negative numbers in the
// range tests.
unsigned char ByteAt(std::string_view bytes, std::size_t pos) {
    return static_cast<unsigned char>(bytes[pos]);
}

}  // namespace

std::optional<Utf8Char> DecodeUtf8At(std::string_view bytes, std::size_t pos) {
    if (pos >= bytes.size()) {
        return std::nullopt;
    }
    const unsigned char lead = ByteAt(bytes, pos);
    if (lead < 0x80) {
        return Utf8Char{lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    // Leads 0xC0 and 0xC1 could only begin overlong forms, and those from 0xF5 up only values past
    // U+10FFFF, so they fall through to the rejection together with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Since pos is below the size here, the subtraction cannot wrap. A character cut off by the
    // end of the text is rejected before its missing bytes are read.
    if (bytes.size() - pos < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = ByteAt(bytes, pos + i);
        if ((next & 0xC0u) != 0x80u) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The lead byte alone does not rule out every bad value: E0 80 80 decodes to 0, below the
    // 0x800 a three-byte form must reach, and F4 90 80 80 gives 0x110000.
    if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) {
        return std::nullopt;
    }
    return Utf8Char{codePoint, length};
}

bool IsUtf8(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::optional<Utf8Char> next = DecodeUtf8At(bytes, pos);
        if (!next) {
            return false;
        }
        pos += next->length;
    }
    return true;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    const auto put = [&text](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    // Two bytes for each input byte is only a starting capacity; characters such as 0x20AC take
    // three, and the string then grows.
    text.reserve(bytes.size() * 2);
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        const unsigned char byte = ByteAt(bytes, pos);
        AppendUtf8(text, byte >= 0x80 && byte <= 0x9F ? kWindows1252High[byte - 0x80u] : byte);
    }
    return text;
}

std::string TextOfLine(std::string_view bytes) {
    return IsUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

}  // namespace corvella
