#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "ScoreTable.h"

namespace corvella {

// The table in the file open at `fd`, read from the file's start whatever the descriptor's
// position: the default table when it holds none, and nothing (with errno) when reading it
// failed, which is not the same as a file that holds no table. Reads no more than the start
// ParseScoreTable looks at, however long the file. The descriptor stays open.
std::optional<ScoreTable> ReadTable(int fd);

// The first `most` bytes of the file open at `fd` (all of them when it is shorter), read from its
// start whatever the descriptor's position and without moving it; nothing (with errno) when a
// read failed.
std::optional<std::string> ReadFileStart(int fd, std::size_t most);

}  // namespace corvella
