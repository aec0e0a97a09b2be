#include "ShuffleBoard.h"

#include "ClockSeededRandom.h"

namespace corvella {

namespace {

constexpr int kMaxPasses = 50;
constexpr int kSlidesPerPass = 500;

// Cells holding their home value. All sixteen count, the blank's included: the stale copy it
// keeps can stand at home too, and then the pass runs again.
int CountAtHome(const Board& board) {
    int count = 0;
    for (int y = 1; y <= 4; ++y) {
        for (int x = 1; x <= 4; ++x) {
            count += board.At(x, y) == Board::Home(x, y) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

int ShuffleSlideTarget(float s, int current) {
    // Compared on the draw itself: computing 2s + 1 in float first would round the largest
    // float below 0.25 up to 1.5 and so move a boundary.
    const int k = s < 0.25f ? 1 : (s <= 0.75f ? 2 : 3);
    return k < current ? k : k + 1;
}

Board ShuffleBoard(RandomSource& random) {
    Board board;
    random.Seed();
    int bx = 4;
    int by = 4;
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        for (int slide = 0; slide < kSlidesPerPass; ++slide) {
            const bool vertical = random.Next() <= 0.5f;
            int& c = vertical ? by : bx;
            const int t = ShuffleSlideTarget(random.Next(), c);
            const int step = t < c ? -1 : 1;
            for (int j = c; j != t; j += step) {
                if (vertical) {
                    board.At(bx, j) = board.At(bx, j + step);
                } else {
                    board.At(j, by) = board.At(j + step, by);
                }
            }
            c = t;
        }
        if (CountAtHome(board) == 0) {
            break;
        }
    }
    // Walk the blank right along its row, then down column 4, to (4, 4). Nothing checks the board
    // after this walk, which may bring some tiles home again.
    for (int x = bx; x <= 3; ++x) {
        board.At(x, by) = board.At(x + 1, by);
    }
    for (int y = by; y <= 3; ++y) {
        board.At(4, y) = board.At(4, y + 1);
    }
    return board;
}

Board ShuffleBoard() {
    ClockSeededRandom random;
    return ShuffleBoard(random);
}

}  // namespace corvella
