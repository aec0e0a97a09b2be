#include "BoardRules.h"

#include <cstdlib>

namespace corvella::solver {

Cells BoardRules::Goal() {
    Cells cells{};
    for (int i = 0; i < kCells - 1; ++i) {
        cells[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    }
    return cells;
}

bool BoardRules::IsValid(const Cells& cells) {
    unsigned seen = 0;
    for (const std::uint8_t value : cells) {
        if (value >= kCells || (seen & (1u << value)) != 0) {
            return false;
        }
        seen |= 1u << value;
    }
    return true;
}

bool BoardRules::IsSolvable(const Cells& cells) {
    if (!IsValid(cells)) {
        return false;
    }
    int inversions = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int a = cells[i] == 0 ? kCells : cells[i];
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            const int b = cells[j] == 0 ? kCells : cells[j];
            inversions += a > b ? 1 : 0;
        }
    }
    const int blank = BlankIndex(cells);
    const int distance = (kSide - 1 - blank / kSide) + (kSide - 1 - blank % kSide);
    return inversions % 2 == distance % 2;
}

int BoardRules::BlankIndex(const Cells& cells) {
    for (int i = 0; i < kCells; ++i) {
        if (cells[static_cast<std::size_t>(i)] == 0) {
            return i;
        }
    }
    return -1;
}

bool BoardRules::AreAdjacent(int cellA, int cellB) {
    if (cellA < 0 || cellA >= kCells || cellB < 0 || cellB >= kCells) {
        return false;
    }
    const int rows = std::abs(cellA / kSide - cellB / kSide);
    const int columns = std::abs(cellA % kSide - cellB % kSide);
    return rows + columns == 1;
}

std::optional<Move> BoardRules::SlideFrom(const Cells& cells, int from) {
    const int blank = BlankIndex(cells);
    if (blank < 0 || !AreAdjacent(from, blank)) {
        return std::nullopt;
    }
    return Move{cells[static_cast<std::size_t>(from)], from, blank};
}

bool BoardRules::Apply(Cells& cells, const Move& move) {
    if (!AreAdjacent(move.from, move.to) || move.tile <= 0 || move.tile >= kCells) {
        return false;
    }
    auto& source = cells[static_cast<std::size_t>(move.from)];
    auto& target = cells[static_cast<std::size_t>(move.to)];
    if (source != move.tile || target != 0) {
        return false;
    }
    target = source;
    source = 0;
    return true;
}

}  // namespace corvella::solver
