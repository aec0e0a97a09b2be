/*
 * Checks how a finished game enters the six-entry score table, where entries 1 to 3 rank by fewest
 * moves and 4 to 6 by shortest time. Each case hands InsertResult a starting table and a game,
 * then compares both the places it returns and the table it leaves behind. The two halves are
 * judged independently, so one game may enter both, one or neither. A separate test covers the
 * clamp that keeps counts within 16 bits.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ScoreTable.h"
#include "ScoreTables.h"

namespace corvella {
namespace {

using testing::Ladder;
using testing::TableOf;


struct InsertCase {
    const char* name;
    ScoreTable table;
    // Wider than the 16-bit fields of an entry, so a case can pass a count such as 40000 that they
    // cannot hold.
    std::int64_t moves;
    std::int64_t seconds;
    ScoreTable expected;
    // Place in the moves half, then in the time half, each 1 to 3, or 0 for none. In Ladder(), 70
    // moves fall between 60 and 80 and 35 seconds between 30 and 40, giving {3, 2}.
    Places places;
};

class InsertResultTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertResultTest, PutsTheGameAboveTheFirstEntryItBeatsStrictly) {
    const InsertCase& c = GetParam();
    // InsertResult changes the table it is given, and the parameter is const, so it works on a
    // copy.
    ScoreTable table = c.table;
    EXPECT_EQ(InsertResult(table, c.moves, c.seconds), c.places);
    EXPECT_EQ(table, c.expected);
}

const HSEntry kDefault{250, 600, "Not me"};

// GoogleTest needs the names returned by the last lambda to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Games, InsertResultTest,
    ::testing::Values(
        // Names at the insertion point are those of the entries pushed down.
        InsertCase{"FirstInBothHalves",
                   ScoreTable::Default(),
                   100,
                   100,
                   TableOf({{100, 100, "Not me"},
                            kDefault,
                            kDefault,
                            {100, 100, "Not me"},
                            kDefault,
                            kDefault}),
                   {1, 1}},
        InsertCase{"TieTakesNoPlace", Ladder(), 80, 50, Ladder(), {0, 0}},
        InsertCase{"SecondMovesPlaceShiftsTheThird",
                   Ladder(),
                   50,
                   540,
                   TableOf({{40, 100, "A"},
                            {50, 540, "B"},
                            {60, 110, "B"},
                            {90, 30, "D"},
                            {95, 40, "E"},
                            {99, 50, "F"}}),
                   {2, 0}},
        InsertCase{"ThirdTimePlaceDropsTheOldThird",
                   Ladder(),
                   500,
                   45,
                   TableOf({{40, 100, "A"},
                            {60, 110, "B"},
                            {80, 120, "C"},
                            {90, 30, "D"},
                            {95, 40, "E"},
                            {500, 45, "F"}}),
                   {0, 3}},
        InsertCase{"OnePlaceInEachHalf",
                   Ladder(),
                   70,
                   35,
                   TableOf({{40, 100, "A"},
                            {60, 110, "B"},
                            {70, 35, "C"},
                            {90, 30, "D"},
                            {70, 35, "E"},
                            {95, 40, "E"}}),
                   {3, 2}},
        // Past the hour the seconds keep counting (the time text shows 61:05): no place against
        // 600.
        InsertCase{"AnHourAndMoreTakesNoPlace",
                   ScoreTable::Default(),
                   300,
                   3665,
                   ScoreTable::Default(),
                   {0, 0}},
        // 40000 moves would wrap to a negative count; held at 32767 they beat nothing, and the
        // time place records them as 32767.
        InsertCase{
            "OutsizeMovesAreHeldAt32767",
            ScoreTable::Default(),
            40000,
            120,
            TableOf({kDefault, kDefault, kDefault, {32767, 120, "Not me"}, kDefault, kDefault}),
            {0, 1}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ClampToInt16Test, HoldsInsteadOfWrapping) {
    EXPECT_EQ(ClampToInt16(250), 250);
    EXPECT_EQ(ClampToInt16(32767), 32767);
    EXPECT_EQ(ClampToInt16(32768), 32767);
    // Plain 16-bit wrapping would give 28896 here, a believable positive count, so checking the
    // sign alone would miss it.
    EXPECT_EQ(ClampToInt16(7500000), 32767);
    EXPECT_EQ(ClampToInt16(-40000), -32768);
}

}  // namespace
}  // namespace corvella
