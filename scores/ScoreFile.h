#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "LockWait.h"
#include "ScoreFileFailure.h"
#include "ScoreStore.h"
#include "ScoreTable.h"

namespace corvella {

namespace testing {
class ScoreFileTestAccess;
}

// The score file at one path (start-up passes "Corvella.ini" beside the executable, as the bytes
// the file system uses): load with a fallback to the default table, the change behind a save, and
// the reset behind the Clear button, and the save of a won game. A symbolic link at the path is
// followed by every operation, so the file it points at is the one read and written, except where
// another user could have planted it (see FindScoreFile), and a file with more than one name is
// neither read nor written: then a load gives the default table and a change fails. A change that fails leaves the old file as it was and
// reports the failure: the operation, the file's path and the reason.
//
// Several copies of the game may share one file: each change holds a lock while it reads the
// table and writes it back (see ScoreFileLock), so no copy writes a table that another one has
// changed since, and a load never sees a file half rewritten.
class ScoreFile : public ScoreStore {
  public:
    // Called once per operation, as soon as the file is open and locked (a load's: open, locked
    // or not) and before a byte of it is read or written; false (with errno) ends the operation
    // there: a load gives the default table, a change fails and leaves the file as it is. The
    // set-group-id helper gives up its group here, working on from what it opened with it.
    using Opened = std::function<bool()>;

    explicit ScoreFile(std::string path, Opened opened = {});

    // The table in the file; the default table when the file is missing, is not a regular file
    // with one name, cannot be opened or read, or does not hold one (see ParseScoreTable). Never
    // creates or changes it. Waits up to a second for a copy in the middle of a change, then
    // reads anyway.
    ScoreTable LoadScores(const LockWaitSign& sign = {}) const override;

    // What a change makes of the table the file holds at the moment of saving: the table to
    // write, or nothing to leave the file as it is.
    using Change = std::function<std::optional<ScoreTable>(const ScoreTable& current)>;
    // A won game's save, through UpdateScores: inserts the game (InsertResult, its moves and whole
    // seconds) into the table as the file holds it at that moment, so what another copy of the
    // game saved or cleared meanwhile stays unless the game beats it, and writes `name` into every
    // place the game takes there. Where it takes none, the file is left alone. Returns the table
    // that now stands (`name` as given; the file keeps it trimmed), otherwise the failure.
    std::variant<ScoreTable, ScoreFileFailure> SaveResult(
        std::int64_t moves, std::int64_t seconds, const std::string& name,
        const LockWaitSign& sign = {}) const override;
    // Clear: when the file exists, writes the default table over it without reading it, even
    // when it is read-only (where the folder lets the player replace it), keeping its
    // permissions and, where the system allows, its owner. When it does not exist, writes
    // nothing. Nothing on success, otherwise the failure.
    std::optional<ScoreFileFailure> ResetScores(const LockWaitSign& sign = {}) const override;

  private:
    friend class testing::ScoreFileTestAccess;

    // Under the lock, reads the table and writes what `change` makes of it. Only a missing file
    // or one that holds no table counts as the default table: a file that cannot be read (no
    // permission, a failing disk) is refused, as writing over it would lose its entries. The
    // write lands whole or not at all: a new file replaces the old one in one rename, keeping
    // its permissions and, where the system allows, its owner; where the folder refuses that
    // but the file may be written, the file is rewritten in place, in an order that never
    // leaves it holding less than one of the two tables. Refuses an existing file the player may
    // not write and anything that is not a regular file with one name. Nothing on success,
    // otherwise the failure.
    std::optional<ScoreFileFailure> UpdateScores(const Change& change,
                                                 const LockWaitSign& sign = {}) const;

    std::string path_;
    Opened opened_;
};

}  // namespace corvella
