#pragma once

#include <functional>

namespace corvella {

// The stages of a wait for another copy of the game to finish with the score file: the wait
// began, it goes on (told about every 20 ms), it ended (got the lock or gave up).
enum class LockWait { Began, Continues, Ended };
// Told of a wait for the lock, so a window can show that it is busy and stay painted. Told
// nothing when the lock is free at once; when it is told Began, Ended follows.
using LockWaitSign = std::function<void(LockWait stage)>;

}  // namespace corvella
