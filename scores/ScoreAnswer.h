#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "ScoreFileFailure.h"
#include "ScoreTable.h"

namespace corvella {

// The line the score helper writes, before its answer, when it begins to wait for the lock.
inline constexpr std::string_view kWaitLine = "wait\n";
// The longest answer the game reads from the helper: six entries with the longest names the file
// may hold, and a failure's path.
inline constexpr std::size_t kMaxScoreAnswerBytes = 64u << 10;

// The helper's answer that `table` stands: "ok", then per entry a line "MOVES TIME" and a line
// with the name (UTF-8; a line break in it becomes a space).
std::string TableAnswerBytes(const ScoreTable& table);
// The helper's answer that a change failed: "failed KIND ERRNO", then a line with the reason's
// file (empty for most kinds).
std::string FailureAnswerBytes(const FailureReason& reason);

// What exactly `bytes` (the answer after any kWaitLine) say: the table or the failure; nothing
// when they are anything else.
std::optional<std::variant<ScoreTable, FailureReason>> ParseScoreAnswer(std::string_view bytes);

}  // namespace corvella
