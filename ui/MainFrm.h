#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "Clock.h"
#include "Direction.h"
#include "Game.h"
#include "HeldClose.h"
#include "HelpDialogs.h"
#include "HintFinder.h"
#include "HintRunner.h"
#include "RandomSource.h"
#include "ScoreFile.h"
#include "frmHS.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace corvella {

class FittedLabel;
class KeyCatcher;
class TileButton;

// The game's window: the moves and time labels, the sixteen tile buttons on the green frame, the
// hidden key catcher, the clock and focus timers, and the File, Game and Help menus. It turns
// every event into a call on the Game, shows the Game's values through GameTexts and its flags as
// they are, and runs the end of a won game; it holds no rule of its own.
class MainFrm final : public QMainWindow {
    Q_OBJECT

  public:
    // Starts the first game at once; high scores are kept in the file at `scoreFilePath`. The
    // clock, the random source and the hint search default to the real ones.
    explicit MainFrm(std::string scoreFilePath,
                     std::unique_ptr<Clock> clock = std::make_unique<SteadyClock>(),
                     std::unique_ptr<RandomSource> random = nullptr, HintSearch hintSearch = {},
                     QWidget* parent = nullptr);
    ~MainFrm() override;

    const Game& game() const { return game_; }

  protected:
    // Takes the hint's words away on a mouse press anywhere in the window, while they show.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A close asked for while the score file is awaited ends the game once that work is done,
    // without the windows that would have followed it (a failed save is still told).
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void BuildBoard(QWidget* client);
    void BuildKeyCatcher(QWidget* client);
    void BuildPausedText();
    void BuildMenus();
    void BuildFileMenu();
    void BuildGameMenu();
    void BuildHelpMenu();
    // The clock, the focus timer and the hint's two timers, each connected to what it does.
    void BuildTimers();
    // The hint's words on the board, made the first time a hint shows.
    QLabel* HintLabel();

    // Shows the Game's values and flags in every widget, action and timer, the hint included.
    void Refresh();
    // The moves and time labels.
    void ShowCounts();
    void RefreshTiles();
    void RefreshCommands();
    // Marks the hinted tile and, while they are wanted, places the hint's words beside it; with
    // no hint, takes both away.
    void RefreshHint();
    void PlaceHintLabel(const std::optional<ShownHint>& hint);
    // Shows the words of the hint that shows for a while, or takes them away; the mark stays.
    void ShowHintWords();
    void HideHintWords();
    void RefreshClock();
    void FocusKeyCatcher();

    void OnTilePressed(int index);
    void OnArrow(Direction toward);
    void OnNewGame();
    void OnTogglePause();
    void OnUndo();
    void OnClockTick();
    // Gives the keyboard back to the board once a menu has closed.
    void OnMenuClosed();
    void OnViewHighscores();
    void OnHint();
    void OnHintFound(int cell, int movesToGo);
    void OnHintSearchEnded();
    // Stops a running hint search, or takes a shown hint's words away.
    void OnEscape();
    void OnHintSlow();
    // After any change to the game: stops a hint search the change made stale (the game drops
    // the request when the board or the pause changes), and refreshes every widget.
    void AfterChange();
    // The same after a move request; a move that solved the board ends the game at once.
    void AfterMove(MoveResult result);
    // Stops the search if the game no longer waits for its answer, and the busy cursor with it.
    void StopStaleHintSearch();
    // The end of a won game, in order: "You won!" while the clock still runs behind it; then the
    // board freezes and the clock stops; then the ranking, the name prompt and the high scores.
    void GameWon();
    void ShowWonMessage();
    // The menu bar's titles, mnemonics included, for the list of keys.
    QStringList MenuTitles() const;
    // The menu items' shortcuts, for the same list.
    ShortcutKeys MenuKeys() const;
    // The running game's texts for the high-score window's "Your Scores:" line.
    frmHS::YourScores CurrentScores() const;

    // The game and what it is given: the clock and chance it reads, the file it ranks into.
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RandomSource> random_;
    Game game_;
    ScoreFile scoreFile_;

    // Controls, named as on the form: the two labels, the green frame with the tile buttons, and
    // the key catcher. On the frame as well: the paused board's two lines, and the hint's words.
    FittedLabel* lblMoves_ = nullptr;
    FittedLabel* lblTime_ = nullptr;
    QFrame* frame1_ = nullptr;
    std::array<TileButton*, Game::kCells> block_{};
    KeyCatcher* text1_ = nullptr;
    QLabel* lblPaused_ = nullptr;
    QLabel* lblPausedHelp_ = nullptr;
    QLabel* lblHint_ = nullptr;
    // Timer: the 500 ms clock tick. Timer1: the one-shot focus timer after each new game.
    QTimer timer_;
    QTimer timer1_;
    // The hint search on its worker thread, and the one-shot timer that shows the busy cursor
    // over the board once a search has run for a noticeable while.
    HintRunner hintRunner_;
    QTimer hintSlowTimer_;
    // Takes the hint's words away a few seconds after they appear; they show while wanted.
    QTimer* hintWordsTimer_ = nullptr;
    bool hintWordsWanted_ = false;
    // The score file's work (a win's ranking, View Highscores) and the windows that follow it,
    // with a close asked for meanwhile held until it is done.
    HeldClose scoreWork_{this};
    QAction* mnuFileViewHS_ = nullptr;
    QAction* mnuFileExit_ = nullptr;
    QAction* mnuGameNew_ = nullptr;
    QAction* mnuGamePause_ = nullptr;
    QAction* mnuGameUndo_ = nullptr;
    QAction* mnuGameHint_ = nullptr;
    QAction* mnuHelpKeys_ = nullptr;
    QAction* mnuHelpAbout_ = nullptr;
};

}  // namespace corvella
