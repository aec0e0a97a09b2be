#include "MainFrm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include "AppIcon.h"
#include "ClockSeededRandom.h"
#include "DialogFont.h"
#include "GameFont.h"
#include "HelpDialogs.h"
#include "HintFinder.h"
#include "HintPlacement.h"
#include "KeyCatcher.h"
#include "RankFinishedGame.h"
#include "ScoreDialogs.h"
#include "TileButton.h"
#include "Twips.h"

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

// The arrow on the hinted tile at `cell`, pointing to the blank it slides into.
Qt::ArrowType Toward(int cell, int blank) {
    if (cell / 4 == blank / 4) {
        return blank > cell ? Qt::RightArrow : Qt::LeftArrow;
    }
    return blank > cell ? Qt::DownArrow : Qt::UpArrow;
}

// Black on the green frame, whatever the palette: about 8.5 to 1.
void MakePausedLine(QLabel* label, const QFont& font) {
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->hide();
}

}  // namespace

MainFrm::MainFrm(std::string scoreFilePath, std::unique_ptr<Clock> clock,
                 std::unique_ptr<RandomSource> random, HintSearch hintSearch, QWidget* parent)
    : QMainWindow(parent),
      clock_(std::move(clock)),
      random_(OrDefault(std::move(random))),
      game_(*clock_, *random_, *this),
      scoreFile_(std::move(scoreFilePath)),
      hintRunner_(std::move(hintSearch)) {
    setWindowTitle(QStringLiteral("Corvella"));
    setWindowIcon(AppIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    BuildControls();
    BuildMenus();
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToHide, this, &MainFrm::OnMenuClosed);
    }
    BuildTimers();
    connect(&hintRunner_, &HintRunner::found, this, &MainFrm::OnHintFound);
    connect(&hintRunner_, &HintRunner::finished, this, &MainFrm::OnHintSearchEnded);

    // The laid-out area is the client area below the menu bar; the window fits around it.
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    OnNewGame();
}

MainFrm::~MainFrm() = default;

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
}

void MainFrm::BuildControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(TwipSize(3390, 3975));
    setCentralWidget(client);

    const auto makeLabel = [client](QRect place, const QString& text, const QString& name) {
        auto* label = new QLabel(text, client);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(place);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setObjectName(name);
        return label;
    };
    lblMoves_ = makeLabel(TwipRect(240, 240, 1335, 255), QStringLiteral("Moves"),
                          QStringLiteral("lblMoves"));
    lblTime_ = makeLabel(TwipRect(1800, 240, 1335, 255), QStringLiteral("Time"),
                         QStringLiteral("lblTime"));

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

    // Below the visible client area, so it is never seen. It holds the keyboard focus, and Qt
    // gives the focus only to a widget that is shown and enabled, so it cannot simply be hidden;
    // placed outside the area it stays shown without ever being drawn.
    text1_ = new KeyCatcher(client);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(TwipRect(1440, 4920, 255, 195));
    connect(text1_, &KeyCatcher::keyDown, this, &MainFrm::OnKeyDown);
    connect(text1_, &KeyCatcher::escapePressed, this, &MainFrm::OnEscape);

    BuildPausedText();

    // The hint's words, light on dark in a box of their own so they read on tiles and frame
    // alike, in either palette; placed beside the hinted tile when a hint arrives, they cover
    // other tiles and so go again after a while, on Esc or on a press anywhere in the window.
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
    lblHint_->hide();
}

void MainFrm::BuildPausedText() {
    // Where the tiles were, so a paused window never looks broken.
    const QRect board = frame1_->rect();
    lblPaused_ = new QLabel(tr("Paused"), frame1_);
    lblPaused_->setObjectName(QStringLiteral("lblPaused"));
    MakePausedLine(lblPaused_, GameFont(18, true));
    lblPaused_->setGeometry(0, board.height() / 2 - 40, board.width(), 40);
    lblPausedHelp_ = new QLabel(tr("Press F3 to resume"), frame1_);
    lblPausedHelp_->setObjectName(QStringLiteral("lblPausedHelp"));
    MakePausedLine(lblPausedHelp_, GameFont(11));
    lblPausedHelp_->setGeometry(0, board.height() / 2 + 4, board.width(), 28);
}

void MainFrm::BuildMenus() {
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileViewHS_ = mnuFile->addAction(tr("&View Highscores"));
    mnuFileViewHS_->setObjectName(QStringLiteral("mnuFileViewHS"));
    connect(mnuFileViewHS_, &QAction::triggered, this, &MainFrm::OnViewHighscores);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSpace"));
    mnuFileExit_ = mnuFile->addAction(tr("E&xit"));
    mnuFileExit_->setObjectName(QStringLiteral("mnuFileExit"));
    mnuFileExit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(mnuFileExit_, &QAction::triggered, this, &QWidget::close);

    QMenu* mnuGame = menuBar()->addMenu(tr("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuGameNew_ = mnuGame->addAction(tr("&New Game"));
    mnuGameNew_->setObjectName(QStringLiteral("mnuGameNew"));
    mnuGameNew_->setShortcut(Qt::Key_F2);
    connect(mnuGameNew_, &QAction::triggered, this, &MainFrm::OnNewGame);
    mnuGamePause_ = mnuGame->addAction(tr("&Pause"));
    mnuGamePause_->setObjectName(QStringLiteral("mnuGamePause"));
    mnuGamePause_->setShortcut(Qt::Key_F3);
    connect(mnuGamePause_, &QAction::triggered, this, &MainFrm::OnTogglePause);
    mnuGame->addSeparator()->setObjectName(QStringLiteral("mnuGameSpaceII"));
    mnuGameUndo_ = mnuGame->addAction(tr("&Undo Last Move"));
    mnuGameUndo_->setObjectName(QStringLiteral("mnuGameUndo"));
    mnuGameUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(mnuGameUndo_, &QAction::triggered, this, &MainFrm::OnUndo);
    mnuGameHint_ = mnuGame->addAction(tr("&Hint"));
    mnuGameHint_->setObjectName(QStringLiteral("mnuGameHint"));
    mnuGameHint_->setShortcut(Qt::Key_F4);
    const QString hintTip = tr("Best next move; a hinted game is not ranked");
    mnuGameHint_->setStatusTip(hintTip);
    mnuGameHint_->setToolTip(hintTip);
    mnuGame->setToolTipsVisible(true);
    connect(mnuGameHint_, &QAction::triggered, this, &MainFrm::OnHint);

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpKeys_ = mnuHelp->addAction(tr("&Keyboard Shortcuts"));
    mnuHelpKeys_->setObjectName(QStringLiteral("mnuHelpKeys"));
    mnuHelpKeys_->setShortcut(Qt::Key_F1);
    connect(mnuHelpKeys_, &QAction::triggered, this, [this] { ShowKeyboardShortcuts(this); });
    mnuHelpAbout_ = mnuHelp->addAction(tr("&About Corvella"));
    mnuHelpAbout_->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(mnuHelpAbout_, &QAction::triggered, this, [this] { ShowAbout(this); });
}

void MainFrm::Refresh() {
    lblMoves_->setText(QString::fromStdString(game_.MovesText()));
    lblTime_->setText(QString::fromStdString(game_.TimeText()));
    for (int i = 0; i < Game::kCells; ++i) {
        const Cell& cell = game_.Cells()[static_cast<std::size_t>(i)];
        TileButton* block = block_[static_cast<std::size_t>(i)];
        // Hidden cells (the blank, or every cell while paused) carry no text, so a screen reader
        // finds nothing there: not the blank's stale caption, not a paused board.
        block->setText(cell.visible ? QString::fromStdString(cell.caption) : QString());
        block->setEnabled(cell.enabled);
        block->setVisible(cell.visible);
    }
    text1_->setEnabled(game_.KeyInputEnabled());
    mnuGamePause_->setText(QString::fromStdString(game_.PauseCaption()));
    mnuGamePause_->setEnabled(game_.PauseEnabled());
    mnuGameUndo_->setEnabled(game_.UndoEnabled());
    mnuGameHint_->setEnabled(game_.HintEnabled());
    lblPaused_->setVisible(game_.Paused());
    lblPausedHelp_->setVisible(game_.Paused());
    RefreshHint();
    if (!game_.ClockRunning()) {
        timer_.stop();
    } else if (!timer_.isActive()) {
        timer_.start();
    }
}

void MainFrm::RefreshHint() {
    const int hinted = game_.HintCell();
    const int blank = game_.BlankIndex();
    const QString hint =
        hinted < 0 ? QString() : QString::fromStdString(HintText(game_.HintMovesToGo()));
    for (int i = 0; i < Game::kCells; ++i) {
        TileButton* block = block_[static_cast<std::size_t>(i)];
        block->SetHintMark(i == hinted ? Toward(i, blank) : Qt::NoArrow);
        // The moves to go stay with the mark after the words have gone: hovered, and for a
        // screen reader as the tile's description.
        block->setToolTip(i == hinted ? hint : QString());
        block->setAccessibleDescription(i == hinted ? hint : QString());
    }
    if (hinted < 0 || !hintWordsWanted_) {
        HideHintWords();
        return;
    }
    const int frameAndMargin = 2 * (lblHint_->frameWidth() + lblHint_->margin());
    const int natural = QFontMetrics(lblHint_->font())
                            .boundingRect(QRect(0, 0, 1000, 1000), 0, lblHint_->text())
                            .width() +
                        frameAndMargin + 1;
    const QRect place =
        PlaceHintText(frame1_->rect(), block_[static_cast<std::size_t>(hinted)]->geometry(),
                      block_[static_cast<std::size_t>(blank)]->geometry(), natural,
                      [this](int width) { return lblHint_->heightForWidth(width); });
    lblHint_->setGeometry(place);
    lblHint_->setVisible(!place.isEmpty());
    lblHint_->raise();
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
    lblHint_->hide();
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

void MainFrm::FocusKeyCatcher() {
    text1_->setFocus(Qt::OtherFocusReason);
}

template <typename Action>
void MainFrm::ApplyAndRefresh(Action action) {
    action();
    StopStaleHintSearch();
    Refresh();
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
    ApplyAndRefresh([&] { game_.PressTile(index); });
}

void MainFrm::OnKeyDown(int keyCode) {
    ApplyAndRefresh([&] { game_.KeyDown(keyCode); });
}

void MainFrm::OnNewGame() {
    ApplyAndRefresh([&] { game_.NewGame(); });
    timer1_.start();
}

void MainFrm::OnTogglePause() {
    ApplyAndRefresh([&] { game_.TogglePause(); });
    // Back from a pause the arrow keys work at once.
    if (game_.KeyInputEnabled()) {
        FocusKeyCatcher();
    }
}

void MainFrm::OnUndo() {
    ApplyAndRefresh([&] { game_.UndoLastMove(); });
}

void MainFrm::OnHint() {
    // One hint at a time: none while one is being looked for, and while one shows, its words
    // again.
    if (game_.HintCell() >= 0) {
        ShowHintWords();
        return;
    }
    if (!game_.HintEnabled() || hintRunner_.Busy()) {
        return;
    }
    game_.AskHint();
    hintRunner_.Start(game_.Cells(), game_.BlankIndex());
    hintSlowTimer_.start();
}

void MainFrm::OnHintSlow() {
    if (hintRunner_.Busy()) {
        frame1_->setCursor(Qt::BusyCursor);
    }
}

void MainFrm::OnHintFound(int cell, int movesToGo) {
    const bool first = !game_.HintUsed();
    game_.ShowHint(cell, movesToGo);
    if (game_.HintCell() < 0) {
        return;
    }
    QString text = QString::fromStdString(HintText(movesToGo));
    if (first) {
        // Said once a game, the first time it matters, where the player is already looking.
        text += QLatin1Char('\n') + tr("This game will not enter the high scores.");
    }
    lblHint_->setText(text);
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
    lblTime_->setText(QString::fromStdString(game_.TimeText()));
}

void MainFrm::ShowWonMessage() {
    StopStaleHintSearch();
    Refresh();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Game Over"), QStringLiteral("You won!"),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    // A message box sizes itself to its text alone; a row of the wanted width keeps it wider.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(kWonBoxMinWidth, 0, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    box.exec();
}

void MainFrm::OnViewHighscores() {
    ViewHighscores(this, scoreFile_, [this] { return CurrentScores(); });
}

frmHS::YourScores MainFrm::CurrentScores() const {
    return {QString::fromStdString(game_.MovesText()), QString::fromStdString(game_.TimeText())};
}

void MainFrm::GameFinished() {
    Refresh();
    // A game won with the help of a hint takes no place: the tables record unaided play.
    RankFinishedGame(scoreFile_, game_.MovesText(), game_.TimeText(), !game_.HintUsed(),
                     ScoreDialogCalls(this, scoreFile_, [this] { return CurrentScores(); }));
}

}  // namespace corvella
