// PlaceHintText on a board of 4 x 4 tiles, 50 pixels square, at the board's top left unless a
// row gives the board margins. The hint's words wrap into lines 20 pixels high.
#include <gtest/gtest.h>

#include <QRect>

#include <optional>
#include <ostream>
#include <string>

#include "HintPlacement.h"

namespace corvella {
namespace {

constexpr int kTile = 50;
constexpr int kLine = 20;
const QRect kBoard(0, 0, 4 * kTile, 4 * kTile);

QRect Cell(int index) {
    return {index % 4 * kTile, index / 4 * kTile, kTile, kTile};
}

// Words `naturalWidth` wide on one line, wrapped into as many lines as `width` needs.
int HeightFor(int naturalWidth, int width) {
    return kLine * ((naturalWidth + width - 1) / width);
}

QRect Place(const QRect& board, int tile, int blank, Direction toward, int naturalWidth) {
    return PlaceHintText(board, Cell(tile), Cell(blank), toward, naturalWidth,
                         [naturalWidth](int width) { return HeightFor(naturalWidth, width); });
}

// Whether `text` lies on `side` of `pair`, the gap of two pixels apart.
bool Beside(const QRect& text, const QRect& pair, Direction side) {
    switch (side) {
        case Direction::Left:
            return text.right() == pair.left() - 3;
        case Direction::Right:
            return text.left() == pair.right() + 3;
        case Direction::Up:
            return text.bottom() == pair.top() - 3;
        case Direction::Down:
            break;
    }
    return text.top() == pair.bottom() + 3;
}

struct PlacementCase {
    const char* name;
    int tile;
    int blank;
    Direction toward;  // the way the tile slides into the blank
    int naturalWidth;
    std::optional<Direction> side;  // nothing: the words find no place
    QRect board = kBoard;
};

void PrintTo(const PlacementCase& row, std::ostream* out) {
    *out << row.name;
}

class PlaceHintTextTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceHintTextTest, PutsTheWordsBesideTheTileAndTheBlankCoveringNeither) {
    const PlacementCase& row = GetParam();
    const QRect text = Place(row.board, row.tile, row.blank, row.toward, row.naturalWidth);
    if (!row.side) {
        EXPECT_TRUE(text.isEmpty());
        return;
    }
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.intersects(Cell(row.tile)));
    EXPECT_FALSE(text.intersects(Cell(row.blank)));
    EXPECT_TRUE(row.board.contains(text));
    EXPECT_LE(text.width(), row.naturalWidth);
    EXPECT_GE(text.height(), HeightFor(row.naturalWidth, text.width()));
    EXPECT_TRUE(Beside(text, Cell(row.tile).united(Cell(row.blank)), *row.side));
}

// The side away from the blank while the words fit there; else the side with the most room,
// which the blank decides: beside the tile alone there would be as much room, or more, on a
// side where the words would cover the blank.
INSTANTIATE_TEST_SUITE_P(
    Boards, PlaceHintTextTest,
    ::testing::Values(
        PlacementCase{"AwayFromABlankOnTheLeft", 13, 12, Direction::Left, 120, Direction::Right},
        PlacementCase{"AwayFromABlankOnTheRight", 14, 15, Direction::Right, 120, Direction::Left},
        PlacementCase{"AwayFromABlankAbove", 7, 3, Direction::Up, 120, Direction::Down},
        PlacementCase{"AwayFromABlankBelow", 5, 9, Direction::Down, 120, Direction::Up},
        // Above the row rather than over the blank, held inside the board on the left.
        PlacementCase{"EdgeTileRightIntoTheBlank", 12, 13, Direction::Right, 120, Direction::Up},
        // Beside the column rather than over the blank, on a board wider than its tiles.
        PlacementCase{"CornerTileUpIntoTheBlank", 15, 11, Direction::Up, 120, Direction::Left,
                      QRect(-40, 0, 4 * kTile + 80, 4 * kTile)},
        // Away from the blank the board leaves less than 60 pixels: the roomiest side instead.
        PlacementCase{"AwaySideTooNarrow", 12, 13, Direction::Right, 120, Direction::Up,
                      QRect(-30, 0, 4 * kTile + 30, 4 * kTile)},
        // Too tall for every side, wrapped as narrow as it may be.
        PlacementCase{"NowhereTallEnough", 5, 6, Direction::Right, 2000, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PlaceHintTextTest, CentresTheWordsAcrossThePairAndWrapsThemToTheRoomThere) {
    // Right of the pair on the bottom row: 98 pixels wide, so two lines, centred on the row
    // and held inside the board.
    EXPECT_EQ(Place(kBoard, 13, 12, Direction::Left, 120), QRect(102, 154, 98, 40));
    // Below the pair in the top row's third column: centred on the column, on one line.
    EXPECT_EQ(Place(kBoard, 6, 2, Direction::Up, 60), QRect(94, 102, 60, 20));
}

TEST(PlaceHintTextTest, WordsNarrowerThanTheLeastWidthFitWhereTheyFitWhole) {
    // 38 pixels of words on one line fit the 39 the board leaves left of its tiles.
    const QRect board(-41, 0, 4 * kTile + 41, 4 * kTile);
    EXPECT_EQ(Place(board, 12, 13, Direction::Right, 38), QRect(-40, 164, 38, 20));
}

TEST(PlaceHintTextTest, ABoardLaidOutLargerKeepsItsGapAndLeastWidthInStep) {
    // The left side leaves 98 pixels: room enough at the usual size, too narrow for the least
    // width of 120 at twice that size, where the words go above the pair on one line, four
    // pixels clear of it.
    const QRect board(-100, 0, 4 * kTile + 100, 4 * kTile);
    const auto place = [&board](qreal scale) {
        return PlaceHintText(board, Cell(12), Cell(13), Direction::Right, 240,
                             [](int width) { return HeightFor(240, width); }, scale);
    };
    EXPECT_EQ(place(1.0), QRect(-100, 140, 98, 60));
    EXPECT_EQ(place(2.0), QRect(-71, 126, 240, 20));
}

}  // namespace
}  // namespace corvella
