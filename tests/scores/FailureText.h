#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "ScoreFileFailure.h"

namespace corvella::testing {

// A failed save or Clear as the player reads it in English, so that a test (or a process of its
// own) can compare and report outcomes as text: "Could not save the high scores to "PATH":
// REASON". The windows word it through Qt's translation.
inline std::string FailureText(const ScoreFileFailure& failure) {
    const auto system = [](int error) { return std::generic_category().message(error); };
    const FailureReason& reason = failure.reason;
    std::string why;
    switch (reason.kind) {
        case FailureReason::Kind::System:
            why = system(reason.error);
            break;
        case FailureReason::Kind::Busy:
            why = "the score file is in use";
            break;
        case FailureReason::Kind::NotRegularFile:
            why = "it is not a regular file";
            break;
        case FailureReason::Kind::CannotLock:
            why = "it cannot be locked: " + system(reason.error);
            break;
        case FailureReason::Kind::LeftoverInTheWay:
            why = "\"" + reason.file + "\", left by an earlier save, is in the way and cannot be " +
                  "removed: " + system(reason.error);
            break;
        case FailureReason::Kind::LinkNotFollowed:
            why = "\"" + reason.file + "\" is a symbolic link another user made in a folder " +
                  "others may write to; it is not followed";
            break;
        case FailureReason::Kind::HardLinked:
            why = "it has more than one name (a hard link), so it may be any file of yours; it is "
                  "neither read nor written";
            break;
    }
    const bool save = failure.operation == ScoreFileFailure::Operation::Save;
    return (save ? "Could not save the high scores to \""
                 : "Could not clear the high scores in \"") +
           failure.path + "\": " + why;
}

// The outcome of a save or Clear as text: the failure's, or `otherwise` when it succeeded.
inline std::string Outcome(const std::optional<ScoreFileFailure>& failure,
                           const std::string& otherwise) {
    return failure ? FailureText(*failure) : otherwise;
}

}  // namespace corvella::testing
