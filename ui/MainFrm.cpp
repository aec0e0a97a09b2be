#include "MainFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>

#include "AppIcon.h"
#include "CentreOnScreen.h"
#include "ClockSeededRandom.h"
#include "DialogFont.h"
#include "FittedLabel.h"
#include "GameFont.h"
#include "GameTexts.h"
#include "HelpDialogs.h"
#include "HintPlacement.h"
#include "KeyCatcher.h"
#include "PlainLabel.h"
#include "ScoreDialogs.h"
#include "ShowMessage.h"
#include "TileButton.h"
#include "Twips.h"
#include "WinRanking.h"

namespace corvella {

namespace {

std::unique_ptr<RandomSource> OrDefault(std::unique_ptr<RandomSource> random) {
    return random ? std::move(random) : std::make_unique<ClockSeededRandom>();
}

// A search that ends sooner passes unnoticed; a longer one shows the busy cursor.
constexpr int kHintSlowMs = 150;
// Long enough to read the hint's words twice; the mark itself stays until the next move.
constexpr int kHintWordsMs = 6000;
// Wide enough that a window manager's title bar, with its buttons, never cuts "Game Over" short.
constexpr int kWonBoxMinWidth = 260;

// The arrow drawn on a hinted tile that moves `toward` the blank.
Qt::ArrowType ArrowFor(Direction toward) {
    switch (toward) {
        case Direction::Left:
            return Qt::LeftArrow;
        case Direction::Right:
            return Qt::RightArrow;
        case Direction::Up:
            return Qt::UpArrow;
        case Direction::Down:
            break;
    }
    return Qt::DownArrow;
}

// One of the paused board's lines: centred black text on the green frame whatever the palette
// (about 8.5 to 1), hidden until the game is paused.
QLabel* MakePausedLine(QWidget* frame, QRect place, const QString& text, const QString& name,
                       const QFont& font) {
    QLabel* label = MakePlainLabel(frame, place, text, name, Qt::AlignCenter);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->hide();
    return label;
}

// One of the two boxed labels above the board, for the moves or the time.
FittedLabel* MakeCountLabel(QWidget* client, QRect place, const QString& widest,
                            const QString& name) {
    auto* label = new FittedLabel(widest, client);
    PlacePlainLabel(label, place, name, Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

QAction* AddItem(QMenu* menu, const QString& text, const char* name, QKeySequence shortcut = {}) {
    QAction* item = menu->addAction(text);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

}  // namespace

MainFrm::MainFrm(std::string scoreFilePath, std::unique_ptr<Clock> clock,
                 std::unique_ptr<RandomSource> random, HintSearch hintSearch, QWidget* parent)
    : QMainWindow(parent),
      clock_(std::move(clock)),
      random_(OrDefault(std::move(random))),
      game_(*clock_, *random_),
      scoreFile_(std::move(scoreFilePath)),
      hintRunner_(std::move(hintSearch)) {
    setWindowTitle(QStringLiteral("Corvella"));
    setWindowIcon(AppIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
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
    ShowCounts();
    BuildBoard(client);
    BuildKeyCatcher(client);
    BuildPausedText();
}

void MainFrm::BuildBoard(QWidget* client) {
    frame1_ = new QFrame(client);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setAccessibleName(tr("Tiles"));
    frame1_->setGeometry(TwipRect(120, 600, 3135, 3255));
    frame1_->setAutoFillBackground(true);
    QPalette green = frame1_->palette();
    green.setColor(QPalette::Window, QColor(0, 192, 0));
    frame1_->setPalette(green);
    frame1_->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: white; color: black; border: 1px solid #606060; }"
        "QPushButton:disabled { color: #707070; }"
        "QPushButton[hint=\"true\"] { background-color: #ffd54a; }"));

    const QFont tileFont = GameFont(14.25);
    for (int i = 0; i < Game::kCells; ++i) {
        auto* block = new TileButton(i, frame1_);
        block->setObjectName(QStringLiteral("Block%1").arg(i));
        block->setGeometry(TwipRect(120 + 720 * (i % 4), 240 + 720 * (i / 4), 735, 735));
        block->setFont(tileFont);
        connect(block, &TileButton::tilePressed, this, &MainFrm::OnTilePressed);
        block_[static_cast<std::size_t>(i)] = block;
    }
}

void MainFrm::BuildKeyCatcher(QWidget* client) {
    // Below the visible client area, so it is never seen. It holds the keyboard focus, and Qt
    // gives the focus only to a widget that is shown and enabled, so it cannot simply be hidden;
    // placed outside the area it stays shown without ever being drawn.
    text1_ = new KeyCatcher(client);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(TwipRect(1440, 4920, 255, 195));
    connect(text1_, &KeyCatcher::arrowPressed, this, &MainFrm::OnArrow);
    connect(text1_, &KeyCatcher::escapePressed, this, &MainFrm::OnEscape);
}

void MainFrm::BuildPausedText() {
    // Where the tiles were, so a paused window never looks broken.
    const QRect board = frame1_->rect();
    lblPaused_ = MakePausedLine(frame1_, QRect(0, board.height() / 2 - 40, board.width(), 40),
                                tr("Paused"), QStringLiteral("lblPaused"), GameFont(18, true));
    lblPausedHelp_ =
        MakePausedLine(frame1_, QRect(0, board.height() / 2 + 4, board.width(), 28),
                       tr("Press F3 to resume"), QStringLiteral("lblPausedHelp"), GameFont(11));
}

QLabel* MainFrm::HintLabel() {
    if (lblHint_ != nullptr) {
        return lblHint_;
    }
    // Light on dark in a box of its own, so the words read on tiles and frame alike, in either
    // palette; placed beside the hinted tile when a hint arrives, they cover other tiles and so go
    // again after a while, on Esc or on a press anywhere in the window.
    lblHint_ = new QLabel(frame1_);
    lblHint_->setObjectName(QStringLiteral("lblHint"));
    lblHint_->setTextFormat(Qt::PlainText);
    lblHint_->setWordWrap(true);
    lblHint_->setFont(DialogFont());
    lblHint_->setFrameShape(QFrame::Box);
    lblHint_->setMargin(3);
    lblHint_->setAutoFillBackground(true);
    // A press on a tile it covers still reaches the tile.
    lblHint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette dark = lblHint_->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    lblHint_->setPalette(dark);
    return lblHint_;
}

void MainFrm::BuildMenus() {
    BuildFileMenu();
    BuildGameMenu();
    BuildHelpMenu();
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToHide, this, &MainFrm::OnMenuClosed);
    }
}

void MainFrm::BuildFileMenu() {
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileViewHS_ = AddItem(mnuFile, tr("&View Highscores"), "mnuFileViewHS");
    connect(mnuFileViewHS_, &QAction::triggered, this, &MainFrm::OnViewHighscores);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSpace"));
    mnuFileExit_ = AddItem(mnuFile, tr("E&xit"), "mnuFileExit", Qt::CTRL | Qt::Key_Q);
    connect(mnuFileExit_, &QAction::triggered, this, &QWidget::close);
}

void MainFrm::BuildGameMenu() {
    QMenu* mnuGame = menuBar()->addMenu(tr("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuGameNew_ = AddItem(mnuGame, tr("&New Game"), "mnuGameNew", Qt::Key_F2);
    connect(mnuGameNew_, &QAction::triggered, this, &MainFrm::OnNewGame);
    mnuGamePause_ =
        AddItem(mnuGame, GameTexts::PauseCaption(game_.CurrentPhase()), "mnuGamePause", Qt::Key_F3);
    connect(mnuGamePause_, &QAction::triggered, this, &MainFrm::OnTogglePause);
    mnuGame->addSeparator()->setObjectName(QStringLiteral("mnuGameSpaceII"));
    mnuGameUndo_ = AddItem(mnuGame, tr("&Undo Last Move"), "mnuGameUndo", Qt::CTRL | Qt::Key_Z);
    connect(mnuGameUndo_, &QAction::triggered, this, &MainFrm::OnUndo);
    mnuGameHint_ = AddItem(mnuGame, tr("&Hint"), "mnuGameHint", Qt::Key_F4);
    const QString hintTip = tr("Best next move; a hinted game is not ranked");
    mnuGameHint_->setStatusTip(hintTip);
    mnuGameHint_->setToolTip(hintTip);
    mnuGame->setToolTipsVisible(true);
    connect(mnuGameHint_, &QAction::triggered, this, &MainFrm::OnHint);
}

void MainFrm::BuildHelpMenu() {
    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpKeys_ = AddItem(mnuHelp, tr("&Keyboard Shortcuts"), "mnuHelpKeys", Qt::Key_F1);
    connect(mnuHelpKeys_, &QAction::triggered, this,
            [this] { ShowKeyboardShortcuts(this, MenuTitles(), MenuKeys()); });
    mnuHelpAbout_ = AddItem(mnuHelp, tr("&About Corvella"), "mnuHelpAbout");
    connect(mnuHelpAbout_, &QAction::triggered, this, [this] { ShowAbout(this); });
}

void MainFrm::BuildTimers() {
    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, &MainFrm::OnClockTick);
    // The focus goes to the key catcher from a timer, not at once: a window takes the keyboard
    // focus only once it is visible, and a new game may start before the window is shown.
    timer1_.setInterval(1);
    timer1_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, &MainFrm::FocusKeyCatcher);
    hintSlowTimer_.setInterval(kHintSlowMs);
    hintSlowTimer_.setSingleShot(true);
    connect(&hintSlowTimer_, &QTimer::timeout, this, &MainFrm::OnHintSlow);
    hintWordsTimer_ = new QTimer(this);
    hintWordsTimer_->setObjectName(QStringLiteral("hintWordsTimer"));
    hintWordsTimer_->setInterval(kHintWordsMs);
    hintWordsTimer_->setSingleShot(true);
    connect(hintWordsTimer_, &QTimer::timeout, this, &MainFrm::HideHintWords);
    connect(&hintRunner_, &HintRunner::found, this, &MainFrm::OnHintFound);
    connect(&hintRunner_, &HintRunner::finished, this, &MainFrm::OnHintSearchEnded);
}

void MainFrm::Refresh() {
    ShowCounts();
    RefreshTiles();
    RefreshCommands();
    RefreshHint();
    RefreshClock();
}

void MainFrm::ShowCounts() {
    const Phase phase = game_.CurrentPhase();
    lblMoves_->ShowText(GameTexts::MovesText(phase, game_.Moves()));
    lblTime_->ShowText(GameTexts::TimeText(phase, game_.Seconds()));
}

void MainFrm::RefreshTiles() {
    for (int i = 0; i < Game::kCells; ++i) {
        TileButton* block = block_[static_cast<std::size_t>(i)];
        const bool visible = game_.CellVisible(i);
        // Hidden cells (the blank, or every cell while paused) carry no text, so a screen reader
        // finds nothing there: not the blank, not a paused board.
        block->setText(visible ? GameTexts::TileCaption(game_.CurrentBoard().At(i)) : QString());
        block->setEnabled(game_.CellEnabled(i));
        block->setVisible(visible);
    }
}

void MainFrm::RefreshCommands() {
    const Phase phase = game_.CurrentPhase();
    text1_->setEnabled(game_.KeyInputEnabled());
    mnuGamePause_->setText(GameTexts::PauseCaption(phase));
    mnuGamePause_->setEnabled(game_.PauseEnabled());
    mnuGameUndo_->setEnabled(game_.UndoEnabled());
    mnuGameHint_->setEnabled(game_.HintEnabled());
    lblPaused_->setVisible(phase == Phase::Paused);
    lblPausedHelp_->setVisible(phase == Phase::Paused);
}

void MainFrm::RefreshHint() {
    const std::optional<ShownHint> hint = game_.Hint();
    const QString tip = hint ? GameTexts::HintText(hint->movesToGo) : QString();
    for (int i = 0; i < Game::kCells; ++i) {
        TileButton* block = block_[static_cast<std::size_t>(i)];
        const bool marked = hint && i == hint->cell;
        block->SetHintMark(marked ? ArrowFor(hint->toward) : Qt::NoArrow);
        // The moves to go stay with the mark after the words have gone: hovered, and for a
        // screen reader as the tile's description.
        block->setToolTip(marked ? tip : QString());
        block->setAccessibleDescription(marked ? tip : QString());
    }
    PlaceHintLabel(hint);
}

void MainFrm::PlaceHintLabel(const std::optional<ShownHint>& hint) {
    if (!hint || !hintWordsWanted_) {
        HideHintWords();
        return;
    }
    QLabel* label = HintLabel();
    const int frameAndMargin = 2 * (label->frameWidth() + label->margin());
    const int natural = QFontMetrics(label->font())
                            .boundingRect(QRect(0, 0, 1000, 1000), 0, label->text())
                            .width() +
                        frameAndMargin + 1;
    const QRect place = PlaceHintText(
        frame1_->rect(), block_[static_cast<std::size_t>(hint->cell)]->geometry(),
        block_[static_cast<std::size_t>(game_.BlankIndex())]->geometry(), hint->toward, natural,
        [label](int width) { return label->heightForWidth(width); });
    label->setGeometry(place);
    label->setVisible(!place.isEmpty());
    label->raise();
}

void MainFrm::ShowHintWords() {
    hintWordsWanted_ = true;
    hintWordsTimer_->start();
    // Every press in the window passes by here first, a press on a tile still moving it.
    qApp->installEventFilter(this);
    RefreshHint();
}

void MainFrm::HideHintWords() {
    hintWordsWanted_ = false;
    hintWordsTimer_->stop();
    qApp->removeEventFilter(this);
    if (lblHint_ != nullptr) {
        lblHint_->hide();
    }
}

bool MainFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == this) {
            HideHintWords();
        }
    }
    return QMainWindow::eventFilter(watched, event);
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

void MainFrm::AfterChange() {
    StopStaleHintSearch();
    Refresh();
}

void MainFrm::AfterMove(MoveResult result) {
    AfterChange();
    // The winning move is on the board before anything else is handled.
    if (result == MoveResult::Solved) {
        GameWon();
    }
}

void MainFrm::StopStaleHintSearch() {
    if (game_.HintAsked()) {
        return;
    }
    hintRunner_.Cancel();
    hintSlowTimer_.stop();
    frame1_->unsetCursor();
}

void MainFrm::OnTilePressed(int index) {
    FocusKeyCatcher();
    AfterMove(game_.TryMove(index));
}

void MainFrm::OnArrow(Direction toward) {
    AfterMove(game_.TryMove(toward));
}

void MainFrm::OnNewGame() {
    game_.NewGame();
    AfterChange();
    timer1_.start();
}

void MainFrm::OnTogglePause() {
    game_.TogglePause();
    AfterChange();
    // Back from a pause the arrow keys work at once.
    if (game_.KeyInputEnabled()) {
        FocusKeyCatcher();
    }
}

void MainFrm::OnUndo() {
    game_.UndoLastMove();
    AfterChange();
}

void MainFrm::OnHint() {
    if (game_.AskHint()) {
        hintRunner_.Start(game_.CurrentBoard());
        hintSlowTimer_.start();
    } else if (game_.Hint()) {
        ShowHintWords();
    }
}

void MainFrm::OnHintSlow() {
    if (hintRunner_.Busy()) {
        frame1_->setCursor(Qt::BusyCursor);
    }
}

void MainFrm::OnHintFound(int cell, int movesToGo) {
    game_.ShowHint(cell, movesToGo);
    const std::optional<ShownHint> hint = game_.Hint();
    if (!hint) {
        return;
    }
    QString text = GameTexts::HintText(movesToGo);
    if (hint->notRankedNotice) {
        // Said once a game, the first time it matters, where the player is already looking.
        text += QLatin1Char('\n') + tr("This game will not enter the high scores.");
    }
    HintLabel()->setText(text);
    Refresh();
    ShowHintWords();
}

void MainFrm::OnHintSearchEnded() {
    // A search that found no move (a solved board) leaves no request standing.
    game_.WithdrawHint();
    StopStaleHintSearch();
}

void MainFrm::OnEscape() {
    // Esc gives up waiting for a hint, or takes a shown hint's words away (its mark stays).
    game_.WithdrawHint();
    StopStaleHintSearch();
    HideHintWords();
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

void MainFrm::OnClockTick() {
    game_.Tick();
    lblTime_->ShowText(GameTexts::TimeText(game_.CurrentPhase(), game_.Seconds()));
}

void MainFrm::GameWon() {
    // 1. The clock ticks on behind the message, so the time recorded includes it.
    ShowWonMessage();
    // 2. The board freezes and the clock stops.
    game_.FreezeWonGame();
    Refresh();
    // 3. A game won with the help of a hint takes no place: the tables record unaided play. The
    // ranking records the moves and seconds the two labels show.
    scoreWork_.Run([this] {
        WinRanking ranking(
            this, scoreFile_, [this] { return CurrentScores(); },
            [this] { return !scoreWork_.CloseWanted(); });
        ranking.Run(game_.Moves(), game_.Seconds(), !game_.HintUsed());
    });
}

void MainFrm::ShowWonMessage() {
    ShowMessage(this, tr("Game Over"), tr("You won!"), QMessageBox::NoIcon, {}, kWonBoxMinWidth);
}

void MainFrm::OnViewHighscores() {
    scoreWork_.Run([this] {
        ViewHighscores(
            this, scoreFile_, [this] { return CurrentScores(); },
            [this] { return !scoreWork_.CloseWanted(); });
    });
}

void MainFrm::closeEvent(QCloseEvent* event) {
    // Asked while the score file is awaited (the only time the window takes a close in the midst
    // of that work): held until the work is done, then carried out.
    if (!scoreWork_.Holds(event)) {
        QMainWindow::closeEvent(event);
    }
}

QStringList MainFrm::MenuTitles() const {
    QStringList titles;
    for (const QAction* menu : menuBar()->actions()) {
        titles << menu->text();
    }
    return titles;
}

ShortcutKeys MainFrm::MenuKeys() const {
    return {mnuGameNew_->shortcut(),  mnuGamePause_->shortcut(), mnuGameHint_->shortcut(),
            mnuGameUndo_->shortcut(), mnuHelpKeys_->shortcut(),  mnuFileExit_->shortcut()};
}

frmHS::YourScores MainFrm::CurrentScores() const {
    const Phase phase = game_.CurrentPhase();
    return {GameTexts::MovesText(phase, game_.Moves()),
            GameTexts::TimeText(phase, game_.Seconds())};
}

}  // namespace corvella
