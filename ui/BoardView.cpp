#include "BoardView.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include "DialogFont.h"
#include "GameFont.h"
#include "GameTexts.h"
#include "HintPlacement.h"
#include "PlainLabel.h"
#include "TextExtent.h"
#include "TileButton.h"
#include "Twips.h"

namespace corvella {

namespace {

// A search that ends sooner passes unnoticed; a longer one shows the busy cursor.
constexpr int kHintSlowMs = 150;
// Long enough to read the hint's words twice; the mark itself stays until the next move.
constexpr int kHintWordsMs = 6000;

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

}  // namespace

BoardView::BoardView(QRect place, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Frame1"));
    setAccessibleName(tr("Tiles"));
    setGeometry(place);
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(0, 192, 0));
    setPalette(green);
    setStyleSheet(QStringLiteral(
        "QPushButton { background-color: white; color: black; border: 1px solid #606060; }"
        "QPushButton:disabled { color: #707070; }"
        "QPushButton[hint=\"true\"] { background-color: #ffd54a; }"));
    BuildTiles();
    BuildPausedText();
    hintWordsTimer_ = new QTimer(this);
    hintWordsTimer_->setObjectName(QStringLiteral("hintWordsTimer"));
    hintWordsTimer_->setInterval(kHintWordsMs);
    hintWordsTimer_->setSingleShot(true);
    connect(hintWordsTimer_, &QTimer::timeout, this, &BoardView::hintWordsDone);
    busyTimer_.setInterval(kHintSlowMs);
    busyTimer_.setSingleShot(true);
    connect(&busyTimer_, &QTimer::timeout, this, [this] { setCursor(Qt::BusyCursor); });
}

void BoardView::BuildTiles() {
    const QFont tileFont = GameFont(14.25);
    for (int i = 0; i < Game::kCells; ++i) {
        auto* block = new TileButton(i, this);
        block->setObjectName(QStringLiteral("Block%1").arg(i));
        block->setGeometry(TwipRect(120 + 720 * (i % 4), 240 + 720 * (i / 4), 735, 735));
        block->setFont(tileFont);
        connect(block, &TileButton::tilePressed, this, &BoardView::tilePressed);
        block_[static_cast<std::size_t>(i)] = block;
    }
}

void BoardView::BuildPausedText() {
    // Where the tiles were, so a paused window never looks broken.
    const QRect board = rect();
    lblPaused_ = MakePausedLine(this, QRect(0, board.height() / 2 - 40, board.width(), 40),
                                tr("Paused"), QStringLiteral("lblPaused"), GameFont(18, true));
    lblPausedHelp_ =
        MakePausedLine(this, QRect(0, board.height() / 2 + 4, board.width(), 28),
                       tr("Press F3 to resume"), QStringLiteral("lblPausedHelp"), GameFont(11));
}

QLabel* BoardView::HintLabel() {
    if (lblHint_ != nullptr) {
        return lblHint_;
    }
    // Light on dark in a box of its own, so the words read on tiles and frame alike, in either
    // palette; placed beside the hinted tile when a hint arrives, they cover other tiles and so go
    // again after a while, on Esc or on a press anywhere in the window.
    lblHint_ = new QLabel(this);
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

void BoardView::Show(const Game& game) {
    ShowTiles(game);
    const bool paused = game.CurrentPhase() == Phase::Paused;
    lblPaused_->setVisible(paused);
    lblPausedHelp_->setVisible(paused);
    ShowHint(game.Hint(), game.BlankIndex());
    ShowSearching(game.HintAsked());
}

void BoardView::ShowTiles(const Game& game) {
    for (int i = 0; i < Game::kCells; ++i) {
        TileButton* block = block_[static_cast<std::size_t>(i)];
        const bool visible = game.CellVisible(i);
        // Hidden cells (the blank, or every cell while paused) carry no text, so a screen reader
        // finds nothing there: not the blank, not a paused board.
        block->setText(visible ? GameTexts::TileCaption(game.CurrentBoard().At(i)) : QString());
        block->setEnabled(game.CellEnabled(i));
        block->setVisible(visible);
    }
}

void BoardView::ShowHint(const std::optional<ShownHint>& hint, int blank) {
    const QString tip = hint ? GameTexts::HintText(hint->movesToGo) : QString();
    for (int i = 0; i < Game::kCells; ++i) {
        TileButton* block = block_[static_cast<std::size_t>(i)];
        const bool marked = hint && i == hint->cell;
        block->SetHintMark(marked ? std::optional(hint->toward) : std::nullopt);
        // The moves to go stay with the mark after the words have gone: hovered, and for a
        // screen reader as the tile's description.
        block->setToolTip(marked ? tip : QString());
        block->setAccessibleDescription(marked ? tip : QString());
    }
    if (hint && hint->wordsWanted) {
        ShowHintWords(*hint, blank);
    } else {
        HideHintWords();
    }
}

void BoardView::ShowHintWords(const ShownHint& hint, int blank) {
    if (hint.wordsShowing != wordsShowing_) {
        // A new showing: its time starts now, and every press in the window passes by here
        // first, a press on a tile still moving it.
        wordsShowing_ = hint.wordsShowing;
        hintWordsTimer_->start();
        qApp->installEventFilter(this);
    }
    QString text = GameTexts::HintText(hint.movesToGo);
    if (hint.notRankedNotice) {
        // Said once a game, the first time it matters, where the player is already looking.
        text += QLatin1Char('\n') + tr("This game will not enter the high scores.");
    }
    HintLabel()->setText(text);
    PlaceHintWords(hint, blank);
}

void BoardView::PlaceHintWords(const ShownHint& hint, int blank) {
    QLabel* label = HintLabel();
    const int frameAndMargin = 2 * (label->frameWidth() + label->margin());
    const int natural = TextExtent(label->font(), label->text()).width() + frameAndMargin + 1;
    const QRect place =
        PlaceHintText(rect(), block_[static_cast<std::size_t>(hint.cell)]->geometry(),
                      block_[static_cast<std::size_t>(blank)]->geometry(), hint.toward, natural,
                      [label](int width) { return label->heightForWidth(width); });
    label->setGeometry(place);
    label->setVisible(!place.isEmpty());
    label->raise();
}

void BoardView::HideHintWords() {
    wordsShowing_ = 0;
    hintWordsTimer_->stop();
    qApp->removeEventFilter(this);
    if (lblHint_ != nullptr) {
        lblHint_->hide();
    }
}

bool BoardView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == window()) {
            emit hintWordsDone();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void BoardView::ShowSearching(bool searching) {
    if (searching == searching_) {
        return;
    }
    searching_ = searching;
    if (searching) {
        busyTimer_.start();
    } else {
        busyTimer_.stop();
        unsetCursor();
    }
}

}  // namespace corvella
