#pragma once

#include <memory>
#include <string>

#include "ScoreStore.h"

namespace corvella {

// Where start-up keeps the high scores. The shared installation's helper (`helper`, with the
// table it keeps at `sharedFile`) when it is an executable file in the folder of
// `besideExecutable`, the score file beside the running game: the game runs where the package
// installed it. Otherwise, or with no helper configured (empty), the file `besideExecutable`
// itself, as for a copy of the game in a player's own folder.
std::unique_ptr<ScoreStore> ChooseScoreStore(const std::string& besideExecutable,
                                             const std::string& helper,
                                             const std::string& sharedFile);

// The same with the helper and table the build configured (CORVELLA_SCORE_HELPER and
// CORVELLA_SHARED_SCORE_FILE).
std::unique_ptr<ScoreStore> ChooseScoreStore(const std::string& besideExecutable);

}  // namespace corvella
