#include "Utf8.h"

#include <array>
#include <cstdint>

namespace corvella {

namespace {

// The first bytes of a character, a range at a time: the bytes it takes and the range its second
// byte must lie in. The narrow second-byte ranges are what rule out overlong forms (E0, F0),
// surrogates (ED) and code points past U+10FFFF (F4). A byte in no range starts no character.
struct LeadBytes {
    std::uint8_t first;
    std::uint8_t last;
    std::size_t length;
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
};

constexpr std::array<LeadBytes, 9> kLeadBytes = {{
    {0x00, 0x7F, 1},
    {0xC2, 0xDF, 2},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

LeadBytes LeadOf(std::uint8_t byte) {
    for (const LeadBytes& lead : kLeadBytes) {
        if (byte >= lead.first && byte <= lead.last) {
            return lead;
        }
    }
    return {byte, byte, 0};
}

}  // namespace

Utf8Character FirstUtf8Character(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    const auto first = static_cast<std::uint8_t>(bytes[0]);
    const LeadBytes lead = LeadOf(first);
    if (lead.length <= 1) {
        return lead.length == 1 ? Utf8Character{first, 1} : Utf8Character{};
    }
    char32_t code = first & (0x7Fu >> lead.length);
    for (std::size_t i = 1; i < lead.length; ++i) {
        if (i >= bytes.size()) {
            return {0, 0, true};
        }
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        const std::uint8_t low = i == 1 ? lead.secondLow : 0x80;
        const std::uint8_t high = i == 1 ? lead.secondHigh : 0xBF;
        if (byte < low || byte > high) {
            return {};
        }
        code = (code << 6) | (byte & 0x3Fu);
    }
    return {code, lead.length};
}

void AppendUtf8(std::string& text, char32_t code) {
    const auto put = [&text](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

}  // namespace corvella
