#include "Solver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <future>
#include <ostream>
#include <unordered_map>
#include <vector>

#include "BoardHelpers.h"
#include "PatternTables.h"

namespace corvella {
namespace {

using testing::BoardFrom;
using testing::kSolvedRows;
using testing::OneLine;
using testing::RandomWalk;
using testing::ReachesGoal;

// Boards a few moves from the goal, small enough to check by hand. An empty `tiles` means the
// optimal sequence is not unique and only its length is fixed.
struct NearCase {
    const char* name;
    int length;
    std::vector<int> tiles;
    const char* cells;
};

// Shows the board in test listings and failures, on one line.
void PrintTo(const NearCase& param, std::ostream* out) {
    *out << OneLine(BoardFrom(param.cells));
}

class SolverNearGoalTest : public ::testing::TestWithParam<NearCase> {};

TEST_P(SolverNearGoalTest, FindsTheShortestSolution) {
    const Board start = BoardFrom(GetParam().cells);
    const SolveResult result = Solver::Solve(start);
    ASSERT_EQ(result.status, SolveStatus::Solved);
    EXPECT_EQ(static_cast<int>(result.moves.size()), GetParam().length);
    EXPECT_TRUE(ReachesGoal(start, result.moves));
    if (!GetParam().tiles.empty()) {
        std::vector<int> tiles;
        for (const Move& move : result.moves) {
            tiles.push_back(move.tile);
        }
        EXPECT_EQ(tiles, GetParam().tiles);
    }
}

INSTANTIATE_TEST_SUITE_P(
    HandBoards, SolverNearGoalTest,
    ::testing::Values(NearCase{"Solved", 0, {}, kSolvedRows},
                      // One slide from the goal: a tile from the left, then one from above.
                      NearCase{"OneMove", 1, {15}, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 14  _ 15
)"},
                      NearCase{"OneMoveFromAbove", 1, {12}, R"(
 1  2  3  4
 5  6  7  8
 9 10 11  _
13 14 15 12
)"},
                      NearCase{"TwoMoves", 2, {14, 15}, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13  _ 14 15
)"},
                      // The blank went up three cells and left three: each tile is one step
                      // from home.
                      NearCase{"BlankInTopLeftCorner", 6, {1, 2, 3, 4, 8, 12}, R"(
 _  1  2  3
 5  6  7  4
 9 10 11  8
13 14 15 12
)"},
                      // The blank went once round the bottom-right square: home again, three
                      // tiles turned.
                      NearCase{"BlankHomeTilesTurned", 4, {}, R"(
 1  2  3  4
 5  6  7  8
 9 10 15 11
13 14 12  _
)"}),
    [](const auto& test) { return std::string(test.param.name); });

// Fewest slides from `start` to the goal by plain breadth-first search: slow, but plainly right.
int BreadthFirstDistance(const Board& start) {
    const auto encode = [](const Board& board) {
        std::uint64_t code = 0;
        for (int i = 0; i < Board::kCells; ++i) {
            code |= static_cast<std::uint64_t>(board.At(i)) << (4 * i);
        }
        return code;
    };
    const std::uint64_t goal = encode(Board());
    std::unordered_map<std::uint64_t, int> distance{{encode(start), 0}};
    std::deque<std::uint64_t> queue{encode(start)};
    while (!queue.empty()) {
        const std::uint64_t code = queue.front();
        queue.pop_front();
        if (code == goal) {
            return distance[code];
        }
        int blank = 0;
        while (((code >> (4 * blank)) & 15) != 0) {
            ++blank;
        }
        for (int from = 0; from < Board::kCells; ++from) {
            if (Board::AreNeighbours(from, blank)) {
                const std::uint64_t tile = (code >> (4 * from)) & 15;
                const std::uint64_t next = code - (tile << (4 * from)) + (tile << (4 * blank));
                if (distance.emplace(next, distance[code] + 1).second) {
                    queue.push_back(next);
                }
            }
        }
    }
    return -1;
}

TEST(SolverOptimalityTest, MatchesBreadthFirstSearchOnShortWalks) {
    for (std::uint32_t seed = 100; seed < 120; ++seed) {
        const Board start = RandomWalk(seed, 20);
        const SolveResult result = Solver::Solve(start);
        ASSERT_EQ(result.status, SolveStatus::Solved) << "seed " << seed;
        EXPECT_EQ(static_cast<int>(result.moves.size()), BreadthFirstDistance(start))
            << "seed " << seed;
        EXPECT_TRUE(ReachesGoal(start, result.moves)) << "seed " << seed;
    }
}

struct RejectCase {
    const char* name;
    SolveStatus status;
    const char* cells;
};

// Shows the board in test listings and failures, on one line.
void PrintTo(const RejectCase& param, std::ostream* out) {
    *out << OneLine(BoardFrom(param.cells));
}

class SolverRejectTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(SolverRejectTest, ReturnsWithoutSearching) {
    const RejectCase& param = GetParam();
    const Board cells = BoardFrom(param.cells);
    const SolveResult result = Solver::Solve(cells);
    EXPECT_EQ(result.status, param.status);
    EXPECT_TRUE(result.moves.empty());
    EXPECT_EQ(result.nodesExpanded, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    BadBoards, SolverRejectTest,
    ::testing::Values(RejectCase{"LastTwoSwapped", SolveStatus::Unsolvable, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 15 14  _
)"},
                      // Two slides of the blank up from the goal, then tiles 1 and 3 swapped.
                      RejectCase{"SwapAfterSlides", SolveStatus::Unsolvable, R"(
 3  2  1  4
 5  6  7  _
 9 10 11  8
13 14 15 12
)"},
                      RejectCase{"DuplicateTile", SolveStatus::Invalid, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 14 14  _
)"},
                      RejectCase{"NoBlank", SolveStatus::Invalid, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 14 15 15
)"},
                      RejectCase{"OutOfRange", SolveStatus::Invalid, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 14 16  _
)"}),
    [](const auto& test) { return std::string(test.param.name); });

// Korf's instance 2: 55 moves, with many optimal solutions to choose from.
Board KorfTwo() {
    return BoardFrom(R"(
10  5  1  _
15  9 13 14
 2  8  4  7
 6 12 11  3
)");
}

TEST(SolverDeterminismTest, ConcurrentCallersGetTheSameSolution) {
    const Board start = KorfTwo();
    auto first = std::async(std::launch::async, [&start] { return Solver::Solve(start); });
    auto second = std::async(std::launch::async, [&start] { return Solver::Solve(start); });
    const SolveResult a = first.get();
    const SolveResult b = second.get();
    const SolveResult c = Solver::Solve(start);
    ASSERT_EQ(a.status, SolveStatus::Solved);
    EXPECT_EQ(a.moves.size(), 55u);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_EQ(a.moves, c.moves);
    EXPECT_EQ(a.nodesExpanded, c.nodesExpanded);
}

TEST(SolverTablesTest, PagesGivenBackMidSearchComeBackUnchanged) {
    // Solved while another thread keeps giving the tables' pages back, as the last of several
    // searches does when it ends: the pages return from the executable.
    const Board start = KorfTwo();
    const SolveResult before = Solver::Solve(start);
    std::atomic<bool> solving{true};
    auto releasing = std::async(std::launch::async, [&solving] {
        int given = 0;
        while (solving.load() || given == 0) {
            PatternTables::Instance().ReleasePages();
            ++given;
        }
        return given;
    });
    const SolveResult during = Solver::Solve(start);
    solving = false;
    EXPECT_GT(releasing.get(), 0);
    ASSERT_EQ(during.status, SolveStatus::Solved);
    EXPECT_EQ(during.moves, before.moves);
    EXPECT_EQ(during.nodesExpanded, before.nodesExpanded);
}

}  // namespace
}  // namespace corvella
