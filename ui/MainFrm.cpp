#include "MainFrm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include "AppIcon.h"
#include "ClockSeededRandom.h"
#include "GameFont.h"
#include "HintFinder.h"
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

}  // namespace

MainFrm::MainFrm(std::string scoreFilePath, std::unique_ptr<Clock> clock,
                 std::unique_ptr<RandomSource> random, QWidget* parent)
    : QMainWindow(parent),
      clock_(std::move(clock)),
      random_(OrDefault(std::move(random))),
      game_(*clock_, *random_, *this),
      scoreFile_(std::move(scoreFilePath)) {
    setWindowTitle(QStringLiteral("Corvella"));
    setWindowIcon(AppIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    BuildControls();
    BuildMenus();

    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, &MainFrm::OnClockTick);
    timer1_.setInterval(1);
    timer1_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, &MainFrm::FocusKeyCatcher);
    hintTimer_.setInterval(3000);
    hintTimer_.setSingleShot(true);
    connect(&hintTimer_, &QTimer::timeout, this, &MainFrm::DropHint);
    connect(&hintRunner_, &HintRunner::found, this, &MainFrm::OnHintFound);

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

    // Below the visible client area, so it is never seen; it only holds the keyboard focus.
    text1_ = new KeyCatcher(client);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(TwipRect(1440, 4920, 255, 195));
    connect(text1_, &KeyCatcher::keyDown, this, &MainFrm::OnKeyDown);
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
    const QString hintTip =
        tr("Shows the best next move. A game in which a hint is used does not "
           "enter the high scores.");
    mnuGameHint_->setStatusTip(hintTip);
    mnuGameHint_->setToolTip(hintTip);
    mnuGame->setToolTipsVisible(true);
    connect(mnuGameHint_, &QAction::triggered, this, &MainFrm::OnHint);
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
    if (!game_.ClockRunning()) {
        timer_.stop();
    } else if (!timer_.isActive()) {
        timer_.start();
    }
}

void MainFrm::FocusKeyCatcher() {
    text1_->setFocus(Qt::OtherFocusReason);
}

template <typename Action>
void MainFrm::Play(Action action) {
    const int blank = game_.BlankIndex();
    const std::string moves = game_.MovesText();
    const bool paused = game_.Paused();
    action();
    if (blank != game_.BlankIndex() || moves != game_.MovesText() || paused != game_.Paused()) {
        DropHint();
    }
    Refresh();
}

void MainFrm::OnTilePressed(int index) {
    FocusKeyCatcher();
    Play([&] { game_.PressTile(index); });
}

void MainFrm::OnKeyDown(int keyCode) {
    Play([&] { game_.KeyDown(keyCode); });
}

void MainFrm::OnNewGame() {
    DropHint();
    game_.NewGame();
    Refresh();
    timer1_.start();
}

void MainFrm::OnTogglePause() {
    Play([&] { game_.TogglePause(); });
    // Back from a pause the arrow keys work at once.
    if (game_.KeyInputEnabled()) {
        FocusKeyCatcher();
    }
}

void MainFrm::OnUndo() {
    Play([&] { game_.UndoLastMove(); });
}

void MainFrm::OnHint() {
    if (game_.HintEnabled() && hintedCell_ < 0) {
        hintRunner_.Start(game_.Cells(), game_.BlankIndex());
    }
}

void MainFrm::OnHintFound(int cell, int movesToGo) {
    if (!game_.HintEnabled()) {
        return;
    }
    game_.MarkHintUsed();
    hintedCell_ = cell;
    TileButton* block = block_[static_cast<std::size_t>(cell)];
    const QString text = QString::fromStdString(HintText(movesToGo));
    MarkTile(block, text);
    QToolTip::showText(block->mapToGlobal(block->rect().bottomLeft()), text, block);
    hintTimer_.start();
}

void MainFrm::MarkTile(TileButton* block, const QString& hint) {
    block->setProperty("hint", !hint.isEmpty());
    block->setToolTip(hint);
    // The highlight comes from a style sheet rule on the property, so the style must look again.
    block->style()->unpolish(block);
    block->style()->polish(block);
}

void MainFrm::DropHint() {
    hintRunner_.Cancel();
    hintTimer_.stop();
    if (hintedCell_ < 0) {
        return;
    }
    MarkTile(block_[static_cast<std::size_t>(hintedCell_)], QString());
    hintedCell_ = -1;
    QToolTip::hideText();
}

void MainFrm::OnClockTick() {
    game_.Tick();
    lblTime_->setText(QString::fromStdString(game_.TimeText()));
}

void MainFrm::ShowWonMessage() {
    DropHint();
    Refresh();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Game Over"), QStringLiteral("You won!"),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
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
