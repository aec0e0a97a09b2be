// solve: reads 4 x 4 boards from standard input and prints a shortest solution of each.
//
// Input, one board per line: sixteen numbers in row order, 0 for the blank; optionally preceded
// by an id and the expected length (18 numbers, as in korf100.txt). Lines starting with '#' and
// blank lines are skipped.
//
// Output, one line per board, fields separated by single spaces:
//   LENGTH NODES SECONDS TILE TILE ...
// LENGTH is the number of moves, NODES the search nodes one thread alone expands for it (the same
// whatever threads the solver takes), SECONDS the wall time of the solve, and the TILEs are the
// tiles slid, in order (none when the board is already solved).
//
// A malformed line, an invalid or unsolvable board, or a length that differs from the expected
// one is reported on standard error with its line number; the tool then goes on with the next
// line and finally exits with status 1.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Solver.h"

namespace {

using corvella::Board;
using corvella::Solver;
using corvella::SolveStatus;

struct Request {
    Board::Tiles tiles{};
    std::optional<int> expectedLength;
};

// The numbers on `line`, or nullopt when some token is not a whole number.
std::optional<std::vector<int>> Numbers(const std::string& line) {
    std::vector<int> numbers;
    std::istringstream tokens(line);
    std::string token;
    while (tokens >> token) {
        int value = 0;
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (error != std::errc() || end != token.data() + token.size()) {
            return std::nullopt;
        }
        numbers.push_back(value);
    }
    return numbers;
}

// The board on `line`, or an error message.
std::optional<Request> Parse(const std::string& line, std::string& error) {
    const auto numbers = Numbers(line);
    if (!numbers) {
        error = "expected whole numbers only";
        return std::nullopt;
    }
    if (numbers->size() != 16 && numbers->size() != 18) {
        error = "expected 16 cells (or an id, a length and 16 cells), got " +
                std::to_string(numbers->size()) + " numbers";
        return std::nullopt;
    }
    Request request;
    const std::size_t first = numbers->size() - 16;
    if (first == 2) {
        request.expectedLength = (*numbers)[1];
    }
    for (std::size_t i = 0; i < 16; ++i) {
        const int value = (*numbers)[first + i];
        if (value < 0 || value > 15) {
            error = "cell value " + std::to_string(value) + " is outside 0..15";
            return std::nullopt;
        }
        request.tiles[i] = static_cast<std::uint8_t>(value);
    }
    return request;
}

// Solves one line; false (with a message on standard error) when it fails.
bool SolveLine(const std::string& line, long lineNumber) {
    std::string error;
    const auto request = Parse(line, error);
    if (!request) {
        std::cerr << "line " << lineNumber << ": " << error << '\n';
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto result = Solver::Solve(Board(request->tiles));
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (result.status == SolveStatus::Invalid) {
        std::cerr << "line " << lineNumber << ": the cells must hold 0..15 once each\n";
        return false;
    }
    if (result.status == SolveStatus::Unsolvable) {
        std::cerr << "line " << lineNumber << ": the board cannot reach the goal (wrong parity)\n";
        return false;
    }
    char timing[32];
    std::snprintf(timing, sizeof timing, "%.6f", seconds.count());
    std::cout << result.moves.size() << ' ' << result.nodesExpanded << ' ' << timing;
    for (const auto& move : result.moves) {
        std::cout << ' ' << move.tile;
    }
    std::cout << '\n';
    const auto length = static_cast<int>(result.moves.size());
    if (request->expectedLength && *request->expectedLength != length) {
        std::cerr << "line " << lineNumber << ": found " << length << " moves, expected "
                  << *request->expectedLength << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    bool failed = false;
    std::string line;
    for (long lineNumber = 1; std::getline(std::cin, line); ++lineNumber) {
        const auto text = line.find_first_not_of(" \t\r");
        if (text == std::string::npos || line[text] == '#') {
            continue;
        }
        failed = !SolveLine(line, lineNumber) || failed;
        std::cout.flush();
    }
    return failed ? 1 : 0;
}
