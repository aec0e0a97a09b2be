#pragma once

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

#include "Board.h"

namespace corvella {

namespace testing {

// A board written as tests write it: sixteen cells in row order separated by blanks, line breaks
// or '|', numbers for the tiles and "_" (or 0) for the blank. Tests write boards as four-row grids
// in raw string literals, or on one line with the rows apart by '|'.
inline Board BoardFrom(std::string text) {
    for (char& c : text) {
        c = c == '|' ? ' ' : c;
    }
    Board::Tiles tiles{};
    std::istringstream in(text);
    for (auto& tile : tiles) {
        std::string token;
        in >> token;
        tile = static_cast<std::uint8_t>(token == "_" || token.empty() ? 0 : std::stoi(token));
    }
    return Board(tiles);
}

// The board as four rows of four, each value right-aligned in two columns and "_" for the blank,
// starting and ending with a line break: the form BoardFrom reads.
inline std::string Rows(const Board& board) {
    std::string text = "\n";
    for (int cell = 0; cell < Board::kCells; ++cell) {
        const int tile = board.At(cell);
        const std::string shown = tile == 0 ? "_" : std::to_string(tile);
        text += std::string(2 - shown.size(), ' ') + shown + (cell % 4 == 3 ? "\n" : " ");
    }
    return text;
}

// The board as one line of sixteen numbers, 0 for the blank: how test listings name a case.
inline std::string OneLine(const Board& board) {
    std::string text;
    for (const std::uint8_t tile : board.InRowOrder()) {
        text += (text.empty() ? "" : " ") + std::to_string(tile);
    }
    return text;
}

// The goal, as tests write boards.
inline constexpr const char* kSolvedRows = R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 14 15  _
)";

}  // namespace testing

// GoogleTest prints a board that fails a comparison as its four rows.
inline void PrintTo(const Board& board, std::ostream* out) {
    *out << testing::Rows(board);
}

}  // namespace corvella
