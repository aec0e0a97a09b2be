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

// `bytes` cut where a multi-byte UTF-8 character begins but does not end, if one does.
std::string_view WithoutCutCharacter(std::string_view bytes) {
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0u) != 0x80u) {
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return length > back ? bytes.substr(0, bytes.size() - back) : bytes;
        }
    }
    return bytes;
}

// One line of the score file without its line end; `cut` when it was longer than
// kMaxScoreLineBytes and `bytes` holds only its start.
struct Line {
    std::string bytes;
    bool cut = false;
};

// Reads the score file line by line with bounded memory: a line is kept up to the length limit
// and the rest of an overlong one skipped, and the whole read stops after kMaxScoreFileBytes.
class LineReader {
  public:
    explicit LineReader(QIODevice& device) : device_(device) {}

    // The next line, or nothing at the end of the data or past the read limit. A last line
    // without a line end counts. An overlong line comes back cut; with `skipOverlong` false
    // nothing after its start is read.
    std::optional<Line> Next(bool skipOverlong) {
        // The longest line, its CR, and one byte more that shows the line is longer still.
        constexpr std::size_t kKeep = kMaxScoreLineBytes + 2;
        Line line;
        bool ended = false;
        bool any = false;
        while (!ended && line.bytes.size() < kKeep) {
            const QByteArray chunk = Take(kKeep - line.bytes.size() + 1);
            if (chunk.isEmpty()) {
                break;
            }
            any = true;
            ended = chunk.endsWith('\n');
            line.bytes.append(chunk.constData(),
                              static_cast<std::size_t>(chunk.size()) - (ended ? 1 : 0));
        }
        if (!any || budget_ < 0) {
            return std::nullopt;
        }
        if (!ended && line.bytes.size() >= kKeep) {
            line.cut = true;
            if (skipOverlong && !SkipRestOfLine()) {
                return std::nullopt;
            }
        } else if (ended && !line.bytes.empty() && line.bytes.back() == '\r') {
            line.bytes.pop_back();
        }
        if (line.bytes.size() > kMaxScoreLineBytes) {
            line.cut = true;
            line.bytes.resize(kMaxScoreLineBytes);
        }
        return line;
    }

  private:
    QByteArray Take(std::size_t most) {
        QByteArray chunk = device_.readLine(static_cast<qint64>(most));
        budget_ -= chunk.size();
        return chunk;
    }

    // Reads up to the end of the current line; false when the read limit came first.
    bool SkipRestOfLine() {
        constexpr std::size_t kChunk = 64 * 1024;
        for (;;) {
            const QByteArray chunk = Take(kChunk);
            if (budget_ < 0) {
                return false;
            }
            if (chunk.isEmpty() || chunk.endsWith('\n')) {
                return true;
            }
        }
    }

    QIODevice& device_;
    qint64 budget_ = static_cast<qint64>(kMaxScoreFileBytes);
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
std::optional<std::int16_t> ReadNumber(LineReader& reader) {
    const std::optional<Line> line = reader.Next(false);
    return line && !line->cut ? ParseNumber(line->bytes) : std::nullopt;
}

// A name line as text. One too long is cut to the line limit (the game itself never writes a
// name near it), so a hand-edited name cannot cost the other entries their places.
std::optional<std::string> ReadName(LineReader& reader) {
    const std::optional<Line> line = reader.Next(true);
    if (!line) {
        return std::nullopt;
    }
    const std::string_view bytes = line->cut ? WithoutCutCharacter(line->bytes) : line->bytes;
    return CutToCharacters(TextOfLine(bytes), kMaxScoreLineBytes);
}

// A name as it is written: one line, cut on a character boundary, trimmed of spaces.
std::string NameLine(std::string_view name) {
    std::string line(name);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return TrimSpaces(CutToCharacters(std::move(line), kMaxScoreLineBytes));
}

}  // namespace

ScoreTable ReadScoreTable(QIODevice& device) {
    LineReader reader(device);
    ScoreTable table;
    for (int i = 1; i <= ScoreTable::kEntries; ++i) {
        const std::optional<std::int16_t> moves = ReadNumber(reader);
        const std::optional<std::int16_t> time = moves ? ReadNumber(reader) : std::nullopt;
        std::optional<std::string> name = time ? ReadName(reader) : std::nullopt;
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
