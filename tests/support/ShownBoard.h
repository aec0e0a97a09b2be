#pragma once

#include <array>
#include <sstream>
#include <string>

#include "Cell.h"
#include "Game.h"

namespace corvella::testing {

// A board as the window shows it: sixteen cells and the hidden blank's index.
struct ShownBoard {
    std::array<Cell, Game::kCells> cells{};
    int blank = -1;
};

// The board written as rows of captions with "_" for the blank, rows apart by '|':
// "1 2 3 4|5 6 7 8|9 10 11 12|13 14 15 _". The hidden blank keeps a stale caption, as a played
// board's does, so that nothing may read it.
inline ShownBoard BoardFrom(std::string rows) {
    for (char& c : rows) {
        c = c == '|' ? ' ' : c;
    }
    ShownBoard board;
    std::istringstream words(rows);
    std::string word;
    for (int i = 0; i < Game::kCells && words >> word; ++i) {
        Cell& cell = board.cells[static_cast<std::size_t>(i)];
        if (word == "_") {
            board.blank = i;
            cell = Cell{"12", false, true};
        } else {
            cell.caption = word;
        }
    }
    return board;
}

}  // namespace corvella::testing
