#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <type_traits>

#include "Clock.h"
#include "Direction.h"
#include "Game.h"
#include "HeldClose.h"
#include "HintRunner.h"
#include "RandomSource.h"
#include "ScoreFile.h"
#include "ScoreStore.h"
#include "frmHS.h"

namespace corvella {

class BoardView;
class FittedLabel;
class GameMenus;
class KeyCatcher;
class WinRanking;

// The game's window: the moves and time labels, the board (BoardView), the hidden key catcher, the
// clock and focus timers, the hint search, and the File, Game and Help menus (GameMenus). It turns
// every event into a change of the Game, shows the Game's values through GameTexts and its flags
// as they are, and runs the end of a won game; it holds no rule of its own.
class MainFrm final : public QMainWindow {
    Q_OBJECT

  public:
    // Starts the first game at once; high scores are kept in the file at `scoreFilePath`. The
    // clock, the random source and the hint search default to the real ones.
    explicit MainFrm(std::string scoreFilePath,
                     std::unique_ptr<Clock> clock = std::make_unique<SteadyClock>(),
                     std::unique_ptr<RandomSource> random = nullptr, HintSearch hintSearch = {},
                     QWidget* parent = nullptr);
    // The same with the high scores kept by `scores`.
    explicit MainFrm(std::unique_ptr<ScoreStore> scores,
                     std::unique_ptr<Clock> clock = std::make_unique<SteadyClock>(),
                     std::unique_ptr<RandomSource> random = nullptr, HintSearch hintSearch = {},
                     QWidget* parent = nullptr);
    ~MainFrm() override;

    const Game& CurrentGame() const { return game_; }
    // True while a hint search of the board on show runs, ahead of F4 or awaited.
    bool HintSearchRunning() const { return hintRunner_.Searching(); }

  protected:
    // A close asked for while the score file is awaited ends the game once that work is done,
    // without the windows that would have followed it (a failed save is still told).
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void BuildKeyCatcher(QWidget* client);
    void BuildMenus();
    // The clock, the focus timer and the hint search, each connected to what it does.
    void BuildTimers();

    // The one way the game changes: runs `change` on it (a member of Game, or a callable taking
    // it), lets the hint search follow the change (HintRunner::Follow: a search of the new board
    // ahead of any request, or none), then shows through `showChange` what the change may have
    // altered: everything, unless told otherwise. Returns what `change` returns.
    template <typename Change>
    auto Apply(Change change, void (MainFrm::*showChange)() = &MainFrm::Refresh) {
        if constexpr (std::is_void_v<std::invoke_result_t<Change, Game&>>) {
            std::invoke(change, game_);
            AfterChange(showChange);
        } else {
            auto result = std::invoke(change, game_);
            AfterChange(showChange);
            return result;
        }
    }
    void AfterChange(void (MainFrm::*showChange)());
    // Shows the Game's values and flags in every widget, action and timer, the board included.
    void Refresh();
    // The moves and time labels: all that a clock tick changes.
    void ShowCounts();
    void RefreshClock();
    void FocusKeyCatcher();

    void OnTilePressed(int index);
    void OnArrow(Direction toward);
    // A move that solved the board ends the game at once.
    void EndIfWon(MoveResult result);
    void OnNewGame();
    void OnTogglePause();
    // Gives the keyboard back to the board once a menu has closed.
    void OnMenuClosed();
    void OnViewHighscores();
    void OnHint();
    // The end of a won game, in order: "You won!" while the clock still runs behind it; then the
    // board freezes and the clock stops; then the ranking, the name prompt and the high scores.
    void GameWon();
    void ShowWonMessage();
    // The running game's texts for the high-score window's "Your Scores:" line.
    frmHS::YourScores CurrentScores() const;
    // The windows that follow the score file's work, wanted until a close is asked for.
    WinRanking ScoreWindows();

    // The game and what it is given: the clock and chance it reads, the file it ranks into.
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RandomSource> random_;
    Game game_;
    std::unique_ptr<ScoreStore> scoreFile_;

    // Controls, named as on the form: the two labels, the board, and the key catcher.
    FittedLabel* lblMoves_ = nullptr;
    FittedLabel* lblTime_ = nullptr;
    BoardView* board_ = nullptr;
    KeyCatcher* text1_ = nullptr;
    GameMenus* menus_ = nullptr;
    // Timer: the 500 ms clock tick. Timer1: the one-shot focus timer after each new game.
    QTimer timer_;
    QTimer timer1_;
    // The hint search on its worker thread, ahead of the player's requests.
    HintRunner hintRunner_;
    // The score file's work (a win's ranking, View Highscores) and the windows that follow it,
    // with a close asked for meanwhile held until it is done.
    HeldClose scoreWork_{this};
};

}  // namespace corvella
