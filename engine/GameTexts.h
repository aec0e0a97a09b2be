#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvella {

// The moves text: "Moves: " and the count in plain decimal.
std::string MovesText(std::int64_t count);
// The count read back from a moves text: the leading number from its 7th character on.
std::int64_t MoveCountOf(std::string_view movesText);

// The time text: "Time: ", the whole minutes (no cap at an hour), ":" and two-digit seconds.
// Fractions of a second are dropped; a negative duration shows as 0:00.
std::string TimeText(std::chrono::nanoseconds elapsed);
// The seconds read back from a time text: every character between "Time: " and the last ":" as
// minutes, the last two characters as seconds, each by its leading number.
std::int64_t SecondsOf(std::string_view timeText);

}  // namespace corvella
