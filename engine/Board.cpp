#include "Board.h"

namespace corvella {

Board::Board() {
    for (int y = 1; y <= 4; ++y) {
        for (int x = 1; x <= 4; ++x) {
            At(x, y) = static_cast<std::uint8_t>(Home(x, y));
        }
    }
}

}  // namespace corvella
