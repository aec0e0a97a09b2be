#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ScoreTable.h"

namespace corvella {

// The longest line the score file holds, line end excluded, as bytes and (for names) as UTF-8
// text. A longer name line is cut to it; a longer number line is not a number.
inline constexpr std::size_t kMaxScoreLineBytes = 4096;
// The most the reader takes from a file: a table whose 18 lines do not end within it is no table.
// Room for 18 lines of the longest kind several times over, so only a file of huge hand-edited
// name lines comes near it; loading stays bounded whatever the file holds.
inline constexpr std::size_t kMaxScoreFileBytes = 256u << 10;

// The table held by the first 18 lines of a file whose bytes begin with `bytes`, or the default
// table when they don't hold one. Per entry: a Moves line, a Time line, a Name line. A line ends
// at LF, a CR before it dropped; a number line is an optionally signed decimal integer in the
// signed 16-bit range with only space characters around it; a name line is kept exactly (read as
// Windows-1252 when it is not UTF-8), cut to kMaxScoreLineBytes when longer. Looks at nothing
// after the 18th line, nor past the first kMaxScoreFileBytes bytes: when `bytes` are longer, a
// line that has not ended by then makes no table. So the first kMaxScoreFileBytes + 1 bytes of a
// file give the table of the whole file.
ScoreTable ParseScoreTable(std::string_view bytes);

// A submitted name (UTF-8) made safe for the one line it gets in the score file: every line
// break and other control character (U+0000 to U+001F, U+007F to U+009F, U+2028, U+2029) becomes
// one space, and each byte that is not part of a UTF-8 character becomes U+FFFD. Everything else
// is kept, surrounding spaces included.
std::string SanitizeName(std::string_view name);

// `name` without the space characters (U+0020 only) at its start and end; tabs and other blanks
// stay.
std::string TrimSpaces(std::string_view name);

// The 18 lines of the score file for `table`, each ending in CR LF: Moves and Time in plain
// decimal, then Name in UTF-8 without surrounding space characters. A line break inside a name
// becomes a space and a name is cut to kMaxScoreLineBytes, so the file always reads back.
std::string ScoreFileBytes(const ScoreTable& table);

}  // namespace corvella
