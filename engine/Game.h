#pragma once

#include <cstdint>
#include <optional>

#include "Board.h"
#include "Clock.h"
#include "Direction.h"
#include "RandomSource.h"
#include "ShownHint.h"

namespace corvella {

// Where a game stands. Solved lasts from the winning move until the window has told the player
// and calls FreezeWonGame: the clock still runs, but nothing moves any more.
enum class Phase { NotStarted, Running, Paused, Solved, Won };

// What came of a move request: refused by the rules, made, or made and solving the board.
enum class MoveResult { Refused, Moved, Solved };

// One game of the 4 x 4 puzzle from start to finish: the board, the blank before the last move,
// the move count, the whole seconds the clock last showed, the phase and the hint. Every flag a
// window shows is derived from these; the texts are made from them on the window's side.
class Game {
  public:
    static constexpr int kCells = Board::kCells;

    Game(const Clock& clock, RandomSource& random);

    // Starts a fresh shuffled game, running, from any phase. LastBlank is kept: the move count of
    // 0 is what keeps undo from acting until the game's first move.
    void NewGame();
    // The 500 ms clock tick: while the clock runs, the whole seconds since the start, less the
    // paused intervals, become the seconds on show.
    void Tick();
    // Pauses a running game (the tiles hide, the clock and the keys stop) or resumes a paused
    // one; the paused interval does not count. Nothing in any other phase.
    void TogglePause();

    // The one way a tile moves: a press on the tile at `index`. While the game runs, slides the
    // tiles from the blank up to `index` when it shares a row or a column with the blank and
    // counts one move; a move that solves the board ends play (Solved). Refused in every other
    // phase, for the blank itself, for a cell out of line and for an index off the board.
    MoveResult TryMove(int index);
    // An arrow key: the tile next to the blank on the far side from `toward` moves that way
    // (Left moves the blank's right-hand neighbour left). Refused at the board's edge, and
    // wherever TryMove refuses.
    MoveResult TryMove(Direction toward);
    // Takes back the last move, once, while the game runs. Nothing right after a new game, twice
    // in a row, while paused or once the board is solved. Never ends the game.
    void UndoLastMove();
    // The end of a solved game once the player has been told: the board freezes and the clock
    // stops (Won), until the next new game. Nothing in any other phase.
    void FreezeWonGame();

    // Hint asked for by the player. One hint at a time: while a hint shows, its words show again;
    // while a request stands, or while no hint may be asked for, nothing happens. Otherwise a
    // request for the board as it stands begins, and the answer is true: the caller starts the
    // search that answers it. The request stands until its hint is shown, it is withdrawn, or the
    // board or the pause changes.
    bool AskHint();
    // Withdraws a standing request: its answer will not be shown. A shown hint stays.
    void WithdrawHint();
    // Answers the standing request with `hint`: its tile slides next on a shortest solution of the
    // board on show. The hint shows, its words with it, until the next move, undo, pause or new
    // game, and the game is marked as hinted, so it takes no place in the high scores. Without a
    // standing request it does nothing; an answer whose cell shares no line with the blank ends
    // the request and shows nothing.
    void ShowHint(const Hint& hint);
    // Puts the shown hint's words on show again (nothing while no hint shows), or takes them away:
    // on Esc, on a press in the window, or when they have been on show for a while. The hint
    // itself stays.
    void ShowHintWords();
    void HideHintWords();

    // What the windows show: the board, the counts, the phase and the hint. Only the calls above
    // change them.
    const Board& CurrentBoard() const { return board_; }
    int BlankIndex() const { return board_.BlankIndex(); }
    std::int64_t Moves() const { return moves_; }
    // Whole seconds as the clock's last tick wrote them; 0 until the first tick of a game.
    std::int64_t Seconds() const { return seconds_; }
    Phase CurrentPhase() const { return phase_; }
    bool HintUsed() const { return hintUsed_; }
    bool HintAsked() const { return hintAsked_; }
    // The hint on show, with the way its tile slides; nothing while none shows.
    const std::optional<ShownHint>& HintOnShow() const { return shown_; }

    // The flags, derived from the phase and the blank alone.
    bool CellVisible(int cell) const;
    bool CellEnabled(int cell) const;
    bool KeyInputEnabled() const;
    bool PauseEnabled() const;
    bool UndoEnabled() const;
    bool ClockRunning() const;
    // A hint may be asked for only while the game runs.
    bool HintEnabled() const;

  private:
    // True when the board holds 1 to 15 in row order with the blank in the bottom-right cell: the
    // test after every move.
    bool IsSolved() const;
    // The blank's cell before the last move: where an undo slides the blank back to.
    int LastBlank() const { return lastBlank_; }
    // A move, an undo, a pause or a new game: a hint asked for or shown spoke of the board before.
    void DropHint();

    const Clock& clock_;
    RandomSource& random_;

    Board board_;
    int lastBlank_ = 0;
    std::int64_t moves_ = 0;
    std::int64_t seconds_ = 0;
    Phase phase_ = Phase::NotStarted;
    Clock::TimePoint startTime_{};
    Clock::TimePoint pauseStart_{};
    bool hintUsed_ = false;
    bool hintAsked_ = false;
    std::optional<ShownHint> shown_;
};

}  // namespace corvella
