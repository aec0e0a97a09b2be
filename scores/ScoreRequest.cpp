#include "ScoreRequest.h"

#include <algorithm>
#include <charconv>

#include "ScoreTable.h"

namespace corvella {

namespace {

constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The code point that starts `text` and how many bytes it takes; kNotUtf8 for a byte sequence
// that is not UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
std::pair<char32_t, std::size_t> FirstCodePoint(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return {kNotUtf8, 1};
    }
    if (text.size() < length) {
        return {kNotUtf8, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0u) != 0x80u) {
            return {kNotUtf8, 1};
        }
        point = (point << 6) | (next & 0x3Fu);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return {kNotUtf8, 1};
    }
    return {point, length};
}

bool IsControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

// Whether `name` may stand on the table as it is.
bool IsPlainName(std::string_view name) {
    std::size_t characters = 0;
    while (!name.empty()) {
        const auto [point, length] = FirstCodePoint(name);
        if (point == kNotUtf8 || IsControl(point) || ++characters > kMaxNameCharacters) {
            return false;
        }
        name.remove_prefix(length);
    }
    return true;
}

// `name` as a request may carry it: each control character a space, cut after
// kMaxNameCharacters, and a byte that is not UTF-8 replaced by U+FFFD.
std::string PlainName(std::string_view name) {
    std::string plain;
    std::size_t characters = 0;
    while (!name.empty() && characters < kMaxNameCharacters) {
        const auto [point, length] = FirstCodePoint(name);
        if (point == kNotUtf8) {
            plain += "\xEF\xBF\xBD";
        } else if (IsControl(point)) {
            plain += ' ';
        } else {
            plain += name.substr(0, length);
        }
        name.remove_prefix(length);
        ++characters;
    }
    return plain;
}

// A count as a request writes it: plain decimal digits, the first not 0 unless it is the only one.
std::optional<std::int64_t> ParseCount(std::string_view digits) {
    if (digits.empty() || digits.size() > 5 || (digits.size() > 1 && digits[0] == '0') ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value <= kMaxRequestCount ? std::optional(value) : std::nullopt;
}

// The first line of `bytes` without its LF, and what follows it; nothing without an LF.
std::optional<std::pair<std::string_view, std::string_view>> SplitLine(std::string_view bytes) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair(bytes.substr(0, end), bytes.substr(end + 1));
}

std::optional<ScoreRequest> ParseSave(std::string_view counts, std::string_view rest) {
    const std::size_t space = counts.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> moves = ParseCount(counts.substr(0, space));
    const std::optional<std::int64_t> seconds = ParseCount(counts.substr(space + 1));
    const auto nameLine = SplitLine(rest);
    if (!moves || !seconds || !nameLine || !nameLine->second.empty() ||
        !IsPlainName(nameLine->first)) {
        return std::nullopt;
    }
    return ScoreRequest{ScoreRequest::Kind::Save, *moves, *seconds, std::string(nameLine->first)};
}

}  // namespace

std::optional<ScoreRequest> ParseScoreRequest(std::string_view bytes) {
    const auto first = SplitLine(bytes);
    if (bytes.size() > kMaxScoreRequestBytes || !first) {
        return std::nullopt;
    }
    const auto [line, rest] = *first;
    if (line == "load" && rest.empty()) {
        return ScoreRequest{ScoreRequest::Kind::Load, 0, 0, {}};
    }
    if (line == "clear" && rest.empty()) {
        return ScoreRequest{ScoreRequest::Kind::Clear, 0, 0, {}};
    }
    constexpr std::string_view kSave = "save ";
    if (line.starts_with(kSave)) {
        return ParseSave(line.substr(kSave.size()), rest);
    }
    return std::nullopt;
}

std::string ScoreRequestBytes(const ScoreRequest& request) {
    switch (request.kind) {
        case ScoreRequest::Kind::Load:
            return "load\n";
        case ScoreRequest::Kind::Clear:
            return "clear\n";
        case ScoreRequest::Kind::Save:
            break;
    }
    const auto held = [](std::int64_t count) {
        return std::to_string(std::clamp<std::int64_t>(count, 0, kMaxRequestCount));
    };
    return "save " + held(request.moves) + ' ' + held(request.seconds) + '\n' +
           PlainName(request.name) + '\n';
}

}  // namespace corvella
