// Drives the real main window on the offscreen platform: presses, keys, menus, pause and a win.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "FakeClock.h"
#include "FixedSeedRandom.h"
#include "HintFinder.h"
#include "MainFrm.h"
#include "SequenceRandom.h"
#include "TextExtent.h"
#include "TileButton.h"
#include "TitleBars.h"
#include "TryWait.h"
#include "UntilStopped.h"
#include "frmHS.h"
#include "frmInputName.h"

using corvella::MainFrm;
using corvella::TextExtent;
using corvella::testing::FakeClock;
using corvella::testing::FixedSeedRandom;
using corvella::testing::SequenceRandom;
using corvella::testing::UntilStopped;

namespace {

// Every new game of the window under test starts solved but for the blank's stale corner:
//   1  2  3  4 |  5  6  7  8 |  9 10 11 12 | 13 14 15  _
const QString kStart = QStringLiteral("1 2 3 4|5 6 7 8|9 10 11 12|13 14 15 _");

const QString kNotRankedNotice = QStringLiteral("This game will not enter the high scores.");

// The hint search the window under test uses: the real one, or, for a search begun while `hold`
// is set, one that thinks until it is told to stop or `release` is set, and then finds nothing,
// or throws if `fail` is set, or until `hold` is cleared, and then answers as the real one does
// (told nothing within the search limit, it answers too). Either way it counts how its searches
// ended. The window searches ahead after every change of the board, so a test holds the search
// of a board by setting `hold` before the board comes.
struct HeldSearch {
    std::atomic<bool> hold{false};
    std::atomic<bool> release{false};
    std::atomic<bool> fail{false};
    std::atomic<int> started{0};
    std::atomic<int> answered{0};
    // Searches that ended with nothing because they were told to stop.
    std::atomic<int> stopped{0};
};

corvella::HintWay HoldOn(HeldSearch& held, const corvella::Board& board,
                         const std::stop_token& stop) {
    const bool stopped =
        UntilStopped(stop, [&held] { return held.release.load() || !held.hold.load(); });
    if (held.release && held.fail) {
        throw std::logic_error("the linked-in pattern tables do not match this solver");
    }
    if (stopped || held.release) {
        return {};
    }
    return corvella::HintFinder::FindWay(board, stop);
}

corvella::HintSearch SearchWith(std::shared_ptr<HeldSearch> held) {
    return [held](const corvella::Board& board, std::stop_token stop) -> corvella::HintWay {
        ++held->started;
        const corvella::HintWay hint =
            held->hold ? HoldOn(*held, board, stop) : corvella::HintFinder::FindWay(board, stop);
        if (!hint.empty()) {
            ++held->answered;
        } else if (stop.stop_requested()) {
            ++held->stopped;
        }
        return hint;
    };
}

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double Luminance(QColor colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of `image` have: a tile's face.
QColor MostCommonColour(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb most = 0;
    int mostCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor::fromRgba(most);
}

// How many pixels of `image` within `area` (in the image's own pixels) read at least 7 to 1
// against `face`.
int ReadingPixels(const QImage& image, QRect area, QColor face) {
    int reading = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            reading += Contrast(image.pixelColor(x, y), face) >= 7 ? 1 : 0;
        }
    }
    return reading;
}

// The share of `area`'s pixels that read at least 7 to 1 against `face`.
double ReadingShare(const QImage& image, QRect area, QColor face) {
    return double(ReadingPixels(image, area, face)) / double(area.width() * area.height());
}

// What keeps the mark on `hinted`, a tile rendered at `scale`, from reading without colour
// beside `plain`, an unmarked one: a frame at least two pixels thick all round it that reads at
// least 7 to 1 against its face and against a plain tile's, where a plain tile has none.
QStringList FrameFaults(const QImage& hinted, const QImage& plain, int scale) {
    const QColor face = MostCommonColour(hinted);
    const QColor plainFace = MostCommonColour(plain);
    const int width = hinted.width();
    const int height = hinted.height();
    const int band = 2 * scale;
    QStringList faults;
    for (const QRect edge : {QRect(0, 0, width, band), QRect(0, height - band, width, band),
                             QRect(0, 0, band, height), QRect(width - band, 0, band, height)}) {
        const double onFace = ReadingShare(hinted, edge, face);
        const double onPlain = ReadingShare(hinted, edge, plainFace);
        const double plainOnPlain = ReadingShare(plain, edge, plainFace);
        if (onFace < 0.95 || onPlain < 0.95 || plainOnPlain > 0.5) {
            faults << QStringLiteral(
                          "edge at %1,%2: %3 of the marked tile's pixels read on its "
                          "face, %4 on a plain one's, %5 of a plain tile's")
                          .arg(edge.x())
                          .arg(edge.y())
                          .arg(onFace)
                          .arg(onPlain)
                          .arg(plainOnPlain);
        }
    }
    return faults;
}

// The outer quarter of one side of a tile, about its middle, where an arrow toward that side
// lies, and the same stretch of the opposite side. The number, in the middle, lies in neither.
struct SideStretch {
    QString side;
    QRect stretch;
    QRect opposite;
};

QList<SideStretch> SideStretches(int width, int height) {
    const QRect left(0, height / 3, width / 4, height / 3);
    const QRect right(width - width / 4, height / 3, width / 4, height / 3);
    const QRect up(width / 3, 0, width / 3, height / 4);
    const QRect down(width / 3, height - height / 4, width / 3, height / 4);
    return {{QStringLiteral("left"), left, right},
            {QStringLiteral("right"), right, left},
            {QStringLiteral("up"), up, down},
            {QStringLiteral("down"), down, up}};
}

// How many more pixels of `hinted` read as its frame does (7 to 1 against its face) in a side's
// stretch than in the opposite one, where the frame alone has them.
int PixelsBeyondTheOppositeSide(const QImage& hinted, const SideStretch& side) {
    const QColor face = MostCommonColour(hinted);
    return ReadingPixels(hinted, side.stretch, face) - ReadingPixels(hinted, side.opposite, face);
}

// An arrow is at least a 4 by 4 block's worth of such pixels, at `scale`.
bool ShowsArrow(const QImage& hinted, const SideStretch& side, int scale) {
    return PixelsBeyondTheOppositeSide(hinted, side) >= 16 * scale * scale;
}

// What keeps `hinted`, a tile rendered at `scale`, from showing an arrow toward the blank on its
// left that reads as its frame does, and on no other side.
QStringList LeftArrowFaults(const QImage& hinted, int scale) {
    QStringList faults;
    for (const SideStretch& side : SideStretches(hinted.width(), hinted.height())) {
        if (ShowsArrow(hinted, side, scale) != (side.side == QLatin1String("left"))) {
            faults << QStringLiteral("%1: %2 pixels beyond the opposite side's")
                          .arg(side.side)
                          .arg(PixelsBeyondTheOppositeSide(hinted, side));
        }
    }
    return faults;
}

// The game dealt from seed 106 needs 64 moves:
//    4 11 14  9
//   15  8  3  1
//    5  2  7 13
//   12 10  6  _
const QString kSixtyFourMoves = QStringLiteral("4 11 14 9|15 8 3 1|5 2 7 13|12 10 6 _");
// The game dealt from seed 13 needs 60 moves, but its search takes only a few thousand nodes:
//   15 11 13 14
//    3  1  9  7
//   12  4  8 10
//    2  6  5  _
const QString kSixtyMoves = QStringLiteral("15 11 13 14|3 1 9 7|12 4 8 10|2 6 5 _");

// Records, in order, every tile that is marked as the hinted one while it is installed.
class HintedTiles final : public QObject {
  public:
    explicit HintedTiles(const QList<QWidget*>& tiles) {
        for (QWidget* tile : tiles) {
            tile->installEventFilter(this);
        }
    }
    QStringList marked;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "hint" &&
            watched->property("hint").toBool()) {
            marked << watched->objectName();
        }
        return false;
    }
};

}  // namespace

class MainFrmTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void movesByPressAndKey_data();
    void movesByPressAndKey();
    void shortcutsWorkWhileTheKeyCatcherHasFocus();
    void arrowsWorkRightAfterResume();
    void typedLettersChangeNothing();
    void pauseHidesEveryTileAndFreezesTheTime();
    void newGameFromPausedOrWonRuns_data();
    void newGameFromPausedOrWonRuns();
    void accessiblePressMovesNothingWhilePausedOrWon_data();
    void accessiblePressMovesNothingWhilePausedOrWon();
    void winningAccessiblePressAnswersBeforeTheWindowsOpen();
    void winShowsTheMessageOnceThenFreezes();
    void tilesNeverTakeTheFocus();
    void screenReaderNamesFollowTheBoard();
    void wonGamePromptsSavesThenShowsTheScores();
    void theClockRunsOnBehindYouWonAndIsRanked_data();
    void theClockRunsOnBehindYouWonAndIsRanked();
    void viewHighscoresShowsTheRunningGame();
    void hintHighlightsTheFirstTileOfAShortestSolution_data();
    void hintHighlightsTheFirstTileOfAShortestSolution();
    void hintIsOfferedOnlyWhileRunning();
    void moveDuringTheSearchCancelsTheHint();
    void hintedGameIsNotRanked();
    void everyWindowCarriesTheGameIcon();
    void hintMarkGoesWithTheNextMovePauseUndoOrNewGame_data();
    void hintMarkGoesWithTheNextMovePauseUndoOrNewGame();
    void hintTextCoversNeitherTileNorBlank_data();
    void hintTextCoversNeitherTileNorBlank();
    void hintMarkReadsWithoutColour_data();
    void hintMarkReadsWithoutColour();
    void aLongSearchShowsBusyAndStopsOnEscOrAMove_data();
    void aLongSearchShowsBusyAndStopsOnEscOrAMove();
    void aSearchThatFailsShowsNoHintAndPlayGoesOn();
    void firstHintOfAGameSaysOnceThatItWillNotRank();
    void hintWordsGoOnAPressAnywhereOrEsc_data();
    void hintWordsGoOnAPressAnywhereOrEsc();
    void helpMenuFollowsGame();
    void f1ListsEveryKey();
    void aboutNamesVersionAndLicence();
    void ctrlQEndsTheGame();
    void menuItemsAreNamedAsTheyRead();
    void pausedBoardSaysSoAndShowsNoNumber();
    void pausedLinesFollowTheDesktopFontWithinTheBoard_data();
    void pausedLinesFollowTheDesktopFontWithinTheBoard();
    void hintWordsFollowTheDesktopFontWithinTheBoard_data();
    void hintWordsFollowTheDesktopFontWithinTheBoard();
    void closingTheWindowStopsALongHintSearch();
    void newGameDuringALongHintSearchDropsIt();
    void arrowsMoveTilesAgainAfterAMenuCloses_data();
    void arrowsMoveTilesAgainAfterAMenuCloses();

  private:
    // Opens a fresh window under test whose games are dealt by `random`.
    void Open(std::unique_ptr<corvella::RandomSource> random);
    QWidget* Tile(int index) const;
    QString Grid() const;
    QString Label(const char* name) const;
    QAction* Action(const char* name) const;
    QWidget* KeyCatcher() const;
    void Press(int index, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
    // A press at a point in the main window's coordinates.
    void PressAt(QPoint inWindow, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {});
    // The tile's accessible "Press" action, as a screen reader, voice control or switch access
    // invokes it.
    void AccessiblePress(int index);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Plays "p12 kLeft ...": p presses a tile by its cell (r with the right button, m with the
    // middle one and Ctrl, a through its accessible action), k sends an arrow key by its name,
    // kCtrlZ undoes; F2, F3, F4 and Esc are those keys.
    void Play(const QString& inputs);
    // The side of the tile its painted hint arrow points to ("left", "right", "up" or "down"),
    // or "none" for a tile that bears no arrow.
    QString ArrowSide(int index) const;
    // Where `widget` lies in the main window's coordinates.
    QRect InWindow(const QWidget* widget) const;
    // The tile's description, as a screen reader gets it.
    QString Description(int index) const;
    // What shows on the board over a tile, other than the tiles themselves.
    QStringList Covering() const;
    // The hint's words are on the board (they are made with the first hint a window shows).
    bool HintWordsShown() const;
    // Opens the menu of the Alt key `menuKey` and shows the tooltip of its item `item`, as a
    // pointer resting on the item does; the tooltip's label, once it shows.
    const QLabel* MenuItemToolTip(Qt::Key menuKey, const char* item);
    // The text and the title of the next message box to open while `open` runs; closes it.
    QPair<QString, QString> MessageFrom(const std::function<void()>& open);
    // Wins the starting board and answers every window the win opens: "You won!" (after
    // `onMessage`), the name prompt (typing `name`) and the high-score window. Returns the
    // windows in the order they opened: "message", "name", "scores".
    QStringList Win(const std::function<void(QMessageBox*)>& onMessage = {},
                    const QString& name = QStringLiteral("Ada"));
    QString ScoreFilePath() const { return folder_.filePath(QStringLiteral("Corvella.ini")); }
    // Gives the desktop a font of `points` points, the usual one's family, while the game runs, as
    // a desktop theme does; true once the window has it.
    bool UseDesktopFont(qreal points);
    // The desktop's font sizes the board's texts are tried at: the usual one, 7 points larger,
    // and a very large 28 points, each named.
    void AddDesktopFontRows(const std::function<void(const char* name, qreal points)>& add);
    // Holds the hint search and presses F4: the search thinks until it is told to stop. True
    // once it has started, with no answer shown yet.
    bool StartLongSearch();

    FakeClock* clock_ = nullptr;
    std::shared_ptr<HeldSearch> held_;
    QTemporaryDir folder_;
    std::unique_ptr<MainFrm> window_;
    QByteArray fileWhenScoresShown_;
    QFont usualFont_;
};

void MainFrmTest::initTestCase() {
    usualFont_ = QApplication::font();
}

void MainFrmTest::init() {
    QVERIFY(folder_.isValid());
    QFile::remove(ScoreFilePath());
    held_ = std::make_shared<HeldSearch>();
    Open(std::make_unique<SequenceRandom>());
    QCOMPARE(Grid(), kStart);
}

void MainFrmTest::Open(std::unique_ptr<corvella::RandomSource> random) {
    window_.reset();
    auto clock = std::make_unique<FakeClock>();
    clock_ = clock.get();
    window_ = std::make_unique<MainFrm>(ScoreFilePath().toStdString(), std::move(clock),
                                        std::move(random), SearchWith(held_));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    TRY_COMPARE(QApplication::focusWidget(), KeyCatcher());
}

void MainFrmTest::cleanup() {
    window_.reset();
    QApplication::setPalette(QPalette());
    QApplication::setFont(usualFont_);
}

QWidget* MainFrmTest::Tile(int index) const {
    return window_->findChild<QWidget*>(QStringLiteral("Block%1").arg(index));
}

QString MainFrmTest::Grid() const {
    QStringList cells;
    for (int i = 0; i < 16; ++i) {
        auto* tile = qobject_cast<QPushButton*>(Tile(i));
        cells << (tile->isVisible() ? tile->text() : QStringLiteral("_"));
    }
    QStringList rows;
    for (int r = 0; r < 4; ++r) {
        rows << cells.mid(r * 4, 4).join(QLatin1Char(' '));
    }
    return rows.join(QLatin1Char('|'));
}

QString MainFrmTest::Label(const char* name) const {
    return window_->findChild<QLabel*>(QLatin1String(name))->text();
}

QAction* MainFrmTest::Action(const char* name) const {
    return window_->findChild<QAction*>(QLatin1String(name));
}

QWidget* MainFrmTest::KeyCatcher() const {
    return window_->findChild<QWidget*>(QStringLiteral("Text1"));
}

void MainFrmTest::Press(int index, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    PressAt(InWindow(Tile(index)).center(), button, modifiers);
}

void MainFrmTest::PressAt(QPoint inWindow, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers) {
    // Sent through the window, as a real press would arrive: a hidden or disabled tile never
    // gets it.
    QTest::mousePress(window_->windowHandle(), button, modifiers, inWindow);
    QTest::mouseRelease(window_->windowHandle(), button, modifiers, inWindow);
}

void MainFrmTest::AccessiblePress(int index) {
    QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(Tile(index));
    QVERIFY(tile != nullptr && tile->actionInterface() != nullptr);
    const QString press = QAccessibleActionInterface::pressAction();
    // Offered by every tile that a mouse press would reach; invoked here even where it is not
    // offered, as a client holding on to an old list of actions might.
    if (Tile(index)->isVisible() && Tile(index)->isEnabled()) {
        QVERIFY(tile->actionInterface()->actionNames().contains(press));
    }
    tile->actionInterface()->doAction(press);
    // The move follows from the event loop, as a mouse press's does.
    QCoreApplication::processEvents();
}

void MainFrmTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
    QTest::keyClick(target, key, modifiers);
}

void MainFrmTest::Play(const QString& inputs) {
    for (const QString& input : inputs.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int index = input.mid(1).toInt();
        if (input.startsWith(QLatin1Char('p'))) {
            Press(index);
        } else if (input.startsWith(QLatin1Char('r'))) {
            Press(index, Qt::RightButton);
        } else if (input.startsWith(QLatin1Char('m'))) {
            Press(index, Qt::MiddleButton, Qt::ControlModifier);
        } else if (input.startsWith(QLatin1Char('a'))) {
            AccessiblePress(index);
        } else if (input == QLatin1String("kLeft")) {
            Key(Qt::Key_Left);
        } else if (input == QLatin1String("kUp")) {
            Key(Qt::Key_Up);
        } else if (input == QLatin1String("kRight")) {
            Key(Qt::Key_Right);
        } else if (input == QLatin1String("kDown")) {
            Key(Qt::Key_Down);
        } else if (input == QLatin1String("kCtrlZ")) {
            Key(Qt::Key_Z, Qt::ControlModifier);
        } else if (input == QLatin1String("F2")) {
            Key(Qt::Key_F2);
        } else if (input == QLatin1String("F3")) {
            Key(Qt::Key_F3);
        } else if (input == QLatin1String("F4")) {
            Key(Qt::Key_F4);
        } else if (input == QLatin1String("Esc")) {
            Key(Qt::Key_Escape);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown input ") + input));
        }
    }
}

QString MainFrmTest::ArrowSide(int index) const {
    QWidget* tile = Tile(index);
    QImage image(tile->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    tile->render(&image);
    for (const SideStretch& side : SideStretches(image.width(), image.height())) {
        if (ShowsArrow(image, side, 1)) {
            return side.side;
        }
    }
    return QStringLiteral("none");
}

QRect MainFrmTest::InWindow(const QWidget* widget) const {
    return {widget->mapTo(window_.get(), QPoint(0, 0)), widget->size()};
}

QString MainFrmTest::Description(int index) const {
    return QAccessible::queryAccessibleInterface(Tile(index))->text(QAccessible::Description);
}

QStringList MainFrmTest::Covering() const {
    QStringList covering;
    auto* board = window_->findChild<QWidget*>(QStringLiteral("Frame1"));
    for (QWidget* child : board->findChildren<QWidget*>()) {
        if (!child->isVisible() || qobject_cast<corvella::TileButton*>(child)) {
            continue;
        }
        for (int i = 0; i < 16; ++i) {
            if (Tile(i)->isVisible() && child->geometry().intersects(Tile(i)->geometry())) {
                covering << child->objectName() + QStringLiteral(" over ") + Tile(i)->objectName();
            }
        }
    }
    return covering;
}

bool MainFrmTest::HintWordsShown() const {
    const auto* words = window_->findChild<QLabel*>(QStringLiteral("lblHint"));
    return words != nullptr && words->isVisible();
}

const QLabel* MainFrmTest::MenuItemToolTip(Qt::Key menuKey, const char* item) {
    Key(menuKey, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return nullptr;
    }
    const QPoint at = menu->actionGeometry(Action(item)).center();
    QHelpEvent rest(QEvent::ToolTip, at, menu->mapToGlobal(at));
    QApplication::sendEvent(menu, &rest);
    const auto shown = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible()) {
                return qobject_cast<const QLabel*>(widget);
            }
        }
        return static_cast<const QLabel*>(nullptr);
    };
    static_cast<void>(QTest::qWaitFor([&] { return shown() != nullptr; }));
    return shown();
}

QPair<QString, QString> MainFrmTest::MessageFrom(const std::function<void()>& open) {
    QPair<QString, QString> seen;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = {box->text(), box->windowTitle()};
            box->accept();
        }
    });
    answerer.start(10);
    open();
    answerer.stop();
    return seen;
}

QStringList MainFrmTest::Win(const std::function<void(QMessageBox*)>& onMessage,
                             const QString& name) {
    QStringList opened;
    QPointer<QWidget> last;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last) {
            return;
        }
        last = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            opened << QStringLiteral("message");
            if (onMessage) {
                onMessage(box);
            }
            box->accept();
        } else if (qobject_cast<corvella::frmInputName*>(modal)) {
            opened << QStringLiteral("name");
            QTest::keyClicks(modal->findChild<QLineEdit*>(), name);
            QTest::keyClick(modal->findChild<QLineEdit*>(), Qt::Key_Return);
        } else if (qobject_cast<corvella::frmHS*>(modal)) {
            opened << QStringLiteral("scores");
            QFile file(ScoreFilePath());
            fileWhenScoresShown_ = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            QTest::keyClick(modal, Qt::Key_Return);
        }
    });
    answerer.start(10);
    Press(14);
    Press(15);
    answerer.stop();
    // The offscreen platform does not hand activation back when a modal box closes; a desktop's
    // window manager does.
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) {
        opened << QStringLiteral("main window not active");
    }
    return opened;
}

bool MainFrmTest::UseDesktopFont(qreal points) {
    QFont font = usualFont_;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    return QTest::qWaitFor([&] { return window_->font().pointSizeF() == points; });
}

void MainFrmTest::AddDesktopFontRows(
    const std::function<void(const char* name, qreal points)>& add) {
    add("usual font", usualFont_.pointSizeF());
    add("7 points larger", usualFont_.pointSizeF() + 7);
    add("28 points", 28);
}

bool MainFrmTest::StartLongSearch() {
    held_->hold = true;
    Key(Qt::Key_F4);
    // No event has been handled since F4, so no answer can have been shown yet.
    if (!window_->CurrentGame().HintAsked() || window_->CurrentGame().HintUsed()) {
        return false;
    }
    return QTest::qWaitFor([this] { return held_->started == 1; });
}

void MainFrmTest::movesByPressAndKey_data() {
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("moves");

    QTest::newRow("left press slides a row") << "p12"
                                             << "1 2 3 4|5 6 7 8|9 10 11 12|_ 13 14 15"
                                             << "Moves: 1";
    QTest::newRow("right press moves like a left one") << "r3"
                                                       << "1 2 3 _|5 6 7 4|9 10 11 8|13 14 15 12"
                                                       << "Moves: 1";
    QTest::newRow("middle press with Ctrl moves") << "m12"
                                                  << "1 2 3 4|5 6 7 8|9 10 11 12|_ 13 14 15"
                                                  << "Moves: 1";
    QTest::newRow("tile out of line does nothing") << "p5 p0 p10" << kStart << "Moves: 0";
    QTest::newRow("hidden blank takes no press") << "p15" << kStart << "Moves: 0";
    QTest::newRow("right arrow") << "kRight"
                                 << "1 2 3 4|5 6 7 8|9 10 11 12|13 14 _ 15"
                                 << "Moves: 1";
    QTest::newRow("down arrow") << "kDown"
                                << "1 2 3 4|5 6 7 8|9 10 11 _|13 14 15 12"
                                << "Moves: 1";
    QTest::newRow("left and up at the edge do nothing") << "kLeft kUp" << kStart << "Moves: 0";
    QTest::newRow("arrows after a press") << "p12 kLeft kUp"
                                          << "1 2 3 4|5 6 7 8|9 10 11 12|13 _ 14 15"
                                          << "Moves: 2";
    QTest::newRow("ctrl z undoes") << "p12 kCtrlZ" << kStart << "Moves: 0";
    QTest::newRow("accessible press slides a row") << "a12"
                                                   << "1 2 3 4|5 6 7 8|9 10 11 12|_ 13 14 15"
                                                   << "Moves: 1";
    QTest::newRow("accessible press slides a column") << "a3"
                                                      << "1 2 3 _|5 6 7 4|9 10 11 8|13 14 15 12"
                                                      << "Moves: 1";
    QTest::newRow("accessible press out of line does nothing")
        << "a5 a0 a10" << kStart << "Moves: 0";
    QTest::newRow("hidden blank takes no accessible press") << "a15" << kStart << "Moves: 0";
    QTest::newRow("accessible presses count and undo as mouse presses")
        << "a12 p13 a14 kCtrlZ"
        << "1 2 3 4|5 6 7 8|9 10 11 12|13 _ 14 15"
        << "Moves: 2";
}

void MainFrmTest::movesByPressAndKey() {
    QFETCH(QString, inputs);
    QFETCH(QString, grid);
    QFETCH(QString, moves);
    Play(inputs);
    QCOMPARE(Grid(), grid);
    QCOMPARE(Label("lblMoves"), moves);
    QCOMPARE(QApplication::focusWidget(), KeyCatcher());
}

void MainFrmTest::shortcutsWorkWhileTheKeyCatcherHasFocus() {
    Press(12);
    QCOMPARE(QApplication::focusWidget(), KeyCatcher());
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Label("lblMoves"), QStringLiteral("Moves: 0"));
    QCOMPARE(Grid(), kStart);

    Key(Qt::Key_F3);
    QCOMPARE(Action("mnuGamePause")->text(), QStringLiteral("&Resume"));
    QCOMPARE(Grid(), QStringLiteral("_ _ _ _|_ _ _ _|_ _ _ _|_ _ _ _"));
    Key(Qt::Key_F3);
    QCOMPARE(Action("mnuGamePause")->text(), QStringLiteral("&Pause"));

    Press(3);
    Key(Qt::Key_F2);
    QCOMPARE(Grid(), kStart);
    QCOMPARE(Label("lblMoves"), QStringLiteral("Moves: 0"));
}

void MainFrmTest::arrowsWorkRightAfterResume() {
    Key(Qt::Key_F3);
    Key(Qt::Key_Right);  // ignored while paused
    Key(Qt::Key_F3);
    QCOMPARE(QApplication::focusWidget(), KeyCatcher());
    Key(Qt::Key_Right);
    QCOMPARE(Grid(), QStringLiteral("1 2 3 4|5 6 7 8|9 10 11 12|13 14 _ 15"));
    QCOMPARE(Label("lblMoves"), QStringLiteral("Moves: 1"));
}

void MainFrmTest::typedLettersChangeNothing() {
    QTest::keyClicks(KeyCatcher(), QStringLiteral("hello 12"));
    QCOMPARE(Grid(), kStart);
    QCOMPARE(Label("lblMoves"), QStringLiteral("Moves: 0"));
    for (QLabel* label : window_->findChildren<QLabel*>()) {
        QVERIFY(!label->text().contains(QLatin1String("hello")));
    }
}

void MainFrmTest::pauseHidesEveryTileAndFreezesTheTime() {
    clock_->Advance(std::chrono::seconds(12));
    TRY_COMPARE(Label("lblTime"), QStringLiteral("Time: 0:12"));
    Key(Qt::Key_F3);
    for (int i = 0; i < 16; ++i) {
        QVERIFY(!Tile(i)->isVisible());
    }
    clock_->Advance(std::chrono::minutes(5));
    QCOMPARE(Label("lblTime"), QStringLiteral("Time: 0:12"));
    Key(Qt::Key_F3);
    clock_->Advance(std::chrono::seconds(3));
    // Ticks after the resume count from 0:12: the five paused minutes never show up.
    TRY_COMPARE(Label("lblTime"), QStringLiteral("Time: 0:15"));
    QCOMPARE(Grid(), kStart);
}

void MainFrmTest::newGameFromPausedOrWonRuns_data() {
    QTest::addColumn<bool>("won");
    QTest::newRow("from paused") << false;
    QTest::newRow("from won") << true;
}

void MainFrmTest::newGameFromPausedOrWonRuns() {
    QFETCH(bool, won);
    Press(12);
    clock_->Advance(std::chrono::seconds(30));
    TRY_COMPARE(Label("lblTime"), QStringLiteral("Time: 0:30"));
    if (won) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Win().value(0), QStringLiteral("message"));
    } else {
        Key(Qt::Key_F3);
    }
    Key(Qt::Key_F2);
    QCOMPARE(Grid(), kStart);
    QCOMPARE(Label("lblMoves"), QStringLiteral("Moves: 0"));
    QCOMPARE(Label("lblTime"), QStringLiteral("Time: 0:00"));
    QCOMPARE(Action("mnuGamePause")->text(), QStringLiteral("&Pause"));
    QVERIFY(Action("mnuGamePause")->isEnabled());
    QVERIFY(Action("mnuGameUndo")->isEnabled());
    TRY_COMPARE(QApplication::focusWidget(), KeyCatcher());
    Key(Qt::Key_Right);
    QCOMPARE(Label("lblMoves"), QStringLiteral("Moves: 1"));
}

void MainFrmTest::accessiblePressMovesNothingWhilePausedOrWon_data() {
    QTest::addColumn<bool>("won");
    QTest::newRow("paused") << false;
    QTest::newRow("won") << true;
}

void MainFrmTest::accessiblePressMovesNothingWhilePausedOrWon() {
    QFETCH(bool, won);
    if (won) {
        QCOMPARE(Win().value(0), QStringLiteral("message"));
    } else {
        Key(Qt::Key_F3);
    }
    const QString moves = Label("lblMoves");
    // Each of these would be a move on the board as it stands (solved, the blank at 15).
    Play(QStringLiteral("a14 a11 a12 a3"));
    if (!won) {
        Key(Qt::Key_F3);
    }
    QCOMPARE(Grid(), kStart);
    QCOMPARE(Label("lblMoves"), moves);
}

void MainFrmTest::winningAccessiblePressAnswersBeforeTheWindowsOpen() {
    // A screen reader waits for the action's answer; the windows a win opens run until the
    // player closes them, so they must come after the answer, not inside the action.
    Press(14);  // tile 15 back into the corner now wins
    bool acting = false;
    QStringList opened;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened << (acting ? QStringLiteral("during the action") : dialog->windowTitle());
            dialog->done(QDialog::Accepted);
        }
    });
    answerer.start(10);
    acting = true;
    QAccessible::queryAccessibleInterface(Tile(15))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    acting = false;
    TRY_COMPARE(opened.value(0), QStringLiteral("Game Over"));
    TRY_COMPARE(opened.size(), 3);  // then the name prompt and the high scores
    QCOMPARE(Label("lblMoves"), QStringLiteral("Moves: 2"));
}

void MainFrmTest::winShowsTheMessageOnceThenFreezes() {
    QString gridBehind;
    QString movesBehind;
    const QStringList opened = Win([&](QMessageBox* box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Game Over"));
        QCOMPARE(box->text(), QStringLiteral("You won!"));
        QCOMPARE(box->buttons().size(), 1);
        // Room for the title beside a window manager's buttons and in Qt's own on Wayland.
        QCOMPARE(corvella::testing::TitleMisfits(box), QStringList());
        gridBehind = Grid();
        movesBehind = Label("lblMoves");
    });
    QCOMPARE(opened.count(QStringLiteral("message")), 1);
    QCOMPARE(gridBehind, kStart);
    QCOMPARE(movesBehind, QStringLiteral("Moves: 2"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    for (int i = 0; i < 15; ++i) {
        QVERIFY(Tile(i)->isVisible());
        QVERIFY(!Tile(i)->isEnabled());
    }
    QVERIFY(!Action("mnuGamePause")->isEnabled());
    QVERIFY(!Action("mnuGameUndo")->isEnabled());
    const QString time = Label("lblTime");
    clock_->Advance(std::chrono::seconds(20));
    Press(14);
    Key(Qt::Key_Right);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_F3);
    QCOMPARE(Label("lblTime"), time);
    QCOMPARE(Label("lblMoves"), QStringLiteral("Moves: 2"));
    QCOMPARE(Grid(), kStart);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void MainFrmTest::tilesNeverTakeTheFocus() {
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()) == nullptr);
    }
    Press(12);
    QCOMPARE(QApplication::focusWidget(), KeyCatcher());
}

void MainFrmTest::screenReaderNamesFollowTheBoard() {
    const auto name = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    Press(12);
    for (int i = 0; i < 16; ++i) {
        const QString expected = i == 12 ? QString() : qobject_cast<QPushButton*>(Tile(i))->text();
        QCOMPARE(name(Tile(i)), expected);
    }
    QCOMPARE(name(Tile(15)), QStringLiteral("15"));
    Key(Qt::Key_F3);
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(name(Tile(i)), QString());
    }
    Key(Qt::Key_F3);
    QCOMPARE(name(window_->findChild<QLabel*>(QStringLiteral("lblMoves"))),
             QStringLiteral("Moves: 1"));
    QVERIFY(!name(KeyCatcher()).isEmpty());
}

void MainFrmTest::wonGamePromptsSavesThenShowsTheScores() {
    clock_->Advance(std::chrono::seconds(75));
    TRY_COMPARE(Label("lblTime"), QStringLiteral("Time: 1:15"));
    const QStringList opened = Win({}, QStringLiteral("  Ada  "));
    QCOMPARE(opened, (QStringList{"message", "name", "scores"}));
    // Two moves in 1:15 take first place in both halves; the name is saved trimmed.
    QByteArray expected =
        "2\r\n75\r\nAda\r\n250\r\n600\r\nNot me\r\n250\r\n600\r\nNot me\r\n"
        "2\r\n75\r\nAda\r\n250\r\n600\r\nNot me\r\n250\r\n600\r\nNot me\r\n";
    QCOMPARE(fileWhenScoresShown_, expected);
}

void MainFrmTest::theClockRunsOnBehindYouWonAndIsRanked_data() {
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("behind");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("file");
    const QByteArray fresh = "250\r\n600\r\nNot me\r\n";
    QTest::newRow("a minute and a half")
        << 75 << 20 << "Time: 1:35"
        << "2\r\n95\r\nAda\r\n" + fresh + fresh + "2\r\n95\r\nAda\r\n" + fresh + fresh;
    // The whole minutes keep counting past the hour, and the ranking takes the time as shown.
    QTest::newRow("past the hour")
        << 3655 << 10 << "Time: 61:05"
        << "2\r\n3665\r\nAda\r\n" + fresh + fresh + fresh + fresh + fresh;
}

void MainFrmTest::theClockRunsOnBehindYouWonAndIsRanked() {
    QFETCH(int, played);
    QFETCH(int, behind);
    QFETCH(QString, shown);
    QFETCH(QByteArray, file);
    clock_->Advance(std::chrono::seconds(played));
    TRY_VERIFY(Label("lblTime") != QStringLiteral("Time: 0:00"));
    QString timeBehind;
    const QStringList opened = Win([&](QMessageBox*) {
        clock_->Advance(std::chrono::seconds(behind));
        TRY_COMPARE(Label("lblTime"), shown);
        timeBehind = Label("lblTime");
    });
    QCOMPARE(opened.value(0), QStringLiteral("message"));
    QCOMPARE(timeBehind, shown);
    QCOMPARE(fileWhenScoresShown_, file);
    QCOMPARE(Label("lblTime"), shown);
}

void MainFrmTest::viewHighscoresShowsTheRunningGame() {
    Press(12);
    clock_->Advance(std::chrono::seconds(42));
    TRY_COMPARE(Label("lblTime"), QStringLiteral("Time: 0:42"));
    QString you;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(qobject_cast<corvella::frmHS*>(modal));
        for (QLabel* label : modal->findChildren<QLabel*>()) {
            you += label->text() + QLatin1Char('|');
        }
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    Action("mnuFileViewHS")->trigger();
    QVERIFY(you.contains(QLatin1String("|Moves: 1|")));
    QVERIFY(you.contains(QLatin1String("|Time: 0:42|")));
    QVERIFY(!QFile::exists(ScoreFilePath()));
}

void MainFrmTest::hintHighlightsTheFirstTileOfAShortestSolution_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("tip");
    // From "_ 13 14 15" in the bottom row, 13 slides back first; three moves in all.
    QTest::newRow("row") << "p12" << 13 << "Perfect play: 3 moves to go";
    // From "3 _" at the top right with 4, 8 and 12 pushed down a row: 4 goes up first.
    QTest::newRow("column") << "p3" << 7 << "Perfect play: 3 moves to go";
    QTest::newRow("one to go") << "p14" << 15 << "Perfect play: 1 move to go";
}

void MainFrmTest::hintHighlightsTheFirstTileOfAShortestSolution() {
    QFETCH(QString, setup);
    QFETCH(int, cell);
    QFETCH(QString, tip);
    Press(setup.mid(1).toInt());
    const QString grid = Grid();
    const QString moves = Label("lblMoves");
    Key(Qt::Key_F4);
    TRY_VERIFY(Tile(cell)->property("hint").toBool());
    QCOMPARE(Tile(cell)->toolTip(), tip);
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(Tile(i)->property("hint").toBool(), i == cell);
    }
    QCOMPARE(Grid(), grid);  // a hint moves nothing and counts nothing
    QCOMPARE(Label("lblMoves"), moves);
    QCOMPARE(Description(cell), tip);
    // The text shows on the board, not only when hovered, for a few seconds.
    auto* text = window_->findChild<QLabel*>(QStringLiteral("lblHint"));
    QVERIFY(text->isVisible());
    QVERIFY2(text->text().startsWith(tip), qPrintable(text->text()));
    auto* wordsTimer = window_->findChild<QTimer*>(QStringLiteral("hintWordsTimer"));
    QVERIFY(wordsTimer->isActive());
    QVERIFY(wordsTimer->interval() >= 3000 && wordsTimer->interval() <= 10000);
    wordsTimer->start(0);  // run out now
    TRY_VERIFY(!text->isVisible());
    // The mark and the moves to go stay, however long the player thinks.
    clock_->Advance(std::chrono::minutes(10));
    TRY_COMPARE(Label("lblTime"), QStringLiteral("Time: 10:00"));
    QVERIFY(Tile(cell)->property("hint").toBool());
    QCOMPARE(Tile(cell)->toolTip(), tip);
    QCOMPARE(Description(cell), tip);
    // F4 brings the words back while the mark shows.
    Key(Qt::Key_F4);
    QVERIFY(text->isVisible());
    QVERIFY(text->text().startsWith(tip));
}

void MainFrmTest::hintIsOfferedOnlyWhileRunning() {
    QVERIFY(Action("mnuGameHint")->isEnabled());
    QVERIFY(!Action("mnuGameHint")->statusTip().isEmpty());
    const QString tip = Action("mnuGameHint")->toolTip();
    QVERIFY(!tip.contains(QLatin1Char('\n')));
    Key(Qt::Key_F3);
    QVERIFY(!Action("mnuGameHint")->isEnabled());
    Key(Qt::Key_F3);
    QVERIFY(Action("mnuGameHint")->isEnabled());
    Press(12);
    Key(Qt::Key_F4);
    TRY_VERIFY(Tile(13)->property("hint").toBool());
    Key(Qt::Key_F3);  // a pause takes the hint away with the board
    QVERIFY(!Tile(13)->property("hint").toBool());
    Key(Qt::Key_F3);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Win();
    QVERIFY(!Action("mnuGameHint")->isEnabled());
    // Its tooltip, as the Game menu shows it and Qt lays it out in the tooltip font, sits on
    // one line on the screen: Qt wraps a tooltip only where it would be wider than its screen.
    const QLabel* shown = MenuItemToolTip(Qt::Key_G, "mnuGameHint");
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->text(), tip);
    QVERIFY2(shown->height() <= shown->heightForWidth(QWIDGETSIZE_MAX) + 1,
             qPrintable(QStringLiteral("%1 pixels high").arg(shown->height())));
    QVERIFY(shown->screen()->geometry().contains(shown->geometry()));
}

void MainFrmTest::moveDuringTheSearchCancelsTheHint() {
    QList<QWidget*> tiles;
    for (int i = 0; i < 16; ++i) {
        tiles << Tile(i);
    }
    const HintedTiles hinted(tiles);
    held_->hold = true;  // the next board's search thinks until it is told to stop
    Press(12);
    TRY_COMPARE(held_->started.load(), 1);  // searched ahead, as every board is
    Key(Qt::Key_F4);
    Key(Qt::Key_F4);  // asking again while it thinks adds nothing: F4 waits on that search
    QCOMPARE(held_->started.load(), 1);
    Key(Qt::Key_Left);  // a move before the answer arrives
    // The move tells the search to stop, and withdraws the request: nothing is marked.
    TRY_COMPARE(held_->stopped.load(), 1);
    QVERIFY(!window_->CurrentGame().HintAsked());
    QVERIFY(!window_->CurrentGame().HintUsed());
    for (int i = 0; i < 16; ++i) {
        QVERIFY(!Tile(i)->property("hint").toBool());
    }
    // The next request answers for the new board, whose search goes on once no longer held.
    // Whatever the first search sent arrives stale and is dropped: only the new answer shows.
    held_->hold = false;
    Key(Qt::Key_F4);
    TRY_VERIFY(Tile(14)->property("hint").toBool());
    QCOMPARE(hinted.marked, QStringList{QStringLiteral("Block14")});
    QCOMPARE(Tile(14)->toolTip(), QStringLiteral("Perfect play: 2 moves to go"));
    Key(Qt::Key_Left);  // a move takes a shown hint away at once
    QVERIFY(!Tile(14)->property("hint").toBool());
}

void MainFrmTest::hintedGameIsNotRanked() {
    Press(14);
    Key(Qt::Key_F4);
    TRY_VERIFY(Tile(15)->property("hint").toBool());
    QStringList messages;
    QCOMPARE(Win([&messages](QMessageBox* box) { messages << box->text(); }),
             (QStringList{"message", "message", "scores"}));
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0], QStringLiteral("You won!"));
    QVERIFY2(messages[1].contains(QStringLiteral("hint")), qPrintable(messages[1]));
    QVERIFY(!QFile::exists(ScoreFilePath()));
    // The next game is unaided again and ranks.
    Key(Qt::Key_F2);
    QCOMPARE(Win(), (QStringList{"message", "name", "scores"}));
    QVERIFY(QFile::exists(ScoreFilePath()));
}

void MainFrmTest::everyWindowCarriesTheGameIcon() {
    const QIcon icon = window_->windowIcon();
    QVERIFY(!icon.isNull());
    for (const int size : {16, 32, 48, 64}) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
    }
    // Made without a parent, so no icon can come from the main window.
    corvella::frmInputName name;
    const corvella::ScoreFile file(ScoreFilePath().toStdString());
    corvella::frmHS scores(file, {});
    QCOMPARE(name.windowIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(scores.windowIcon().cacheKey(), icon.cacheKey());
}

void MainFrmTest::hintMarkGoesWithTheNextMovePauseUndoOrNewGame_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<bool>("wordsStay");
    // The hint: 13 (cell 13) slides left into the blank at cell 12.
    QTest::newRow("arrow key that moves") << "kLeft" << false << false;
    QTest::newRow("press that moves") << "p14" << false << false;
    QTest::newRow("undo") << "kCtrlZ" << false << false;
    QTest::newRow("pause") << "F3" << false << false;
    QTest::newRow("new game") << "F2" << false << false;
    QTest::newRow("arrow key that moves nothing") << "kRight" << true << true;
    QTest::newRow("press out of line") << "p5" << true << false;
    QTest::newRow("Esc") << "Esc" << true << false;
    QTest::newRow("asking again") << "F4" << true << true;
}

void MainFrmTest::hintMarkGoesWithTheNextMovePauseUndoOrNewGame() {
    QFETCH(QString, step);
    QFETCH(bool, stays);
    QFETCH(bool, wordsStay);
    Press(12);
    Key(Qt::Key_F4);
    TRY_COMPARE(ArrowSide(13), QStringLiteral("left"));
    auto* text = window_->findChild<QLabel*>(QStringLiteral("lblHint"));
    QVERIFY(text->isVisible());
    Play(step);
    for (int i = 0; i < 16; ++i) {
        const bool marked = stays && i == 13;
        QCOMPARE(ArrowSide(i) != QLatin1String("none"), marked);
        QCOMPARE(Tile(i)->property("hint").toBool(), marked);
    }
    QCOMPARE(text->isVisible(), wordsStay);
    QCOMPARE(window_->CurrentGame().HintOnShow().has_value(), stays);
    if (stays) {
        QCOMPARE(window_->CurrentGame().HintOnShow()->cell, 13);
    }
    QCOMPARE(Tile(13)->toolTip().isEmpty(), !stays);
}

void MainFrmTest::hintTextCoversNeitherTileNorBlank_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("blank");
    QTest::addColumn<QString>("toward");
    //  1  2  3  4
    //  5  6  7  8
    //  9 10 11 12
    //  _ 13 14 15    13 slides left
    QTest::newRow("tile right of the blank") << "p12" << 13 << 12 << "left";
    //  1  2  3  _
    //  5  6  7  4
    //  9 10 11  8
    // 13 14 15 12    4 slides up
    QTest::newRow("tile below the blank") << "p3" << 7 << 3 << "up";
    //  1  2  3  4
    //  5  6  7  8
    //  9 10 15 11
    // 13 14 12  _    12 slides right
    QTest::newRow("tile left of the blank") << "p11 p10 p14 p15" << 14 << 15 << "right";
    //  1  2  3  4
    //  5  6  7  8
    //  9 10 12 15
    // 13 14 11  _    15 slides down
    QTest::newRow("tile above the blank") << "p14 p10 p11 p15" << 11 << 15 << "down";
    // Nothing below the corner tile: the words go beside the tile and the blank, and only the
    // blank keeps them from the wider room above the tile.
    //  1  2  3  4
    //  5  6  7  8
    //  9 10 11  _
    // 13 14 15 12    12 slides up
    QTest::newRow("corner tile below the blank") << "p11" << 15 << 11 << "up";
}

void MainFrmTest::hintTextCoversNeitherTileNorBlank() {
    QFETCH(QString, setup);
    QFETCH(int, cell);
    QFETCH(int, blank);
    QFETCH(QString, toward);
    Play(setup);
    QCOMPARE(window_->CurrentGame().BlankIndex(), blank);
    Key(Qt::Key_F4);
    TRY_VERIFY(window_->CurrentGame().HintOnShow().has_value());
    QCOMPARE(window_->CurrentGame().HintOnShow()->cell, cell);
    QCOMPARE(ArrowSide(cell), toward);
    auto* text = window_->findChild<QLabel*>(QStringLiteral("lblHint"));
    QVERIFY(text->isVisible());
    QVERIFY(text->text().startsWith(QStringLiteral("Perfect play: ")));
    const QRect place = InWindow(text);
    QVERIFY2(!place.intersects(InWindow(Tile(cell))), qPrintable(text->text()));
    QVERIFY(!place.intersects(InWindow(Tile(blank))));
    QVERIFY(window_->rect().contains(place));
    QVERIFY(InWindow(window_->centralWidget()).contains(place));
    // Tall enough for every line it holds at the width it was given.
    QVERIFY(place.height() >= text->heightForWidth(place.width()));
}

void MainFrmTest::hintMarkReadsWithoutColour_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("scale");
    QTest::newRow("light palette, 1x") << false << 1;
    QTest::newRow("light palette, 2x") << false << 2;
    QTest::newRow("dark palette, 1x") << true << 1;
    QTest::newRow("dark palette, 2x") << true << 2;
}

void MainFrmTest::hintMarkReadsWithoutColour() {
    QFETCH(bool, dark);
    QFETCH(int, scale);
    if (dark) {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(40, 40, 40));
        palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
        palette.setColor(QPalette::Button, QColor(55, 55, 55));
        palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        palette.setColor(QPalette::Base, QColor(30, 30, 30));
        palette.setColor(QPalette::Text, QColor(230, 230, 230));
        QApplication::setPalette(palette);
    }
    Press(12);
    Key(Qt::Key_F4);
    TRY_COMPARE(ArrowSide(13), QStringLiteral("left"));
    const auto render = [scale](QWidget* tile) {
        QImage image(tile->size() * scale, QImage::Format_ARGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        tile->render(&image);
        return image;
    };
    const QImage hinted = render(Tile(13));
    const QImage plain = render(Tile(14));
    const QStringList faults = FrameFaults(hinted, plain, scale) + LeftArrowFaults(hinted, scale);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The words beside it read light on dark in either palette.
    auto* text = window_->findChild<QLabel*>(QStringLiteral("lblHint"));
    QVERIFY(Contrast(text->palette().color(QPalette::WindowText),
                     text->palette().color(QPalette::Window)) >= 7);
}

void MainFrmTest::aLongSearchShowsBusyAndStopsOnEscOrAMove_data() {
    QTest::addColumn<QString>("stop");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("a move") << "kLeft";
    QTest::newRow("pause and resume") << "F3 F3";
}

void MainFrmTest::aLongSearchShowsBusyAndStopsOnEscOrAMove() {
    QFETCH(QString, stop);
    auto* board = window_->findChild<QWidget*>(QStringLiteral("Frame1"));
    held_->hold = true;
    Press(12);
    Key(Qt::Key_F4);
    TRY_COMPARE(board->cursor().shape(), Qt::BusyCursor);
    QVERIFY(window_->CurrentGame().HintAsked());
    const int started = held_->started;
    Play(stop);
    if (stop == QLatin1String("Esc")) {
        QCOMPARE(Grid(), QStringLiteral("1 2 3 4|5 6 7 8|9 10 11 12|_ 13 14 15"));
    }
    QVERIFY(!board->testAttribute(Qt::WA_SetCursor));
    QVERIFY(!window_->CurrentGame().HintAsked());
    if (stop == QLatin1String("Esc")) {
        // The board stays, and so does its search, ahead of the next F4.
        QCOMPARE(held_->started.load(), started);
        QCOMPARE(held_->stopped.load(), 0);
    } else {
        TRY_COMPARE(held_->stopped.load(), 1);
    }
    QVERIFY(!window_->CurrentGame().HintOnShow());
    QVERIFY(!window_->CurrentGame().HintUsed());
    // Hint works again at once, for the board as it is now.
    held_->hold = false;
    Key(Qt::Key_F4);
    TRY_VERIFY(window_->CurrentGame().HintOnShow().has_value());
    QVERIFY(!board->testAttribute(Qt::WA_SetCursor));
}

void MainFrmTest::aSearchThatFailsShowsNoHintAndPlayGoesOn() {
    auto* board = window_->findChild<QWidget*>(QStringLiteral("Frame1"));
    held_->hold = true;
    held_->fail = true;
    Press(12);
    Key(Qt::Key_F4);
    TRY_COMPARE(board->cursor().shape(), Qt::BusyCursor);
    held_->release = true;  // the search throws, as one whose solver cannot be readied would
    TRY_VERIFY(!board->testAttribute(Qt::WA_SetCursor));
    QVERIFY(!window_->CurrentGame().HintAsked());
    QVERIFY(!window_->CurrentGame().HintOnShow());
    QVERIFY(!window_->CurrentGame().HintUsed());
    QVERIFY(!HintWordsShown());
    // The next board's hint is looked for as usual.
    held_->hold = false;
    Key(Qt::Key_Left);
    QCOMPARE(Grid(), QStringLiteral("1 2 3 4|5 6 7 8|9 10 11 12|13 _ 14 15"));
    Key(Qt::Key_F4);
    TRY_VERIFY(window_->CurrentGame().HintOnShow().has_value());
    QCOMPARE(window_->CurrentGame().HintOnShow()->cell, 14);
}

void MainFrmTest::firstHintOfAGameSaysOnceThatItWillNotRank() {
    Press(12);
    Key(Qt::Key_F4);
    TRY_VERIFY(HintWordsShown());
    auto* text = window_->findChild<QLabel*>(QStringLiteral("lblHint"));
    QCOMPARE(text->text(), "Perfect play: 3 moves to go\n" + kNotRankedNotice);
    Key(Qt::Key_Left);
    QVERIFY(!text->isVisible());
    Key(Qt::Key_F4);
    TRY_VERIFY(text->isVisible());
    QCOMPARE(text->text(), QStringLiteral("Perfect play: 2 moves to go"));  // said once a game
    Key(Qt::Key_F2);
    Press(12);
    Key(Qt::Key_F4);
    TRY_VERIFY(text->isVisible());
    QVERIFY(text->text().endsWith(kNotRankedNotice));
}

void MainFrmTest::hintWordsGoOnAPressAnywhereOrEsc_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("movesNothing");
    QTest::newRow("Esc") << "Esc" << true;
    QTest::newRow("press on the green frame") << "Frame1" << true;
    QTest::newRow("press on the moves label") << "lblMoves" << true;
    QTest::newRow("press on a tile out of line") << "Block5" << true;
    QTest::newRow("right press on the time label") << "lblTime" << true;
    // Whatever lies under the words takes the press as usual: a tile in line with the blank
    // would move, and the mark would go with that move.
    QTest::newRow("press on the words") << "lblHint" << false;
}

void MainFrmTest::hintWordsGoOnAPressAnywhereOrEsc() {
    QFETCH(QString, where);
    QFETCH(bool, movesNothing);
    // Six moves from the goal, so that no press below can win:
    //   _  2  3  4
    //   1  6  7  8
    //   5 10 11 12
    //   9 13 14 15
    Play(QStringLiteral("p12 p0"));
    Key(Qt::Key_F4);
    TRY_VERIFY(HintWordsShown());
    auto* text = window_->findChild<QLabel*>(QStringLiteral("lblHint"));
    const int cell = window_->CurrentGame().HintOnShow()->cell;
    const QString description = Description(cell);
    QVERIFY(!description.isEmpty());
    QVERIFY(!Covering().isEmpty());  // the words hide part of the board
    const QString moves = Label("lblMoves");
    if (where == QLatin1String("Esc")) {
        Key(Qt::Key_Escape);
    } else {
        auto* widget = window_->findChild<QWidget*>(where);
        // The green frame's top left corner lies outside every tile.
        const QPoint point = where == QLatin1String("Frame1")
                                 ? InWindow(widget).topLeft() + QPoint(2, 2)
                                 : InWindow(widget).center();
        PressAt(point, where == QLatin1String("lblTime") ? Qt::RightButton : Qt::LeftButton);
    }
    QVERIFY(!text->isVisible());
    QCOMPARE(Covering(), QStringList());
    if (movesNothing) {
        // The mark and the moves to go stay.
        QCOMPARE(Label("lblMoves"), moves);
        QVERIFY(ArrowSide(cell) != QLatin1String("none"));
        QCOMPARE(Description(cell), description);
    }
    // The keys still reach the board.
    QCOMPARE(QApplication::focusWidget(), KeyCatcher());
}

void MainFrmTest::helpMenuFollowsGame() {
    QStringList menus;
    for (QAction* menu : window_->menuBar()->actions()) {
        menus << menu->text();
    }
    QCOMPARE(menus, (QStringList{"&File", "&Game", "&Help"}));
    QStringList items;
    for (QAction* item : window_->findChild<QMenu*>(QStringLiteral("mnuHelp"))->actions()) {
        items << item->text();
    }
    QCOMPARE(items, (QStringList{"&Keyboard Shortcuts", "&About Corvella"}));
    QCOMPARE(Action("mnuHelpKeys")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(Action("mnuFileExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MainFrmTest::f1ListsEveryKey() {
    const auto [text, title] = MessageFrom([this] { Key(Qt::Key_F1); });
    QCOMPARE(title, QStringLiteral("Keyboard Shortcuts"));
    for (const char* key : {"Arrow keys", "F1", "F2", "F3", "F4", "Esc", "Ctrl+Z", "Ctrl+Q",
                            "Alt+F", "Alt+G", "Alt+H"}) {
        QVERIFY2(text.contains(QLatin1String(key)), key);
    }
}

void MainFrmTest::aboutNamesVersionAndLicence() {
    const auto [text, title] = MessageFrom([this] { Action("mnuHelpAbout")->trigger(); });
    QCOMPARE(title, QStringLiteral("About Corvella"));
    QVERIFY(text.startsWith(QStringLiteral("Corvella " CORVELLA_VERSION "\n")));
    QVERIFY(text.contains(QStringLiteral("sliding-tile puzzle")));
    QVERIFY(text.contains(QStringLiteral("MIT License")));
}

void MainFrmTest::ctrlQEndsTheGame() {
    QVERIFY(window_->isVisible());
    Key(Qt::Key_Q, Qt::ControlModifier);
    TRY_VERIFY(!window_->isVisible());
}

void MainFrmTest::menuItemsAreNamedAsTheyRead() {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window_->menuBar());
    QCOMPARE(bar->childCount(), 3);
    for (QMenu* menu : window_->menuBar()->findChildren<QMenu*>()) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(list->childCount(), actions.size());
        for (int i = 0; i < actions.size(); ++i) {
            const QString expected = QString(actions[i]->text()).remove(QLatin1Char('&'));
            QCOMPARE(list->child(i)->text(QAccessible::Name), expected);
        }
    }
}

void MainFrmTest::pausedBoardSaysSoAndShowsNoNumber() {
    auto* paused = window_->findChild<QLabel*>(QStringLiteral("lblPaused"));
    auto* help = window_->findChild<QLabel*>(QStringLiteral("lblPausedHelp"));
    QVERIFY(!paused->isVisible());
    QVERIFY(!help->isVisible());
    Key(Qt::Key_F3);
    QVERIFY(paused->isVisible());
    QVERIFY(help->isVisible());
    QCOMPARE(paused->text(), QStringLiteral("Paused"));
    QCOMPARE(help->text(), QStringLiteral("Press F3 to resume"));
    // On the green frame where the tiles were.
    auto* board = window_->findChild<QWidget*>(QStringLiteral("Frame1"));
    QVERIFY(InWindow(board).contains(InWindow(paused)));
    QVERIFY(InWindow(board).contains(InWindow(help)));
    // No tile is left to see or for a screen reader to name: the two lines are all that shows.
    QList<QWidget*> showing;
    for (QWidget* child : board->findChildren<QWidget*>()) {
        if (child->isVisible()) {
            showing << child;
        }
    }
    QCOMPARE(showing, (QList<QWidget*>{paused, help}));
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(QAccessible::queryAccessibleInterface(Tile(i))->text(QAccessible::Name),
                 QString());
    }
    Key(Qt::Key_F3);
    QVERIFY(!paused->isVisible());
    QVERIFY(!help->isVisible());
    QCOMPARE(Grid(), kStart);
}

void MainFrmTest::pausedLinesFollowTheDesktopFontWithinTheBoard_data() {
    QTest::addColumn<qreal>("desktopPoints");
    AddDesktopFontRows([](const char* name, qreal points) { QTest::newRow(name) << points; });
}

void MainFrmTest::pausedLinesFollowTheDesktopFontWithinTheBoard() {
    QFETCH(qreal, desktopPoints);
    auto* board = window_->findChild<QWidget*>(QStringLiteral("Frame1"));
    auto* paused = window_->findChild<QLabel*>(QStringLiteral("lblPaused"));
    auto* help = window_->findChild<QLabel*>(QStringLiteral("lblPausedHelp"));
    QVERIFY(UseDesktopFont(desktopPoints));
    Key(Qt::Key_F3);
    QVERIFY(paused->isVisible());
    // Their size at the usual desktop font, the board's look as drawn.
    const QList<QPair<QLabel*, qreal>> lines = {{paused, 18.0}, {help, 11.0}};
    for (const auto& [line, drawn] : lines) {
        const QString name = line->objectName();
        if (desktopPoints == usualFont_.pointSizeF()) {
            QCOMPARE(line->font().pointSizeF(), drawn);
        } else {
            QVERIFY2(line->font().pointSizeF() > drawn, qPrintable(name));
        }
        // The whole text inside its label, and the label inside the board.
        const QSize text = TextExtent(line->font(), line->text());
        QVERIFY2(text.width() <= line->width() && text.height() <= line->height(),
                 qPrintable(name));
        QVERIFY2(InWindow(board).contains(InWindow(line)), qPrintable(name));
    }
    QVERIFY(paused->font().bold());
    QVERIFY(!paused->geometry().intersects(help->geometry()));
    // Back at the usual font, the board looks as drawn again.
    QVERIFY(UseDesktopFont(usualFont_.pointSizeF()));
    TRY_COMPARE(paused->font().pointSizeF(), 18.0);
    QCOMPARE(help->font().pointSizeF(), 11.0);
}

void MainFrmTest::hintWordsFollowTheDesktopFontWithinTheBoard_data() {
    QTest::addColumn<qreal>("desktopPoints");
    QTest::addColumn<QString>("setup");
    AddDesktopFontRows([](const char* name, qreal points) {
        //  1  2  3  4
        //  5  6  7  8
        //  9 10 11 12
        //  _ 13 14 15    13 slides left, with three rows of room above it
        QTest::addRow("%s, hint at the foot", name) << points << "p12";
        //  1  2  3  4
        //  5  6  7  8
        //  9  _ 10 12
        // 13 14 11 15    10 slides left, with two rows of room above it and one below
        QTest::addRow("%s, hint in the middle", name) << points << "p14 p10 p9";
    });
}

void MainFrmTest::hintWordsFollowTheDesktopFontWithinTheBoard() {
    QFETCH(qreal, desktopPoints);
    QFETCH(QString, setup);
    auto* board = window_->findChild<QWidget*>(QStringLiteral("Frame1"));
    QVERIFY(UseDesktopFont(desktopPoints));
    Play(setup);
    Key(Qt::Key_F4);
    TRY_VERIFY(HintWordsShown());
    auto* text = window_->findChild<QLabel*>(QStringLiteral("lblHint"));
    // The longest words a hint has, those of a game's first one.
    QVERIFY(text->text().endsWith(kNotRankedNotice));
    // Their size at the usual desktop font, as drawn.
    const qreal drawn = 8.0;
    if (desktopPoints == usualFont_.pointSizeF()) {
        QCOMPARE(text->font().pointSizeF(), drawn);
    } else {
        QVERIFY(text->font().pointSizeF() > drawn);
    }
    // Inside the board, beside the hinted tile and the blank, every word within the width the
    // words were given and every line within their height.
    const QRect place = InWindow(text);
    QVERIFY(InWindow(board).contains(place));
    QVERIFY(!place.intersects(InWindow(Tile(window_->CurrentGame().HintOnShow()->cell))));
    QVERIFY(!place.intersects(InWindow(Tile(window_->CurrentGame().BlankIndex()))));
    QVERIFY(text->minimumSizeHint().width() <= place.width());
    QVERIFY(text->heightForWidth(place.width()) <= place.height());
    // Back at the usual font while they show, they are as drawn again.
    QVERIFY(UseDesktopFont(usualFont_.pointSizeF()));
    TRY_COMPARE(text->font().pointSizeF(), drawn);
    QVERIFY(text->isVisible());
}

void MainFrmTest::closingTheWindowStopsALongHintSearch() {
    held_->hold = true;
    Open(std::make_unique<FixedSeedRandom>(std::vector<std::uint32_t>{106}));
    QCOMPARE(Grid(), kSixtyFourMoves);
    QVERIFY(StartLongSearch());
    window_.reset();
    // The window waits for its search as it goes; the search ended because it was told to stop,
    // not because it had found the answer.
    QCOMPARE(held_->stopped.load(), 1);
    QCOMPARE(held_->answered.load(), 0);
}

void MainFrmTest::newGameDuringALongHintSearchDropsIt() {
    held_->hold = true;
    Open(std::make_unique<FixedSeedRandom>(std::vector<std::uint32_t>{106, 13}));
    QCOMPARE(Grid(), kSixtyFourMoves);
    QVERIFY(StartLongSearch());
    Key(Qt::Key_F2);
    QCOMPARE(Label("lblMoves"), QStringLiteral("Moves: 0"));
    QCOMPARE(Grid(), kSixtyMoves);
    // Told to stop, the old search gives up rather than solving on; whatever it sent must not
    // mark the new game as helped.
    TRY_COMPARE(held_->stopped.load(), 1);
    QCOMPARE(held_->answered.load(), 0);
    QCoreApplication::sendPostedEvents();
    QVERIFY(!window_->CurrentGame().HintUsed());
    // The new game gets hints of its own, from the real search.
    held_->hold = false;
    Key(Qt::Key_F4);
    TRY_VERIFY_WITH_TIMEOUT(window_->CurrentGame().HintUsed(), 20000);
    QCOMPARE(held_->answered.load(), 1);
}

void MainFrmTest::arrowsMoveTilesAgainAfterAMenuCloses_data() {
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<QString>("walk");
    QTest::addColumn<QString>("closed");
    QTest::newRow("Alt+G") << int(Qt::Key_G) << QString() << "mnuGame";
    QTest::newRow("Alt+F") << int(Qt::Key_F) << QString() << "mnuFile";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << QString() << "mnuHelp";
    // Right walks from the open Game menu to the Help menu, which stays open in its place.
    QTest::newRow("Alt+G, Right") << int(Qt::Key_G) << "Right"
                                  << "mnuHelp";
}

void MainFrmTest::arrowsMoveTilesAgainAfterAMenuCloses() {
    QFETCH(int, menuKey);
    QFETCH(QString, walk);
    QFETCH(QString, closed);
    Key(Qt::Key(menuKey), Qt::AltModifier);
    QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    if (!walk.isEmpty()) {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        QCoreApplication::sendPostedEvents();
        QVERIFY(QApplication::activePopupWidget());
    }
    QWidget* menu = QApplication::activePopupWidget();
    QCOMPARE(menu->objectName(), closed);
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    // What the window queued as the menu closed has run, as it has before a player's next key.
    // (Events are not processed further: the offscreen platform would deactivate the window
    // here, which a desktop does not.)
    QCoreApplication::sendPostedEvents();
    Key(Qt::Key_Right);
    QCOMPARE(Grid(), QStringLiteral("1 2 3 4|5 6 7 8|9 10 11 12|13 14 _ 15"));
}

QTEST_MAIN(MainFrmTest)
#include "MainFrmTest.moc"
