#include "ShuffleBoard.h"

namespace corvella {

namespace {

constexpr int kMaxPasses = 50;
constexpr int kSlidesPerPass = 500;

// The cell in column x and row y, both counted 1 to 4 as the walk counts them.
int CellAt(int x, int y) {
    return (y - 1) * Board::kSide + (x - 1);
}

// The blank's walk: its column and row (1 to 4), and the tile that last slid out of its cell.
// The blank has no home of its own on the board, but that tile may be the home tile of the
// blank's cell, and then the cell counts as at home: the walk keeps going.
struct Walk {
    Board board;
    int bx = Board::kSide;
    int by = Board::kSide;
    int lastLeft = Board::kCells;  // before any slide, the blank stands on the home of 16

    void Slide(RandomSource& random) {
        const bool vertical = random.Next() <= 0.5f;
        int& position = vertical ? by : bx;
        position = ShuffleSlideTarget(random.Next(), position);
        const int from = board.BlankIndex();
        const int target = CellAt(bx, by);
        board.SlideTiles(target);
        // The tile that stood on the target now stands next to it, toward where the blank was.
        const int step = vertical ? Board::kSide : 1;
        lastLeft = board.At(target < from ? target + step : target - step);
    }

    int CountAtHome() const {
        int count = 0;
        for (int cell = 0; cell < Board::kCells; ++cell) {
            const int tile = cell == board.BlankIndex() ? lastLeft : board.At(cell);
            count += tile == cell + 1 ? 1 : 0;
        }
        return count;
    }
};

}  // namespace

int ShuffleSlideTarget(float s, int current) {
    // Compared on the draw itself: computing 2s + 1 in float first would round the largest
    // float below 0.25 up to 1.5 and so move a boundary.
    const int k = s < 0.25f ? 1 : (s <= 0.75f ? 2 : 3);
    return k < current ? k : k + 1;
}

Board ShuffleBoard(RandomSource& random) {
    Walk walk;
    random.Seed();
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        for (int slide = 0; slide < kSlidesPerPass; ++slide) {
            walk.Slide(random);
        }
        if (walk.CountAtHome() == 0) {
            break;
        }
    }
    // The blank goes right along its row, then down the last column, to the corner. Nothing
    // checks the board after this, which may bring some tiles home again.
    walk.board.SlideTiles(CellAt(Board::kSide, walk.by));
    walk.board.SlideTiles(Board::kCells - 1);
    return walk.board;
}

}  // namespace corvella
