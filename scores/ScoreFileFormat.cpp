#include "ScoreFileFormat.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "NameText.h"
#include "Utf8Text.h"

namespace corvella {

namespace {

// The next line without its line end, or nothing at the end of the data or past the length limit.
// A last line without a line end counts.
std::optional<std::string> ReadLine(QIODevice& device) {
    // Room for the longest line, CR, LF and one byte more, so an overlong line shows.
    const QByteArray raw = device.readLine(kMaxScoreLineBytes + 3);
    if (raw.isEmpty()) {
        return std::nullopt;
    }
    std::string_view line(raw.constData(), static_cast<std::size_t>(raw.size()));
    if (line.back() == '\n') {
        line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
    } else if (!device.atEnd()) {
        return std::nullopt;
    }
    if (line.size() > kMaxScoreLineBytes) {
        return std::nullopt;
    }
    return std::string(line);
}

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

std::optional<std::int16_t> ReadNumber(QIODevice& device) {
    const std::optional<std::string> line = ReadLine(device);
    return line ? ParseNumber(*line) : std::nullopt;
}

std::optional<std::string> ReadName(QIODevice& device) {
    std::optional<std::string> line = ReadLine(device);
    if (line) {
        line = TextOfLine(*line);
    }
    return line && line->size() <= kMaxScoreLineBytes ? line : std::nullopt;
}

// A name as it is written: one line, cut on a character boundary, trimmed of spaces.
std::string NameLine(std::string_view name) {
    std::string line(name);
    std::replace(line.begin(), line.end(), '\n', ' ');
    if (line.size() > kMaxScoreLineBytes) {
        std::size_t cut = kMaxScoreLineBytes;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0u) == 0x80u) {
            --cut;
        }
        line.resize(cut);
    }
    return TrimSpaces(line);
}

}  // namespace

ScoreTable ReadScoreTable(QIODevice& device) {
    ScoreTable table;
    for (int i = 1; i <= ScoreTable::kEntries; ++i) {
        const std::optional<std::int16_t> moves = ReadNumber(device);
        const std::optional<std::int16_t> time = moves ? ReadNumber(device) : std::nullopt;
        std::optional<std::string> name = time ? ReadName(device) : std::nullopt;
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
