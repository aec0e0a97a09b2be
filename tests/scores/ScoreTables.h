#pragma once

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FailureText.h"
#include "ScoreFile.h"
#include "ScoreFileFormat.h"
#include "ScoreFileTestAccess.h"
#include "ScoreTable.h"
#include "TableOf.h"

namespace corvella {

// How GoogleTest shows a table in a failure: one entry per line.
inline void PrintTo(const ScoreTable& table, std::ostream* out) {
    for (int i = 1; i <= ScoreTable::kEntries; ++i) {
        const HSEntry& entry = table.Entry(i);
        *out << "\n  " << i << ": " << entry.Moves << ", " << entry.Time << ", \"" << entry.Name
             << '"';
    }
}

}  // namespace corvella

namespace corvella::testing {

// The lines of fixtures/valid_crlf.ini and the table they hold.
inline std::vector<std::string> ValidLines() {
    return {"41", "130", "Ann", "57", "96", "Bob", "80",  "200", "Cy",
            "60", "75",  "Di",  "90", "88", "Ed",  "100", "99",  "Flo"};
}
inline ScoreTable ValidTable() {
    return TableOf({{41, 130, "Ann"},
                    {57, 96, "Bob"},
                    {80, 200, "Cy"},
                    {60, 75, "Di"},
                    {90, 88, "Ed"},
                    {100, 99, "Flo"}});
}

// The 18 lines of the default table.
inline std::vector<std::string> DefaultLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 6; ++i) {
        lines.insert(lines.end(), {"250", "600", "Not me"});
    }
    return lines;
}

// The valid table with entry `index` replaced, and entry `other` if given.
inline ScoreTable ValidTableWith(int index, HSEntry entry, int other = 0, HSEntry otherEntry = {}) {
    ScoreTable table = ValidTable();
    table.Entry(index) = std::move(entry);
    if (other != 0) {
        table.Entry(other) = std::move(otherEntry);
    }
    return table;
}

// `lines` each followed by CR LF.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// What the score-file reader makes of `bytes`.
inline ScoreTable ReadBytes(std::string_view bytes) {
    return ParseScoreTable(bytes);
}

// Writes `table` over whatever the score file holds, through the change a save makes (so the file
// is locked and read first). Nothing on success, otherwise the message (FailureText).
inline std::optional<std::string> SaveTable(const ScoreFile& file, const ScoreTable& table) {
    const std::optional<ScoreFileFailure> failure = ScoreFileTestAccess::UpdateScores(
        file, [&table](const ScoreTable&) { return std::optional<ScoreTable>(table); });
    return failure ? std::optional<std::string>(FailureText(*failure)) : std::nullopt;
}

}  // namespace corvella::testing
