#include "EntryTimeText.h"

namespace corvella {

std::string EntryTimeText(std::int16_t seconds) {
    const std::string secs = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + ":" + (secs.size() == 1 ? "0" : "") + secs;
}

}  // namespace corvella
