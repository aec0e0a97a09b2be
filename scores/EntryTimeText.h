#pragma once

#include <cstdint>
#include <string>

namespace corvella {

// The time of a score entry as the high-score window shows it: whole minutes, ":", and the
// seconds with a leading "0" when they are one character long. 600 shows as "10:00", 65 as
// "1:05", 3600 as "60:00". Division truncates toward zero, so an edited -5 shows as "0:-5".
std::string EntryTimeText(std::int16_t seconds);

}  // namespace corvella
