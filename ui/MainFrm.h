#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>

#include "Clock.h"
#include "Game.h"
#include "GameHost.h"
#include "HintRunner.h"
#include "RandomSource.h"
#include "ScoreFile.h"
#include "frmHS.h"

class QAction;
class QFrame;
class QLabel;

namespace corvella {

class KeyCatcher;
class TileButton;

// The game's window: the moves and time labels, the sixteen tile buttons on the green frame, the
// hidden key catcher, the clock and focus timers, and the File and Game menus. It turns every
// event into a call on the Game and then shows the Game's state; it holds no rule of its own.
class MainFrm final : public QMainWindow, private GameHost {
    Q_OBJECT

  public:
    // Starts the first game at once; high scores are kept in the file at `scoreFilePath`. The
    // clock and the random source default to the real ones.
    explicit MainFrm(std::string scoreFilePath,
                     std::unique_ptr<Clock> clock = std::make_unique<SteadyClock>(),
                     std::unique_ptr<RandomSource> random = nullptr, QWidget* parent = nullptr);
    ~MainFrm() override;

    const Game& game() const { return game_; }

  private:
    void BuildControls();
    void BuildMenus();
    // Shows the Game's state in every widget, action and timer.
    void Refresh();
    void FocusKeyCatcher();

    void OnTilePressed(int index);
    void OnKeyDown(int keyCode);
    void OnNewGame();
    void OnTogglePause();
    void OnUndo();
    void OnClockTick();
    void OnViewHighscores();
    void OnHint();
    void OnHintFound(int cell, int movesToGo);
    // Stops a hint search and takes a shown hint off the board.
    void DropHint();
    // Highlights `block` with the tooltip `hint`, or takes both away when `hint` is empty.
    static void MarkTile(TileButton* block, const QString& hint);
    // Runs `action` on the game, drops the hint if the board or the pause changed, and refreshes.
    template <typename Action>
    void Play(Action action);
    // The running game's texts for the high-score window's "Your Scores:" line.
    frmHS::YourScores CurrentScores() const;

    // GameHost
    void ShowWonMessage() override;
    void GameFinished() override;

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RandomSource> random_;
    Game game_;
    ScoreFile scoreFile_;

    QLabel* lblMoves_ = nullptr;
    QLabel* lblTime_ = nullptr;
    QFrame* frame1_ = nullptr;
    std::array<TileButton*, Game::kCells> block_{};
    KeyCatcher* text1_ = nullptr;
    QTimer timer_;
    QTimer timer1_;
    HintRunner hintRunner_;
    QTimer hintTimer_;
    int hintedCell_ = -1;
    QAction* mnuFileViewHS_ = nullptr;
    QAction* mnuFileExit_ = nullptr;
    QAction* mnuGameNew_ = nullptr;
    QAction* mnuGamePause_ = nullptr;
    QAction* mnuGameUndo_ = nullptr;
    QAction* mnuGameHint_ = nullptr;
};

}  // namespace corvella
