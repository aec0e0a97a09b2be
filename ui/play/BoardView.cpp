#include "BoardView.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <algorithm>

#include "DialogFont.h"
#include "GameFont.h"
#include "GameTexts.h"
#include "HintPlacement.h"
#include "PlainLabel.h"
#include "ShrinkToFit.h"
#include "TextExtent.h"
#include "TextScale.h"
#include "TileAccessible.h"
#include "TileButton.h"
#include "Twips.h"
#include "WholeTextFace.h"

namespace corvella {

namespace {

// A search that ends sooner passes unnoticed; a longer one shows the busy cursor.
constexpr int kHintSlowMs = 150;
// Long enough to read the hint's words twice; the mark itself stays until the next move.
constexpr int kHintWordsMs = 6000;

// The paused board's lines as drawn: their heights and the gap between them, about the middle,
// in pixels at the usual desktop font.
constexpr int kPausedHeight = 40;
constexpr int kPausedHelpHeight = 28;
constexpr int kPausedGap = 4;

// Each of the board's own texts keeps its drawn size at the usual desktop font and grows or
// shrinks in step with the desktop's.
QFont Scaled(QFont font, qreal desktopPoints) {
    font.setPointSizeF(font.pointSizeF() * desktopPoints / kUsualPoints);
    return font;
}

// `line`'s text in `drawn`, scaled to the desktop's font and, where it would then not fit, made
// smaller until it fits `room`.
QFont FittedLineFont(const QLabel* line, const QFont& drawn, qreal desktopPoints, QSize room) {
    return ShrinkToFit(Scaled(drawn, desktopPoints), [line, room](const QFont& font) {
        const QSize size = TextExtent(font, line->text());
        return size.width() <= room.width() && size.height() <= room.height();
    });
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

}  // namespace

BoardView::BoardView(QRect place, QWidget* parent) : QFrame(parent), scale_(TextScale()) {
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
    if (parent != nullptr) {
        parent->installEventFilter(this);
    }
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
    // Before anything asks for a tile's accessible face, which Qt then keeps for its lifetime.
    TileAccessible::Install();
    const QFont tileFont = ScaledToText(GameFont(14.25), scale_);
    for (int i = 0; i < Game::kCells; ++i) {
        auto* block = new TileButton(i, this);
        block->setObjectName(QStringLiteral("Block%1").arg(i));
        block->setGeometry(TwipRect(120 + 720 * (i % 4), 240 + 720 * (i / 4), 735, 735, scale_));
        block->setFont(tileFont);
        connect(block, &TileButton::tilePressed, this, &BoardView::tilePressed);
        block_[static_cast<std::size_t>(i)] = block;
    }
}

void BoardView::BuildPausedText() {
    lblPaused_ =
        MakePausedLine(this, {}, tr("Paused"), QStringLiteral("lblPaused"), GameFont(18, true));
    lblPausedHelp_ = MakePausedLine(this, {}, tr("Press F3 to resume"),
                                    QStringLiteral("lblPausedHelp"), GameFont(11));
    FitPausedText();
}

void BoardView::FitPausedText() {
    // Where the tiles were, so a paused window never looks broken: the heading just above the
    // middle and the help just below it, each across the board and within its half.
    const QRect board = rect();
    const int middle = board.height() / 2;
    const qreal points = DesktopPoints();
    const int gap = AtScale(kPausedGap);
    // Each line in one face that draws all of it, the game's own where it can.
    const QFont headingFace = WholeTextFace(GameFont(18, true), lblPaused_->text());
    const QFont helpFace = WholeTextFace(GameFont(11), lblPausedHelp_->text());
    const QFont heading =
        FittedLineFont(lblPaused_, headingFace, points, QSize(board.width(), middle));
    const QFont help = FittedLineFont(lblPausedHelp_, helpFace, points,
                                      QSize(board.width(), board.height() - middle - gap));
    const int headingHeight =
        std::max(AtScale(kPausedHeight), TextExtent(heading, lblPaused_->text()).height());
    const int helpHeight =
        std::max(AtScale(kPausedHelpHeight), TextExtent(help, lblPausedHelp_->text()).height());
    lblPaused_->setFont(heading);
    lblPaused_->setGeometry(0, middle - headingHeight, board.width(), headingHeight);
    lblPausedHelp_->setFont(help);
    lblPausedHelp_->setGeometry(0, middle + gap, board.width(), helpHeight);
}

int BoardView::AtScale(int pixels) const {
    return qRound(pixels * scale_);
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
    lblHint_->setFrameShape(QFrame::Box);
    lblHint_->setLineWidth(AtScale(1));
    lblHint_->setMargin(AtScale(3));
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
    ShowHint(game.HintOnShow(), game.BlankIndex());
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
    wordsHint_ = hint;
    wordsBlank_ = blank;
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
    // In the dialogs' font, scaled to the desktop's; made smaller where they would find no place
    // on the board or a word would not fit its line.
    const QFont font =
        ShrinkToFit(Scaled(DialogFont(), DesktopPoints()), [&](const QFont& tried) {
            label->setFont(tried);
            const QRect place = HintPlace(hint, blank);
            return !place.isEmpty() && label->minimumSizeHint().width() <= place.width();
        });
    label->setFont(font);
    const QRect place = HintPlace(hint, blank);
    label->setGeometry(place);
    label->setVisible(!place.isEmpty());
    label->raise();
}

QRect BoardView::HintPlace(const ShownHint& hint, int blank) {
    const QLabel* label = HintLabel();
    const int frameAndMargin = 2 * (label->frameWidth() + label->margin());
    const int natural = TextExtent(label->font(), label->text()).width() + frameAndMargin + 1;
    return PlaceHintText(
        rect(), block_[static_cast<std::size_t>(hint.cell)]->geometry(),
        block_[static_cast<std::size_t>(blank)]->geometry(), hint.toward, natural,
        [label](int width) { return label->heightForWidth(width); }, scale_);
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
    // The frame's style sheet keeps its own font from following the desktop's; its parent's does.
    if (watched == parentWidget() && event->type() == QEvent::FontChange) {
        FitToDesktopFont();
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == window()) {
            emit hintWordsDone();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void BoardView::FitToDesktopFont() {
    FitPausedText();
    if (wordsShowing_ != 0) {
        PlaceHintWords(wordsHint_, wordsBlank_);
    }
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
