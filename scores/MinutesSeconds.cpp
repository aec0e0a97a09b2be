#include "MinutesSeconds.h"

namespace corvella {

std::string MinutesSeconds(std::int64_t seconds) {
    const std::string secs = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + ":" + (secs.size() == 1 ? "0" : "") + secs;
}

}  // namespace corvella
