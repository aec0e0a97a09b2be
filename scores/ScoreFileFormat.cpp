#include "ScoreFileFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Utf8.h"

namespace corvella {

namespace {

// Windows-1252 at 0x80 to 0x9F; every other byte is its Latin-1 code point. The five bytes that
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their Latin-1 meaning, as
// Windows itself does.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

std::string FromWindows1252(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        AppendUtf8(text, code >= 0x80 && code <= 0x9F ? kWindows1252High[code - 0x80u] : code);
    }
    return text;
}

// A name line as UTF-8 text: kept as it is when it is well-formed UTF-8, read as Windows-1252
// otherwise, so names written by older 8-bit systems load intact. When the line was `cut`, a
// character its cut left incomplete is dropped instead of counting as a fault. A leading U+FEFF
// is part of the name, not a byte-order mark.
std::string TextOfLine(std::string_view bytes, bool cut) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Utf8Character character = FirstUtf8Character(bytes.substr(pos));
        if (character.length == 0) {
            return cut && character.incomplete ? std::string(bytes.substr(0, pos))
                                               : FromWindows1252(bytes);
        }
        pos += character.length;
    }
    return std::string(bytes);
}

// A text cut to at most `maxBytes` bytes without splitting a UTF-8 character.
std::string CutToCharacters(std::string text, std::size_t maxBytes) {
    if (text.size() > maxBytes) {
        std::size_t cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u) {
            --cut;
        }
        text.resize(cut);
    }
    return text;
}

// One line of the score file without its line end, cut to kMaxScoreLineBytes; `cut` when it was
// longer.
struct Line {
    std::string_view bytes;
    bool cut = false;
};

// Splits the start of the score file into lines, looking no further than the read limit.
class LineSplitter {
  public:
    explicit LineSplitter(std::string_view bytes)
        : rest_(bytes.substr(0, kMaxScoreFileBytes)), goesOn_(bytes.size() > kMaxScoreFileBytes) {}

    // The next line, or nothing at the end of the file or when the line does not end before the
    // read limit. A last line without a line end counts.
    std::optional<Line> Next() {
        const std::size_t end = rest_.find('\n');
        if (rest_.empty() || (end == std::string_view::npos && goesOn_)) {
            return std::nullopt;
        }
        std::string_view bytes = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        if (end != std::string_view::npos && !bytes.empty() && bytes.back() == '\r') {
            bytes.remove_suffix(1);
        }
        const bool cut = bytes.size() > kMaxScoreLineBytes;
        return Line{bytes.substr(0, kMaxScoreLineBytes), cut};
    }

  private:
    std::string_view rest_;
    bool goesOn_;
};

// A number line: spaces, an optional sign, decimal digits, spaces; within the signed 16-bit range.
std::optional<std::int16_t> ParseNumber(std::string_view line) {
    std::size_t pos = 0;
    const auto skipSpaces = [&] {
        while (pos < line.size() && line[pos] == ' ') {
            ++pos;
        }
    };
    skipSpaces();
    bool negative = false;
    if (pos < line.size() && (line[pos] == '+' || line[pos] == '-')) {
        negative = line[pos] == '-';
        ++pos;
    }
    const std::size_t digits = pos;
    int value = 0;
    for (; pos < line.size() && line[pos] >= '0' && line[pos] <= '9'; ++pos) {
        value = value * 10 + (line[pos] - '0');
        if (value > 32768) {
            return std::nullopt;
        }
    }
    skipSpaces();
    if (pos == digits || pos != line.size() || (!negative && value > 32767)) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(negative ? -value : value);
}

// A number line; one too long to hold a number is not one.
std::optional<std::int16_t> ReadNumber(LineSplitter& lines) {
    const std::optional<Line> line = lines.Next();
    return line && !line->cut ? ParseNumber(line->bytes) : std::nullopt;
}

// A name line as text. One too long is cut to the line limit (the game itself never writes a
// name near it), so a hand-edited name cannot cost the other entries their places.
std::optional<std::string> ReadName(LineSplitter& lines) {
    const std::optional<Line> line = lines.Next();
    if (!line) {
        return std::nullopt;
    }
    return CutToCharacters(TextOfLine(line->bytes, line->cut), kMaxScoreLineBytes);
}

// A name as it is written: one line, cut on a character boundary, trimmed of spaces.
std::string NameLine(std::string_view name) {
    std::string line(name);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return TrimSpaces(CutToCharacters(std::move(line), kMaxScoreLineBytes));
}

}  // namespace

std::string SanitizeName(std::string_view name) {
    std::string safe;
    safe.reserve(name.size());
    while (!name.empty()) {
        const Utf8Character character = FirstUtf8Character(name);
        const char32_t code = character.length == 0 ? U'\uFFFD' : character.code;
        const bool control =
            code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
        AppendUtf8(safe, control ? U' ' : code);
        name.remove_prefix(std::max<std::size_t>(character.length, 1));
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

ScoreTable ParseScoreTable(std::string_view bytes) {
    LineSplitter lines(bytes);
    ScoreTable table;
    for (int i = 1; i <= ScoreTable::kEntries; ++i) {
        const std::optional<std::int16_t> moves = ReadNumber(lines);
        const std::optional<std::int16_t> time = moves ? ReadNumber(lines) : std::nullopt;
        std::optional<std::string> name = time ? ReadName(lines) : std::nullopt;
        if (!name) {
            return ScoreTable::Default();
        }
        table.Entry(i) = HSEntry{*moves, *time, std::move(*name)};
    }
    return table;
}

std::string ScoreFileBytes(const ScoreTable& table) {
    std::string bytes;
    for (int i = 1; i <= ScoreTable::kEntries; ++i) {
        const HSEntry& entry = table.Entry(i);
        bytes += std::to_string(entry.Moves) + "\r\n";
        bytes += std::to_string(entry.Time) + "\r\n";
        bytes += NameLine(entry.Name) + "\r\n";
    }
    return bytes;
}

}  // namespace corvella
