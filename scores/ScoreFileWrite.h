#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "FailureReason.h"
#include "ScoreFileLock.h"
#include "ScoreFilePlace.h"

namespace corvella {

// Writes `bytes` as the whole score file at `place`, for a change that holds `lock` on it. The
// write lands whole or not at all: the bytes go to a new file made in the folder's descriptor,
// "<name>.new" (or, when another user's file, link or folder is at that name, a name of the
// player's own beside it, as nothing of another user's is removed or trusted), which is flushed
// and renamed over the file in the same folder, taking the mode and (where the system allows) the
// owner of the old file. Where the folder refuses that (no right to create files there, or a
// sticky folder and another user's file) but the file may be written, the file the lock holds
// open is rewritten in place instead, in an order that never leaves it holding less than one of
// the two tables. An existing file the player may not write is refused unless `evenReadOnly`, in
// which case it is replaced where the folder allows. Nothing on success, otherwise the reason.
std::optional<FailureReason> WriteScoreFile(const ScoreFilePlace& place, const ScoreFileLock& lock,
                                            const std::string& bytes, bool evenReadOnly);

// Writes all of `bytes` at the descriptor's position, going on after short and interrupted
// writes. Nothing once all are written, otherwise the errno of the failed write (EIO for one that
// wrote nothing and gave no reason).
std::optional<int> WriteAll(int fd, std::string_view bytes);

}  // namespace corvella
