#pragma once

#include <optional>
#include <string>

#include "ScoreTable.h"

namespace corvella {

// The score file at one path (start-up passes "Corvella.ini" beside the executable): load with a
// fallback to the default table, save, and the reset behind the Clear button. Save and reset
// report a failure as a message for the player that names the file and the system's reason.
class ScoreFile {
  public:
    explicit ScoreFile(std::string path);

    const std::string& Path() const { return path_; }

    // The table in the file; the default table when the file is missing, cannot be opened or
    // does not hold one (see ReadScoreTable). Never creates or changes the file.
    ScoreTable LoadScores() const;
    // Writes `table` (see ScoreFileBytes), replacing the old file in one rename so a failure
    // leaves it whole, or in place when the folder forbids new files but the file is writable.
    // The file keeps its permissions. Nothing on success, otherwise the message.
    std::optional<std::string> SaveScores(const ScoreTable& table) const;
    // When the file exists: deletes it, even when it is read-only, then writes the default
    // table. When it does not exist, writes nothing. Nothing on success, otherwise the message.
    std::optional<std::string> ResetScores() const;

  private:
    std::string path_;
};

}  // namespace corvella
