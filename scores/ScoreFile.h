#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ScoreTable.h"

namespace corvella {

// The score file at one path (start-up passes "Corvella.ini" beside the executable, as the bytes
// the file system uses): load with a fallback to the default table, save, and the reset behind
// the Clear button. A symbolic link at the path is followed by every operation, so the file it
// points at is the one read and written. Save and reset report a failure as a message for the
// player that names the file and the reason, and then leave the old file exactly as it was.
//
// Several copies of the game may share one file: every change reads the table and writes it back
// under a lock on the file's folder (flock, released by the system if a copy dies holding it), so
// no copy writes a table that another one has changed since.
class ScoreFile {
  public:
    explicit ScoreFile(std::string path);

    const std::string& Path() const { return path_; }

    // The table in the file; the default table when the file is missing, is not a regular file,
    // cannot be opened or does not hold one (see ReadScoreTable). Never creates or changes it.
    ScoreTable LoadScores() const;

    // What a change makes of the table the file holds at the moment of saving: the table to
    // write, or nothing to leave the file as it is.
    using Change = std::function<std::optional<ScoreTable>(const ScoreTable& current)>;
    // Under the lock, loads the table (as LoadScores, but refusing a file it may not read, whose
    // entries would otherwise be lost) and writes what `change` makes of it. The write lands
    // whole or not at all: a new file replaces the old one in one rename, keeping its
    // permissions and, where the system allows, its owner; where the folder forbids new files but
    // the file is writable, the file is rewritten in place, in an order that never leaves it
    // holding less than one of the two tables. Refuses an existing file the player may not write
    // and anything that is not a regular file. Nothing on success, otherwise the message.
    std::optional<std::string> UpdateScores(const Change& change) const;
    // Writes `table` over whatever the file holds, without reading it, as UpdateScores writes.
    std::optional<std::string> SaveScores(const ScoreTable& table) const;
    // Clear: when the file exists, replaces it with the default table, even when it is read-only
    // (the folder permitting), keeping its permissions and owner as a save does. When it does not
    // exist, writes nothing. Nothing on success, otherwise the message.
    std::optional<std::string> ResetScores() const;

  private:
    std::string path_;
};

}  // namespace corvella
