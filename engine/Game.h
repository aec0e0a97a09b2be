#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Cell.h"
#include "Clock.h"
#include "GameHost.h"
#include "RandomSource.h"

namespace corvella {

// Arrow-key codes as the key catcher delivers them.
enum KeyCode : int { kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40 };

// One game of the 4 x 4 puzzle from start to finish, as the player sees it: the sixteen cells,
// the moves and time texts, and the enabled flags and captions of the commands. The texts are the
// state: counts are read back from them. The main window shows this state verbatim.
class Game {
  public:
    static constexpr int kCells = 16;

    Game(const Clock& clock, RandomSource& random, GameHost& host);

    // Starts a fresh shuffled game, running and unpaused, from any state. LastBlank is kept: the
    // move count of 0 is what keeps undo from acting until the game's first move.
    void NewGame();
    // The 500 ms clock tick: rewrites the time text while the clock runs.
    void Tick();
    // Pauses (hides every tile, stops the clock and the keys) or resumes; the paused interval does
    // not count. Does nothing while the pause command is disabled.
    void TogglePause();

    // A press on the tile button at `index`; acts only on a visible, enabled cell.
    void PressTile(int index);
    // A key arriving at the key catcher; acts only while key input is enabled. Codes 37 to 40 are
    // the arrows, every other code is ignored.
    void KeyDown(int keyCode);
    // Slides the tiles from the blank up to `index` if it shares a row or column with the blank,
    // counting one move; runs the end of the game when that solves the board.
    void TryMove(int index);
    // Takes back the last move, once. Does nothing while the undo command is disabled, while
    // paused, right after a new game, or twice in a row.
    void UndoLastMove();
    // True when every cell's caption reads its index + 1, the blank's cell included.
    bool IsSolved() const;
    // Records that the player was shown a hint in this game; such a game takes no place in the
    // high scores. Only while a hint may be asked for.
    void MarkHintUsed();
    // Asks for a hint on the board as it stands, while a hint may be asked for. The request
    // stands until its hint is shown, it is withdrawn, or the board or the pause changes.
    void AskHint();
    // Withdraws a standing request: its answer will not be shown. A shown hint stays.
    void WithdrawHint();
    // Answers the standing request: the tile at `cell` slides next on a shortest solution, and
    // perfect play needs `movesToGo` moves. Marks the game as hinted. Without a standing request
    // it does nothing. The hint shows until the next move, undo, pause or new game.
    void ShowHint(int cell, int movesToGo);

    const std::array<Cell, kCells>& Cells() const { return cells_; }
    int BlankIndex() const { return blankIndex_; }
    int LastBlank() const { return lastBlank_; }
    const std::string& MovesText() const { return movesText_; }
    const std::string& TimeText() const { return timeText_; }
    bool Paused() const { return paused_; }
    bool ClockRunning() const { return clockRunning_; }
    bool KeyInputEnabled() const { return keyInput_; }
    bool PauseEnabled() const { return pauseEnabled_; }
    const std::string& PauseCaption() const { return pauseCaption_; }
    bool UndoEnabled() const { return undoEnabled_; }
    // A hint may be asked for while the game runs: not before the first game, not while paused,
    // not after a win.
    bool HintEnabled() const { return clockRunning_; }
    bool HintUsed() const { return hintUsed_; }
    bool HintAsked() const { return hintAsked_; }
    // The cell of the hint on show, or -1 while none shows; and its moves to go.
    int HintCell() const { return hintCell_; }
    int HintMovesToGo() const { return hintMovesToGo_; }

  private:
    void SlideTiles(int target, int step);
    void GameWon();
    std::int64_t MoveCount() const;
    // A move, an undo, a pause or a new game: a hint asked for or shown spoke of the board before.
    void DropHint();

    const Clock& clock_;
    RandomSource& random_;
    GameHost& host_;

    std::array<Cell, kCells> cells_;
    std::uint8_t blankIndex_ = 0;
    std::uint8_t lastBlank_ = 0;
    std::string movesText_ = "Moves";
    std::string timeText_ = "Time";
    Clock::TimePoint startTime_{};
    Clock::TimePoint pauseStart_{};
    bool paused_ = false;
    bool clockRunning_ = false;
    bool keyInput_ = true;
    bool pauseEnabled_ = true;
    std::string pauseCaption_ = "&Pause";
    bool undoEnabled_ = true;
    bool hintUsed_ = false;
    bool hintAsked_ = false;
    int hintCell_ = -1;
    int hintMovesToGo_ = 0;
};

}  // namespace corvella
