#pragma once

#include <cstdint>
#include <string>

namespace corvella {

// Whole seconds as the game shows a time, in the main window and in the high-score window: the
// whole minutes (no cap at an hour), ":", and the seconds with a leading "0" when they are one
// character long. 65 reads "1:05", 600 "10:00", 3665 "61:05". Division truncates toward zero,
// so a negative time, which only an edited score file holds, reads "0:-5" for -5 and "-1:-5" for
// -65.
std::string MinutesSeconds(std::int64_t seconds);

}  // namespace corvella
