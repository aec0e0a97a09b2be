#pragma once

#include <sys/stat.h>

#include <string>
#include <variant>

#include "FailureReason.h"
#include "ScoreFilePlace.h"

namespace corvella {

// Walks `path` one name at a time, each from the folder before it opened without following
// links, and follows a symbolic link only where MayFollowLink allows; otherwise another user's
// link could turn a save into a write to any file of the player's. The folder the walk ends in
// and the last name there: the file's place, whatever is there, if anything. The reason instead
// when a link is not followed (LinkNotFollowed, naming it), the links loop, or a step fails
// (a missing folder, a name that is not a folder).
std::variant<ScoreFilePlace, FailureReason> FindScoreFile(const std::string& path);

// Whether a link with the status `link`, in the folder with the status `folder`, may be followed:
// always in a folder only its owner may write to; in one that others may write to too (a group
// or everyone, sticky or not), only a link of the player's own or of the folder's owner.
bool MayFollowLink(const struct stat& folder, const struct stat& link);

}  // namespace corvella
