#include "Game.h"

#include "Board.h"
#include "GameTexts.h"
#include "LeadingNumber.h"
#include "ShuffleBoard.h"

namespace corvella {

Game::Game(const Clock& clock, RandomSource& random, GameHost& host)
    : clock_(clock), random_(random), host_(host) {
    // Before the first game the grid reads 1 to 16 in row order.
    for (int i = 0; i < kCells; ++i) {
        cells_[static_cast<std::size_t>(i)].caption = std::to_string(i + 1);
    }
}

void Game::NewGame() {
    const Board board = ShuffleBoard(random_);
    blankIndex_ = 15;
    for (int i = 0; i < kCells; ++i) {
        Cell& cell = cells_[static_cast<std::size_t>(i)];
        cell.visible = true;
        cell.enabled = true;
        // The blank's cell reads "16", as after any slide; it is never shown.
        const int tile = board.At(i);
        cell.caption = std::to_string(tile == 0 ? kCells : tile);
    }
    cells_[blankIndex_].visible = false;
    keyInput_ = true;
    pauseEnabled_ = true;
    undoEnabled_ = true;
    timeText_ = corvella::TimeText({});
    movesText_ = corvella::MovesText(0);
    startTime_ = clock_.Now();
    clockRunning_ = true;
    paused_ = false;
    pauseCaption_ = "&Pause";
    hintUsed_ = false;
    DropHint();
}

void Game::Tick() {
    if (clockRunning_) {
        timeText_ = corvella::TimeText(clock_.Now() - startTime_);
    }
}

void Game::TogglePause() {
    if (!pauseEnabled_) {
        return;
    }
    // Every flag is inverted rather than set, so this relies on NewGame having left the game
    // running. The blank's cell is inverted a second time and so stays hidden.
    paused_ = !paused_;
    clockRunning_ = !clockRunning_;
    keyInput_ = !keyInput_;
    for (Cell& cell : cells_) {
        cell.visible = !cell.visible;
        cell.enabled = !cell.enabled;
    }
    Cell& blank = cells_[blankIndex_];
    blank.visible = !blank.visible;
    blank.enabled = !blank.enabled;
    if (paused_) {
        pauseStart_ = clock_.Now();
        pauseCaption_ = "&Resume";
    } else {
        startTime_ += clock_.Now() - pauseStart_;
        pauseCaption_ = "&Pause";
    }
    DropHint();
}

void Game::PressTile(int index) {
    if (index < 0 || index >= kCells) {
        return;
    }
    const Cell& cell = cells_[static_cast<std::size_t>(index)];
    if (cell.visible && cell.enabled) {
        TryMove(index);
    }
}

void Game::KeyDown(int keyCode) {
    if (!keyInput_) {
        return;
    }
    // An arrow moves the tile on the far side of the blank in its direction: Left slides the
    // blank's right-hand neighbour left. A target off the grid or in another row fails TryMove's
    // tests, so arrows at an edge do nothing.
    switch (keyCode) {
        case kKeyLeft:
            TryMove(blankIndex_ + 1);
            break;
        case kKeyUp:
            TryMove(blankIndex_ + 4);
            break;
        case kKeyRight:
            TryMove(blankIndex_ - 1);
            break;
        case kKeyDown:
            TryMove(blankIndex_ - 4);
            break;
        default:
            break;
    }
}

void Game::TryMove(int index) {
    if (index < 0 || index > 15) {
        return;
    }
    const int b = blankIndex_;
    // The step between neighbouring cells: 1 along a row, 4 down a column.
    int size = 0;
    if (index / 4 == b / 4) {
        size = 1;
    } else if (index % 4 == b % 4) {
        size = 4;
    } else {
        return;
    }
    movesText_ = corvella::MovesText(MoveCount() + 1);
    lastBlank_ = blankIndex_;
    SlideTiles(index, index > b ? size : -size);
    if (IsSolved()) {
        GameWon();
    }
}

void Game::SlideTiles(int target, int step) {
    // Runs on signed indices and stops by the sign of the step, so a slide ending at cell 0 ends.
    DropHint();
    const int first = blankIndex_;
    for (int d = first; step > 0 ? d <= target : d >= target; d += step) {
        if (d == first) {
            cells_[static_cast<std::size_t>(d)].visible = true;
            cells_[static_cast<std::size_t>(d)].enabled = true;
            cells_[static_cast<std::size_t>(target)].visible = false;
            cells_[static_cast<std::size_t>(target)].enabled = false;
        } else {
            cells_[static_cast<std::size_t>(d - step)].caption =
                cells_[static_cast<std::size_t>(d)].caption;
        }
    }
    // The blank's cell reads "16", the home value of cell 15, so the solved test can read all
    // sixteen captions alike.
    cells_[static_cast<std::size_t>(target)].caption = "16";
    blankIndex_ = static_cast<std::uint8_t>(target);
}

bool Game::IsSolved() const {
    bool solved = true;
    for (int i = 0; i < kCells; ++i) {
        if (LeadingNumber(cells_[static_cast<std::size_t>(i)].caption) != i + 1) {
            solved = false;
        }
    }
    return solved;
}

void Game::MarkHintUsed() {
    if (HintEnabled()) {
        hintUsed_ = true;
    }
}

void Game::AskHint() {
    if (HintEnabled()) {
        hintAsked_ = true;
    }
}

void Game::WithdrawHint() {
    hintAsked_ = false;
}

void Game::ShowHint(int cell, int movesToGo) {
    if (!hintAsked_ || !HintEnabled()) {
        return;
    }
    hintAsked_ = false;
    hintCell_ = cell;
    hintMovesToGo_ = movesToGo;
    MarkHintUsed();
}

void Game::DropHint() {
    hintAsked_ = false;
    hintCell_ = -1;
    hintMovesToGo_ = 0;
}

void Game::UndoLastMove() {
    // Refused while paused: the slide would show the cell the blank leaves among hidden tiles,
    // and the next resume would then hide that tile.
    if (!undoEnabled_ || paused_) {
        return;
    }
    const std::int64_t count = MoveCount();
    if (lastBlank_ == blankIndex_ || count <= 0) {
        return;
    }
    const int a = blankIndex_;
    const int b = lastBlank_;
    const int size = a / 4 == b / 4 ? 1 : 4;
    // The slide leaves the blank on LastBlank, so a second undo in a row finds nothing to undo.
    SlideTiles(b, a < b ? size : -size);
    movesText_ = corvella::MovesText(count - 1);
}

void Game::GameWon() {
    host_.ShowWonMessage();
    for (Cell& cell : cells_) {
        cell.enabled = false;
    }
    pauseEnabled_ = false;
    undoEnabled_ = false;
    keyInput_ = false;
    clockRunning_ = false;
    host_.GameFinished();
}

std::int64_t Game::MoveCount() const {
    return MoveCountOf(movesText_);
}

}  // namespace corvella
