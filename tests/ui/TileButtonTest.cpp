// The tiles' accessible "Press" in the real main window on the offscreen platform: every press
// moves, however quickly they follow one another, with no pressed look and no click; and to a
// screen reader a tile is still a push button in every other respect.
#include <QAccessible>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "FakeClock.h"
#include "MainFrm.h"
#include "SequenceRandom.h"
#include "TileAccessible.h"
#include "TileButton.h"
#include "TryWait.h"

using corvella::MainFrm;
using corvella::TileAccessible;
using corvella::TileButton;

namespace {

// Every new game of the window under test starts solved but for the blank's stale corner.
const QString kStart = QStringLiteral("1 2 3 4|5 6 7 8|9 10 11 12|13 14 15 _");

// Pressing cells 14 and 10 in turn from the start: the blank goes to 14, 10, 14, 10, 14, five
// moves, and each cell is pressed again 40 ms after its last press.
const QList<int> kQuickPresses = {14, 10, 14, 10, 14};
const QString kAfterQuickPresses = QStringLiteral("1 2 3 4|5 6 7 8|9 10 11 12|13 14 _ 15");
constexpr int kPressGapMs = 20;

// Counts what a tile shows and says of a press: paints while it looks pressed, and its
// pressed, released and clicked signals.
class PressWatch : public QObject {
  public:
    explicit PressWatch(QAbstractButton* tile)
        : pressed_(tile, &QAbstractButton::pressed),
          released_(tile, &QAbstractButton::released),
          clicked_(tile, &QAbstractButton::clicked) {
        tile->installEventFilter(this);
    }

    int PressedLooks() const { return pressedLooks_; }
    qsizetype Signals() const { return pressed_.size() + released_.size() + clicked_.size(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && static_cast<QAbstractButton*>(watched)->isDown()) {
            ++pressedLooks_;
        }
        return false;
    }

  private:
    QSignalSpy pressed_;
    QSignalSpy released_;
    QSignalSpy clicked_;
    int pressedLooks_ = 0;
};

// The states of an accessible object, every flag of them, to compare two objects' states whole.
QByteArray StateBits(QAccessibleInterface* object) {
    const QAccessible::State state = object->state();  // a plain set of flags, cleared at first
    return QByteArray(reinterpret_cast<const char*>(&state), sizeof(state)).toHex();
}

}  // namespace

class TileButtonTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void everyQuickPressMoves();
    void quickPressesShowNoPressedLookAndNoClick();
    void thePressMovesFromTheEventLoop();
    void aTilePressedTwiceBeforeItMovesMovesOnce();
    void aPressBeforeThePauseMovesNothingOnceItIsPaused();
    void aTileReadsAsAPushButton_data();
    void aTileReadsAsAPushButton();
    void theHintMarkGrowsWithALargerTile_data();
    void theHintMarkGrowsWithALargerTile();

  private:
    QWidget* Tile(int index) const;
    // The board as a screen reader reads it, by the tiles' names: four rows apart by '|', "_"
    // for the nameless blank.
    QString Grid() const;
    QString Moves() const;
    // The tile's accessible "Press", as a screen reader, voice control or switch access calls it.
    void AccessiblePress(int index);
    // Presses each of `cells` in turn, kPressGapMs apart, the event loop running in between.
    void PressQuickly(const QList<int>& cells);

    QTemporaryDir folder_;
    std::unique_ptr<MainFrm> window_;
};

void TileButtonTest::init() {
    // No game here is won, so the score file is never written.
    QVERIFY(folder_.isValid());
    window_ =
        std::make_unique<MainFrm>(folder_.filePath(QStringLiteral("Corvella.ini")).toStdString(),
                                  std::make_unique<corvella::testing::FakeClock>(),
                                  std::make_unique<corvella::testing::SequenceRandom>());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    TRY_COMPARE(QApplication::focusWidget(), window_->findChild<QWidget*>(QStringLiteral("Text1")));
    QCOMPARE(Grid(), kStart);
}

void TileButtonTest::cleanup() {
    window_.reset();
}

QWidget* TileButtonTest::Tile(int index) const {
    return window_->findChild<QWidget*>(QStringLiteral("Block%1").arg(index));
}

QString TileButtonTest::Grid() const {
    QString grid;
    for (int i = 0; i < 16; ++i) {
        const QString name =
            QAccessible::queryAccessibleInterface(Tile(i))->text(QAccessible::Name);
        const QLatin1String after(i == 15 ? "" : (i % 4 == 3 ? "|" : " "));
        grid += (name.isEmpty() ? QStringLiteral("_") : name) + after;
    }
    return grid;
}

QString TileButtonTest::Moves() const {
    return window_->findChild<QLabel*>(QStringLiteral("lblMoves"))->text();
}

void TileButtonTest::AccessiblePress(int index) {
    QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(Tile(index));
    QVERIFY(tile != nullptr && tile->actionInterface() != nullptr);
    tile->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void TileButtonTest::PressQuickly(const QList<int>& cells) {
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            QTest::qWait(kPressGapMs);
        }
        AccessiblePress(cells[i]);
    }
}

void TileButtonTest::everyQuickPressMoves() {
    PressQuickly(kQuickPresses);
    TRY_COMPARE(Moves(), QStringLiteral("Moves: 5"));
    QCOMPARE(Grid(), kAfterQuickPresses);
}

void TileButtonTest::quickPressesShowNoPressedLookAndNoClick() {
    auto* fourteen = qobject_cast<QAbstractButton*>(Tile(14));
    auto* ten = qobject_cast<QAbstractButton*>(Tile(10));
    const PressWatch watchFourteen(fourteen);
    const PressWatch watchTen(ten);
    PressQuickly(kQuickPresses);
    TRY_COMPARE(Moves(), QStringLiteral("Moves: 5"));
    // A button's own click would have announced itself at once with `pressed`.
    QCOMPARE(watchFourteen.Signals() + watchTen.Signals(), 0);
    QCOMPARE(watchFourteen.PressedLooks() + watchTen.PressedLooks(), 0);
    QVERIFY(!fourteen->isDown() && !ten->isDown());
    QVERIFY(!QAccessible::queryAccessibleInterface(fourteen)->state().pressed);
}

void TileButtonTest::thePressMovesFromTheEventLoop() {
    AccessiblePress(14);
    // The caller has its answer before the move: a winning move's message box must not hold it.
    QCOMPARE(Moves(), QStringLiteral("Moves: 0"));
    QCOMPARE(Grid(), kStart);
    TRY_COMPARE(Moves(), QStringLiteral("Moves: 1"));
    QCOMPARE(Grid(), QStringLiteral("1 2 3 4|5 6 7 8|9 10 11 12|13 14 _ 15"));
}

void TileButtonTest::aTilePressedTwiceBeforeItMovesMovesOnce() {
    // The second press finds the tile gone and its cell blank, as a second mouse press would.
    AccessiblePress(14);
    AccessiblePress(14);
    TRY_COMPARE(Moves(), QStringLiteral("Moves: 1"));
    AccessiblePress(13);  // a later press is handled after both
    TRY_COMPARE(Moves(), QStringLiteral("Moves: 2"));
    QCOMPARE(Grid(), QStringLiteral("1 2 3 4|5 6 7 8|9 10 11 12|13 _ 14 15"));
}

void TileButtonTest::aPressBeforeThePauseMovesNothingOnceItIsPaused() {
    AccessiblePress(14);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    AccessiblePress(11);
    TRY_COMPARE(Moves(), QStringLiteral("Moves: 1"));
    QCOMPARE(Grid(), QStringLiteral("1 2 3 4|5 6 7 8|9 10 11 _|13 14 15 12"));
}

void TileButtonTest::aTileReadsAsAPushButton_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("description");
    QTest::newRow("a tile in play") << "7" << true << true << QString();
    QTest::newRow("the hinted tile") << "12" << true << true << "Shortest solution: 2 more moves";
    QTest::newRow("a tile of a won game") << "15" << true << false << QString();
    QTest::newRow("the blank") << QString() << false << false << QString();
}

void TileButtonTest::aTileReadsAsAPushButton() {
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    QFETCH(QString, description);
    // A tile and a plain push button set up alike, side by side in one window.
    QWidget holder;
    TileAccessible::Install();
    auto* tile = new TileButton(0, &holder);
    auto* plain = new QPushButton(&holder);
    plain->setFocusPolicy(Qt::NoFocus);
    plain->setAutoDefault(false);
    for (QPushButton* button : {static_cast<QPushButton*>(tile), plain}) {
        button->setText(caption);
        button->setEnabled(enabled);
        button->setVisible(shown);
        button->setToolTip(description);
        button->setAccessibleDescription(description);
    }
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QAccessibleInterface* asTile = QAccessible::queryAccessibleInterface(tile);
    QAccessibleInterface* asPlain = QAccessible::queryAccessibleInterface(plain);
    QCOMPARE(asTile->role(), QAccessible::Button);
    QCOMPARE(asTile->role(), asPlain->role());
    for (const QAccessible::Text text :
         {QAccessible::Name, QAccessible::Description, QAccessible::Help, QAccessible::Accelerator,
          QAccessible::Value}) {
        QCOMPARE(asTile->text(text), asPlain->text(text));
    }
    QCOMPARE(asTile->text(QAccessible::Name), caption);
    QCOMPARE(asTile->text(QAccessible::Description), description);
    QCOMPARE(StateBits(asTile), StateBits(asPlain));
    QAccessibleActionInterface* tileActions = asTile->actionInterface();
    QAccessibleActionInterface* plainActions = asPlain->actionInterface();
    QVERIFY(tileActions != nullptr && plainActions != nullptr);
    QCOMPARE(tileActions->actionNames(), plainActions->actionNames());
    const QString press = QAccessibleActionInterface::pressAction();
    QCOMPARE(tileActions->actionNames().contains(press), shown && enabled);
    QCOMPARE(tileActions->keyBindingsForAction(press), plainActions->keyBindingsForAction(press));
    QCOMPARE(tileActions->localizedActionName(press), plainActions->localizedActionName(press));
    QCOMPARE(tileActions->localizedActionDescription(press),
             plainActions->localizedActionDescription(press));
    QCOMPARE(asTile->parent()->object(), &holder);
    QCOMPARE(asTile->rect(), asPlain->rect());  // both at the holder's corner
}

void TileButtonTest::theHintMarkGrowsWithALargerTile_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("frameWidth");
    // A tile as drawn at the usual desktop font, and one laid out twice as large.
    QTest::newRow("drawn size") << 49 << 4;
    QTest::newRow("twice the size") << 98 << 8;
}

void TileButtonTest::theHintMarkGrowsWithALargerTile() {
    QFETCH(int, side);
    QFETCH(int, frameWidth);
    TileButton tile(0);
    tile.resize(side, side);
    tile.SetHintMark(corvella::Direction::Up);
    const QImage drawn = tile.grab().toImage();
    const QColor mark(17, 17, 17);
    // The frame is as wide as the tile's size asks, and no wider, on the side away from the arrow.
    QCOMPARE(drawn.pixelColor(side / 3, side - frameWidth), mark);
    QVERIFY(drawn.pixelColor(side / 3, side - frameWidth - 2) != mark);
}

QTEST_MAIN(TileButtonTest)
#include "TileButtonTest.moc"
