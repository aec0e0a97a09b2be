#include "MainFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>

#include "AppIcon.h"
#include "BoardView.h"
#include "CentreOnScreen.h"
#include "ClockSeededRandom.h"
#include "FittedLabel.h"
#include "GameMenus.h"
#include "GameTexts.h"
#include "GameTitle.h"
#include "KeyCatcher.h"
#include "MirrorPlaces.h"
#include "PlainLabel.h"
#include "ShowMessage.h"
#include "TitleBar.h"
#include "Twips.h"
#include "WinRanking.h"

namespace corvella {

namespace {

std::unique_ptr<RandomSource> OrDefault(std::unique_ptr<RandomSource> random) {
    return random ? std::move(random) : std::make_unique<ClockSeededRandom>();
}

// Wide enough that a window manager's title bar, with its buttons, never cuts "Game Over" short.
constexpr int kWonBoxMinWidth = 260;

// One of the two boxed labels above the board, for the moves or the time.
FittedLabel* MakeCountLabel(QWidget* client, QRect place, const QString& widest,
                            const QString& name) {
    auto* label = new FittedLabel(widest, client);
    PlacePlainLabel(label, place, name, Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

}  // namespace

MainFrm::MainFrm(std::string scoreFilePath, std::unique_ptr<Clock> clock,
                 std::unique_ptr<RandomSource> random, HintSearch hintSearch, QWidget* parent)
    : MainFrm(std::make_unique<ScoreFile>(std::move(scoreFilePath)), std::move(clock),
              std::move(random), std::move(hintSearch), parent) {}

MainFrm::MainFrm(std::unique_ptr<ScoreStore> scores, std::unique_ptr<Clock> clock,
                 std::unique_ptr<RandomSource> random, HintSearch hintSearch, QWidget* parent)
    : QMainWindow(parent),
      clock_(std::move(clock)),
      random_(OrDefault(std::move(random))),
      game_(*clock_, *random_),
      scoreFile_(std::move(scores)),
      hintRunner_(std::move(hintSearch)) {
    setWindowTitle(GameTitle());
    setWindowIcon(AppIcon());
    setWindowFlags(TitleAndCloseOnly(Qt::Window));
    BuildControls();
    BuildMenus();
    BuildTimers();
    // The laid-out area is the client area below the menu bar; the window fits around it, and
    // around every menu title where a large desktop font makes them wider than the area.
    setFixedSize(std::max(sizeHint().width(), menuBar()->sizeHint().width()), sizeHint().height());
    CentreOnScreen(this);
    OnNewGame();
}

MainFrm::~MainFrm() = default;

void MainFrm::BuildControls() {
    // The client area keeps its size, centred in a window made wider for the menu titles.
    auto* area = new QWidget(this);
    auto* centring = new QHBoxLayout(area);
    centring->setContentsMargins(0, 0, 0, 0);
    auto* client = new QWidget(area);
    client->setFixedSize(TwipSize(3390, 3975));
    centring->addWidget(client);
    setCentralWidget(area);
    lblMoves_ = MakeCountLabel(client, TwipRect(240, 240, 1335, 255), GameTexts::WidestMovesText(),
                               QStringLiteral("lblMoves"));
    lblTime_ = MakeCountLabel(client, TwipRect(1800, 240, 1335, 255), GameTexts::WidestTimeText(),
                              QStringLiteral("lblTime"));
    // The two counts read alike: where one must be drawn smaller, so is the other.
    FittedLabel::ShareOneSize({lblMoves_, lblTime_});
    ShowCounts();
    board_ = new BoardView(TwipRect(120, 600, 3135, 3255), client);
    connect(board_, &BoardView::tilePressed, this, &MainFrm::OnTilePressed);
    connect(board_, &BoardView::hintWordsDone, this, [this] { Apply(&Game::HideHintWords); });
    BuildKeyCatcher(client);
    // Right to left, the labels and the board trade sides; the board's tiles keep the puzzle's
    // order, 1 at the top left, whatever the direction of the texts.
    MirrorPlaces(client);
}

void MainFrm::BuildKeyCatcher(QWidget* client) {
    // Below the visible client area, so it is never seen. It holds the keyboard focus, and Qt
    // gives the focus only to a widget that is shown and enabled, so it cannot simply be hidden;
    // placed outside the area it stays shown without ever being drawn.
    text1_ = new KeyCatcher(client);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(TwipRect(1440, 4920, 255, 195));
    connect(text1_, &KeyCatcher::arrowPressed, this, &MainFrm::OnArrow);
    // Esc gives up waiting for a hint, and takes a shown hint's words away (its mark stays).
    connect(text1_, &KeyCatcher::escapePressed, this, [this] {
        Apply([](Game& game) {
            game.WithdrawHint();
            game.HideHintWords();
        });
    });
}

void MainFrm::BuildMenus() {
    menus_ = new GameMenus(this, game_);
    connect(menus_, &GameMenus::viewHighscores, this, &MainFrm::OnViewHighscores);
    connect(menus_, &GameMenus::newGame, this, &MainFrm::OnNewGame);
    connect(menus_, &GameMenus::togglePause, this, &MainFrm::OnTogglePause);
    connect(menus_, &GameMenus::undo, this, [this] { Apply(&Game::UndoLastMove); });
    connect(menus_, &GameMenus::hint, this, &MainFrm::OnHint);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToHide, this, &MainFrm::OnMenuClosed);
    }
}

void MainFrm::BuildTimers() {
    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, [this] { Apply(&Game::Tick, &MainFrm::ShowCounts); });
    // The focus goes to the key catcher from a timer, not at once: a window takes the keyboard
    // focus only once it is visible, and a new game may start before the window is shown.
    timer1_.setInterval(1);
    timer1_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, &MainFrm::FocusKeyCatcher);
    connect(&hintRunner_, &HintRunner::found, this,
            [this](const Hint& hint) { Apply([hint](Game& game) { game.ShowHint(hint); }); });
    // A search that found no move (a solved board) leaves no request standing.
    connect(&hintRunner_, &HintRunner::finished, this, [this] { Apply(&Game::WithdrawHint); });
}

void MainFrm::AfterChange(void (MainFrm::*showChange)()) {
    hintRunner_.Follow(game_);
    (this->*showChange)();
}

void MainFrm::Refresh() {
    ShowCounts();
    board_->Show(game_);
    text1_->setEnabled(game_.KeyInputEnabled());
    menus_->Show(game_);
    RefreshClock();
}

void MainFrm::ShowCounts() {
    const Phase phase = game_.CurrentPhase();
    lblMoves_->ShowText(GameTexts::MovesText(phase, game_.Moves()));
    lblTime_->ShowText(GameTexts::TimeText(phase, game_.Seconds()));
}

void MainFrm::RefreshClock() {
    if (!game_.ClockRunning()) {
        timer_.stop();
    } else if (!timer_.isActive()) {
        timer_.start();
    }
}

void MainFrm::FocusKeyCatcher() {
    text1_->setFocus(Qt::OtherFocusReason);
}

void MainFrm::OnTilePressed(int index) {
    FocusKeyCatcher();
    EndIfWon(Apply([index](Game& game) { return game.TryMove(index); }));
}

void MainFrm::OnArrow(Direction toward) {
    EndIfWon(Apply([toward](Game& game) { return game.TryMove(toward); }));
}

void MainFrm::EndIfWon(MoveResult result) {
    // The winning move is on the board before anything else is handled.
    if (result == MoveResult::Solved) {
        GameWon();
    }
}

void MainFrm::OnNewGame() {
    hintRunner_.Forget();
    Apply(&Game::NewGame);
    timer1_.start();
}

void MainFrm::OnTogglePause() {
    Apply(&Game::TogglePause);
    // Back from a pause the arrow keys work at once.
    if (game_.KeyInputEnabled()) {
        FocusKeyCatcher();
    }
}

void MainFrm::OnHint() {
    // A known hint shows at once; otherwise the search of the board answers when it ends.
    Apply([this](Game& game) { hintRunner_.Ask(game); });
}

void MainFrm::OnMenuClosed() {
    // A menu closed with Esc leaves the menu bar holding the keyboard, where the arrows would walk
    // an unseen menu bar. Once no other menu has opened in its place, they go back to the board.
    // Checked once the menu has finished handling its key.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (QApplication::activePopupWidget() == nullptr && focusWidget() == menuBar()) {
                menuBar()->clearFocus();
                FocusKeyCatcher();
            }
        },
        Qt::QueuedConnection);
}

void MainFrm::GameWon() {
    // 1. The clock ticks on behind the message, so the time recorded includes it.
    ShowWonMessage();
    // 2. The board freezes and the clock stops.
    Apply(&Game::FreezeWonGame);
    // 3. A game won with the help of a hint takes no place: the tables record unaided play. The
    // ranking records the moves and seconds the two labels show.
    scoreWork_.Run(
        [this] { ScoreWindows().Run(game_.Moves(), game_.Seconds(), !game_.HintUsed()); });
}

void MainFrm::ShowWonMessage() {
    ShowMessage(this, tr("Game Over"), tr("You won!"), QMessageBox::NoIcon, {}, kWonBoxMinWidth);
}

void MainFrm::OnViewHighscores() {
    scoreWork_.Run([this] { ScoreWindows().ViewHighscores(); });
}

WinRanking MainFrm::ScoreWindows() {
    return WinRanking(
        this, *scoreFile_, [this] { return CurrentScores(); },
        [this] { return !scoreWork_.CloseWanted(); });
}

void MainFrm::closeEvent(QCloseEvent* event) {
    // Asked while the score file is awaited (the only time the window takes a close in the midst
    // of that work): held until the work is done, then carried out.
    if (!scoreWork_.Holds(event)) {
        QMainWindow::closeEvent(event);
    }
}

frmHS::YourScores MainFrm::CurrentScores() const {
    const Phase phase = game_.CurrentPhase();
    return {GameTexts::MovesText(phase, game_.Moves()),
            GameTexts::TimeText(phase, game_.Seconds())};
}

}  // namespace corvella
