#include "Game.h"

#include <algorithm>
#include <chrono>

#include "ShuffleBoard.h"

namespace corvella {

namespace {

// Every flag the windows show, by phase: the one place they are decided. The blank's cell is
// never shown. While Solved the board and the clock still look as they did in play, behind the
// message that tells the player; only the inputs have stopped.
struct PhaseFlags {
    bool tilesVisible;
    bool tilesEnabled;
    bool keyInput;
    bool pauseEnabled;
    bool undoEnabled;
    bool clockRunning;
    bool hintEnabled;
};

// The flags of `phase`, each row in the order of PhaseFlags' members (tiles visible, tiles
// enabled, keys, pause, undo, clock, hint).
PhaseFlags FlagsOf(Phase phase) {
    switch (phase) {
        case Phase::NotStarted:
            return {true, false, false, false, false, false, false};
        case Phase::Running:
            return {true, true, true, true, true, true, true};
        case Phase::Paused:
            // The Undo command stays enabled while paused, as in play, yet UndoLastMove does
            // nothing then: its slide would change a board the player cannot see.
            return {false, false, false, true, true, false, false};
        case Phase::Solved:
            return {true, true, false, false, false, true, false};
        case Phase::Won:
            break;
    }
    return {true, false, false, false, false, false, false};
}

}  // namespace

Game::Game(const Clock& clock, RandomSource& random) : clock_(clock), random_(random) {}

void Game::NewGame() {
    board_ = ShuffleBoard(random_);
    moves_ = 0;
    seconds_ = 0;
    startTime_ = clock_.Now();
    phase_ = Phase::Running;
    hintUsed_ = false;
    DropHint();
}

void Game::Tick() {
    if (ClockRunning()) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::seconds>(clock_.Now() - startTime_);
        seconds_ = std::max<std::int64_t>(0, elapsed.count());
    }
}

void Game::TogglePause() {
    if (phase_ == Phase::Running) {
        phase_ = Phase::Paused;
        pauseStart_ = clock_.Now();
    } else if (phase_ == Phase::Paused) {
        phase_ = Phase::Running;
        startTime_ += clock_.Now() - pauseStart_;
    } else {
        return;
    }
    DropHint();
}

MoveResult Game::TryMove(int index) {
    const int blank = board_.BlankIndex();
    if (phase_ != Phase::Running || !board_.SlideTiles(index)) {
        return MoveResult::Refused;
    }
    ++moves_;
    lastBlank_ = blank;
    DropHint();
    if (!IsSolved()) {
        return MoveResult::Moved;
    }
    phase_ = Phase::Solved;
    return MoveResult::Solved;
}

MoveResult Game::TryMove(Direction toward) {
    const int tile = Board::Neighbour(board_.BlankIndex(), Opposite(toward));
    return tile < 0 ? MoveResult::Refused : TryMove(tile);
}

void Game::UndoLastMove() {
    // Refused while paused: the slide would change a board the player cannot see.
    if (phase_ != Phase::Running || moves_ <= 0 || LastBlank() == board_.BlankIndex()) {
        return;
    }
    // The slide leaves the blank on LastBlank, so a second undo in a row finds nothing to undo.
    board_.SlideTiles(LastBlank());
    --moves_;
    DropHint();
}

void Game::FreezeWonGame() {
    if (phase_ == Phase::Solved) {
        phase_ = Phase::Won;
    }
}

bool Game::IsSolved() const {
    return board_.IsSolved();
}

bool Game::AskHint() {
    if (shown_) {
        ShowHintWords();
        return false;
    }
    if (hintAsked_ || !HintEnabled()) {
        return false;
    }
    hintAsked_ = true;
    return true;
}

void Game::WithdrawHint() {
    hintAsked_ = false;
}

void Game::ShowHint(const Hint& hint) {
    if (!hintAsked_ || !HintEnabled()) {
        return;
    }
    hintAsked_ = false;
    const std::optional<Direction> toward = Board::DirectionBetween(hint.cell, board_.BlankIndex());
    if (!toward) {
        return;
    }
    // Said with the first hint of a game, the moment it stops the game from ranking.
    shown_ = ShownHint{hint, *toward, false, !hintUsed_, 0};
    hintUsed_ = true;
    ShowHintWords();
}

void Game::ShowHintWords() {
    if (shown_) {
        shown_->wordsWanted = true;
        ++shown_->wordsShowing;
    }
}

void Game::HideHintWords() {
    if (shown_) {
        shown_->wordsWanted = false;
    }
}

void Game::DropHint() {
    hintAsked_ = false;
    shown_.reset();
}

bool Game::CellVisible(int cell) const {
    return FlagsOf(phase_).tilesVisible && cell != board_.BlankIndex();
}

bool Game::CellEnabled(int cell) const {
    return FlagsOf(phase_).tilesEnabled && cell != board_.BlankIndex();
}

bool Game::KeyInputEnabled() const {
    return FlagsOf(phase_).keyInput;
}

bool Game::PauseEnabled() const {
    return FlagsOf(phase_).pauseEnabled;
}

bool Game::UndoEnabled() const {
    return FlagsOf(phase_).undoEnabled;
}

bool Game::ClockRunning() const {
    return FlagsOf(phase_).clockRunning;
}

bool Game::HintEnabled() const {
    return FlagsOf(phase_).hintEnabled;
}

}  // namespace corvella
