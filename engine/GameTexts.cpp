#include "GameTexts.h"

#include <algorithm>
#include <limits>

#include "LeadingNumber.h"

namespace corvella {

namespace {

constexpr std::string_view kMovesPrefix = "Moves: ";
constexpr std::string_view kTimePrefix = "Time: ";

// The count is read back from the moves text's 7th character on (index 6), which is the blank
// after the colon and then the digits; the leading-number reader skips the blank. For every text
// MovesText writes this reads the same as starting after the prefix; "Moves:5" shows the rule.
constexpr std::size_t kMoveCountStart = 6;

// A leading number as a whole count, truncated toward zero and kept within 64 bits.
std::int64_t WholeNumber(std::string_view text) {
    const double value = LeadingNumber(text);
    // Just under 2^63 (about 9.22e18), so the conversion below is always defined.
    constexpr double kLimit = 9.0e18;
    return static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

std::string MovesText(std::int64_t count) {
    return std::string(kMovesPrefix) + std::to_string(count);
}

std::int64_t MoveCountOf(std::string_view movesText) {
    return movesText.size() > kMoveCountStart ? WholeNumber(movesText.substr(kMoveCountStart)) : 0;
}

std::string TimeText(std::chrono::nanoseconds elapsed) {
    const auto seconds = std::max<std::int64_t>(
        0, std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
    const std::int64_t secs = seconds % 60;
    return std::string(kTimePrefix) + std::to_string(seconds / 60) + (secs < 10 ? ":0" : ":") +
           std::to_string(secs);
}

std::int64_t SecondsOf(std::string_view timeText) {
    if (timeText.size() < kTimePrefix.size() + 2) {
        return 0;
    }
    const std::string_view rest = timeText.substr(kTimePrefix.size());
    const std::size_t colon = rest.rfind(':');
    const std::int64_t minutes =
        colon == std::string_view::npos ? 0 : WholeNumber(rest.substr(0, colon));
    const std::int64_t secs = WholeNumber(timeText.substr(timeText.size() - 2));
    // Minutes * 60 then stays within half the 64-bit range, which leaves room for the seconds.
    constexpr std::int64_t kMaxMinutes = std::numeric_limits<std::int64_t>::max() / 120;
    return std::clamp<std::int64_t>(minutes, -kMaxMinutes, kMaxMinutes) * 60 + secs;
}

}  // namespace corvella
