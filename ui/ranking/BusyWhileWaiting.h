#pragma once

#include "LockWait.h"

namespace corvella {

// For a score-file operation on the window thread: while it waits for another copy of the game
// (or anything else) to let go of the file, the busy cursor shows, the windows keep painting and
// ticking and take no input (BusyInputFilter), and a request to close a window reaches it, to be
// carried out once the window's work is done.
LockWaitSign BusyWhileWaiting();

}  // namespace corvella
