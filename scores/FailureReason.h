#pragma once

#include <string>

namespace corvella {

// Why a step of a change to the score file failed, as facts for the windows to put into words.
struct FailureReason {
    enum class Kind {
        System,            // the system refused a step; `error` is its errno value
        Busy,              // something else (another copy, another program) kept the file
                           // locked past the wait
        NotRegularFile,    // something that is not a regular file is in the file's place
        CannotLock,        // no lock can be had on the file; `error` is why
        LeftoverInTheWay,  // `file`, left by an earlier save, cannot be removed; `error` is why
        LinkNotFollowed,   // `file` is another user's link in a folder others may write to
        HardLinked,        // the file has more than one name, so it may be any file of the
                           // player's: it is neither read nor written
    };
    Kind kind = Kind::System;
    int error = 0;
    // LeftoverInTheWay: the leftover's path; LinkNotFollowed: the link's. The file system's bytes.
    std::string file;

    bool operator==(const FailureReason&) const = default;
};

// A step the system refused, with its errno value.
inline FailureReason SystemFailure(int error) {
    return {FailureReason::Kind::System, error, {}};
}

}  // namespace corvella
