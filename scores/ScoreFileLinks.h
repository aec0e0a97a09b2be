#pragma once

#include <optional>
#include <string>
#include <variant>

#include "ScoreFileFailure.h"

namespace corvella {

// The name that the symbolic links at the end of `path` finally lead to (it may not exist yet),
// following each link only where the system's own guard on shared folders would
// (fs.protected_symlinks): in a sticky folder that every user may write to, only a link that
// belongs to the player or to the folder's owner. Otherwise another user's link could turn a save
// into a write to any file of the player's. A name that is not a link is the end, whatever it is.
// The reason instead when a link is not followed (LinkNotFollowed, naming it), the links loop or
// one cannot be read.
std::variant<std::string, FailureReason> FollowScoreFileLinks(std::string path);

}  // namespace corvella
