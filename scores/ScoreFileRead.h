#pragma once

#include <optional>

#include "ScoreTable.h"

namespace corvella {

// The table in the file open at `fd`, read from the file's start whatever the descriptor's
// position: the default table when it holds none, and nothing (with errno) when reading it
// failed, which is not the same as a file that holds no table. The descriptor stays open.
std::optional<ScoreTable> ReadTable(int fd);

}  // namespace corvella
