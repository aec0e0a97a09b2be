#pragma once
// A stand-in for a long search, however fast the real one is: UntilStopped thinks until its stop
// is requested (or `release` says so) and tells whether the stop came. It gives up after
// kSearchLimit, as a search that went on to the end would, so that a test whose stop never comes
// fails instead of hanging.

#include <chrono>
#include <stop_token>
#include <thread>

namespace corvella::testing {

inline constexpr std::chrono::seconds kSearchLimit{20};

template <typename Release>
bool UntilStopped(const std::stop_token& stop, const Release& release) {
    const auto limit = std::chrono::steady_clock::now() + kSearchLimit;
    while (!stop.stop_requested() && !release() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return stop.stop_requested();
}

inline bool UntilStopped(const std::stop_token& stop) {
    return UntilStopped(stop, [] { return false; });
}

}  // namespace corvella::testing
