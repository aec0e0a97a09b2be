#pragma once

#include <string>

#include "FailureReason.h"

namespace corvella {

// A save or a Clear of the score file that failed, leaving the file as it was: which of the two,
// the file's path as the game was given it (the file system's bytes), and why.
struct ScoreFileFailure {
    enum class Operation { Save, Clear };
    Operation operation = Operation::Save;
    std::string path;
    FailureReason reason;

    bool operator==(const ScoreFileFailure&) const = default;
};

}  // namespace corvella
