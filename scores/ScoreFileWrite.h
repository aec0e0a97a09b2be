#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "ScoreFileFailure.h"

namespace corvella {

// Writes `bytes` as the whole score file at `target` (its links already followed), for a change
// that holds the file's lock. `old` is the status of the file there, or null when there is none.
// The write lands whole or not at all: the bytes go to "<target>.new", which is flushed and
// renamed over `target`, taking the mode and (where the system allows) the owner of the old
// file. Where the folder refuses that (no right to create files there, or a sticky folder and
// another user's file) but the file may be written, the file is rewritten in place instead, in an
// order that never leaves it holding less than one of the two tables. An existing file the player
// may not write is refused unless `evenReadOnly`, in which case it is replaced where the folder
// allows. Nothing on success, otherwise the reason.
std::optional<FailureReason> WriteScoreFile(const std::string& target, const std::string& bytes,
                                            const struct stat* old, bool evenReadOnly);

}  // namespace corvella
