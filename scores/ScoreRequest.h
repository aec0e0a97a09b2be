#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvella {

// The longest request the score helper reads: a save with the longest name fits well within it.
inline constexpr std::size_t kMaxScoreRequestBytes = 128;
// The largest moves or seconds a request may carry: the table's own limit, a signed 16-bit field.
inline constexpr std::int64_t kMaxRequestCount = 32767;

// What a player's game asks of the shared installation's score helper: the table, a won game's
// save, or Clear.
struct ScoreRequest {
    enum class Kind { Load, Save, Clear };
    Kind kind = Kind::Load;
    std::int64_t moves = 0;    // Save only
    std::int64_t seconds = 0;  // Save only
    std::string name;          // Save only: UTF-8, at most kMaxNameCharacters, no control character

    bool operator==(const ScoreRequest&) const = default;
};

// The request held by exactly `bytes`, or nothing when they are anything else. The three forms,
// each line ending in LF and nothing after the last:
//   load
//   clear
//   save MOVES SECONDS      then one line with the name
// MOVES and SECONDS are plain decimals from 0 to kMaxRequestCount (no sign, no leading zero); the
// name is valid UTF-8 of at most kMaxNameCharacters code points with no control character
// (U+0000 to U+001F, U+007F to U+009F, U+2028, U+2029), and may be empty.
std::optional<ScoreRequest> ParseScoreRequest(std::string_view bytes);

// The bytes of `request` as ParseScoreRequest reads them. A count outside 0 to kMaxRequestCount
// is held at the nearer end; a control character in the name becomes a space and a name past
// kMaxNameCharacters is cut there, so what the game sends is always a request.
std::string ScoreRequestBytes(const ScoreRequest& request);

}  // namespace corvella
