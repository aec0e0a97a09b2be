#include "GameTexts.h"

#include <algorithm>
#include <limits>

#include "LeadingNumber.h"

namespace corvella {

namespace {

constexpr std::string_view kMovesPrefix = "Moves: ";
constexpr std::string_view kTimePrefix = "Time: ";

// A leading number as a whole count, truncated toward zero and kept within 64 bits.
std::int64_t WholeNumber(std::string_view text) {
    const double value = LeadingNumber(text);
    constexpr double kLimit = 9.0e18;
    return static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

std::string MovesText(std::int64_t count) {
    return std::string(kMovesPrefix) + std::to_string(count);
}

std::int64_t MoveCountOf(std::string_view movesText) {
    return movesText.size() > 6 ? WholeNumber(movesText.substr(6)) : 0;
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
    constexpr std::int64_t kMaxMinutes = std::numeric_limits<std::int64_t>::max() / 120;
    return std::clamp<std::int64_t>(minutes, -kMaxMinutes, kMaxMinutes) * 60 + secs;
}

}  // namespace corvella
