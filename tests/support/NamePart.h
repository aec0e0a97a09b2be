#pragma once
// Pieces of readable names for the rows of parameterised tests that carry no name of their own,
// so that ctest lists a row by what it checks, the same in every build, never by its bytes:
// NamePart spells a number or a text in the letters, digits and underscores a test name may hold.
#include <concepts>
#include <cstdio>
#include <string>
#include <string_view>

namespace corvella::testing {

// A whole number, its sign spelled: 12 as "12", -1 as "Minus1".
template <std::integral Number>
std::string NamePart(Number number) {
    const std::string digits = std::to_string(number);
    return digits.front() == '-' ? "Minus" + digits.substr(1) : digits;
}

// A float to its last digit, the point spelled "p": 0.25f as "0p25".
inline std::string NamePart(float number) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(number));
    std::string name;
    for (const char c : std::string_view(digits)) {
        name += c == '.' ? "p" : c == '-' ? "Minus" : c == '+' ? "" : std::string(1, c);
    }
    return name;
}

// One byte that is neither letter nor digit: "Space", "Tab", "Nul", ... or its hex code, "xA0".
inline std::string SpelledByte(unsigned char c) {
    switch (c) {
        case ' ':
            return "Space";
        case '\t':
            return "Tab";
        case '\r':
            return "Cr";
        case '\n':
            return "Lf";
        case '\0':
            return "Nul";
        case '+':
            return "Plus";
        case '-':
            return "Minus";
        case '.':
            return "Dot";
        default:
            break;
    }
    constexpr const char* kHex = "0123456789ABCDEF";
    return {'x', kHex[c >> 4], kHex[c & 0xF]};
}

// A text byte by byte, in pieces apart by "_": a run of letters and digits as it is, any other
// byte spelled; one byte repeated more than three times (or a spelled one more than once) gets
// its count. "  57  " is "SpaceTimes2_57_SpaceTimes2", "Zo\xc3" is "Zo_xC3", 4096 "a"s are
// "aTimes4096" and the empty text is "Empty".
inline std::string NamePart(std::string_view text) {
    const auto isWordByte = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    std::string name;
    for (std::size_t i = 0, end = 0; i < text.size(); i = end) {
        const bool word = isWordByte(text[i]);
        end = i + 1;
        while (end < text.size() && (word ? isWordByte(text[end]) : text[end] == text[i])) {
            ++end;
        }
        const std::string_view run = text.substr(i, end - i);
        const bool repeated = run.find_first_not_of(run[0]) == std::string_view::npos;
        std::string piece = word ? std::string(repeated && run.size() > 3 ? run.substr(0, 1) : run)
                                 : SpelledByte(static_cast<unsigned char>(run[0]));
        if (repeated && run.size() > (word ? 3U : 1U)) {
            piece += "Times" + std::to_string(run.size());
        }
        name += (name.empty() ? "" : "_") + piece;
    }
    return name.empty() ? "Empty" : name;
}

}  // namespace corvella::testing
