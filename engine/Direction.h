#pragma once

namespace corvella {

// One of the four ways a tile can slide on the board: an arrow key names the way the tile next
// to the blank moves, and a hint's arrow the way its tile will move.
enum class Direction { Left, Up, Right, Down };

// The way back: Left for Right, Up for Down.
constexpr Direction Opposite(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return Direction::Right;
        case Direction::Up:
            return Direction::Down;
        case Direction::Right:
            return Direction::Left;
        case Direction::Down:
            break;
    }
    return Direction::Up;
}

}  // namespace corvella
