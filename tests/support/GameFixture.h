#pragma once

#include <string>

#include "FakeClock.h"
#include "Game.h"
#include "RecordingHost.h"
#include "SequenceRandom.h"

namespace corvella::testing {

// A game on a frozen clock whose shuffle draws only zeros: every new game starts as
//   1  2  3  4
//   5  6  7  8
//   9 10 11 12
//  13 14 15  _
struct GameFixture {
    FakeClock clock;
    SequenceRandom random;
    RecordingHost host;
    Game game{clock, random, host};
};

// The board as the player sees it, four rows of four: captions of visible cells, "_" for hidden
// ones, each right-aligned in two columns. The text starts and ends with a line break, so a test
// writes the expected board as a raw string literal with the rows at the left margin.
inline std::string Grid(const Game& game) {
    std::string text = "\n";
    for (int i = 0; i < Game::kCells; ++i) {
        const Cell& cell = game.Cells()[static_cast<std::size_t>(i)];
        const std::string shown = cell.visible ? cell.caption : "_";
        text += std::string(shown.size() < 2 ? 2 - shown.size() : 0, ' ') + shown;
        text += i % 4 == 3 ? "\n" : " ";
    }
    return text;
}

}  // namespace corvella::testing
