// Drives the high-score window on the offscreen platform: what it shows, the keys that close it
// and the Clear button.
#include <QLabel>
#include <QMessageBox>
#include <QAccessible>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "ScoreFile.h"
#include "ScoreFileTestAccess.h"
#include "frmHS.h"

using corvella::frmHS;
using corvella::HSEntry;
using corvella::ScoreFile;
using corvella::ScoreTable;
using corvella::testing::ScoreFileTestAccess;

namespace {

// A table unlike the default one in every place, with markup in one name.
ScoreTable Sample() {
    ScoreTable table;
    table.Entry(1) = HSEntry{41, 65, "Ann"};
    table.Entry(2) = HSEntry{57, 3, "<b>x</b>"};
    table.Entry(3) = HSEntry{80, 3600, ""};
    table.Entry(4) = HSEntry{60, 59, "Di"};
    table.Entry(5) = HSEntry{90, 600, "Ed"};
    table.Entry(6) = HSEntry{100, 601, "  Flo  "};
    return table;
}

}  // namespace

class frmHSTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void showsEveryPlaceAndYourScores();
    void keysCloseTheWindow_data();
    void keysCloseTheWindow();
    void clearShowsTheReloadedTableInPlace_data();
    void clearShowsTheReloadedTableInPlace();
    void clearWaitingForAnotherCopyShowsTheBusyCursor();
    void clearWhileAnotherProgramHoldsTheFile_data();
    void clearWhileAnotherProgramHoldsTheFile();
    void keysDuringTheWaitAreIgnored();
    void namesWiderThanTheirPlaceEndInAnEllipsis_data();
    void namesWiderThanTheirPlaceEndInAnEllipsis();

  private:
    // Shows `table` in a fresh window and runs `act` on it once it is on screen; `act` is
    // expected to close it.
    void Show(const ScoreTable& table, const std::function<void(frmHS&)>& act);
    static QString Text(const frmHS& window, const QString& name);
    // Every place as "moves time name", entries 1 to 6, joined by "|".
    static QString Places(const frmHS& window);
    // The score file's path in the test's folder.
    QString FilePath() const { return folder_->filePath(QStringLiteral("Corvella.ini")); }

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<ScoreFile> file_;
    bool leftOpen_ = false;
};

void frmHSTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    file_ = std::make_unique<ScoreFile>(FilePath().toStdString());
}

void frmHSTest::cleanup() {
    file_.reset();
    folder_.reset();
}

void frmHSTest::Show(const ScoreTable& table, const std::function<void(frmHS&)>& act) {
    frmHS window(*file_, [] {
        return frmHS::YourScores{QStringLiteral("Moves: 12"), QStringLiteral("Time: 1:07")};
    });
    leftOpen_ = false;
    QTimer::singleShot(0, &window, [&] {
        if (QTest::qWaitForWindowExposed(&window)) {
            act(window);
        }
        leftOpen_ = window.isVisible();
        if (leftOpen_) {
            window.done(QDialog::Rejected);  // never leave the test waiting
        }
    });
    window.ShowScores(table);
}

QString frmHSTest::Text(const frmHS& window, const QString& name) {
    return window.findChild<QLabel*>(name)->text();
}

QString frmHSTest::Places(const frmHS& window) {
    QStringList places;
    for (int i = 0; i < 6; ++i) {
        places << Text(window, QStringLiteral("HSMoves%1").arg(i)) + " " +
                      Text(window, QStringLiteral("HSTime%1").arg(i)) + " " +
                      Text(window, QStringLiteral("HSNames%1").arg(i));
    }
    return places.join(QLatin1Char('|'));
}

void frmHSTest::showsEveryPlaceAndYourScores() {
    QString places;
    QString you;
    Qt::TextFormat nameFormat = Qt::RichText;
    Show(Sample(), [&](frmHS& window) {
        places = Places(window);
        you = Text(window, QStringLiteral("You0")) + "|" + Text(window, QStringLiteral("You1"));
        nameFormat = window.findChild<QLabel*>(QStringLiteral("HSNames1"))->textFormat();
        QTest::keyClick(&window, Qt::Key_Return);
    });
    QCOMPARE(places, QStringLiteral("41 1:05 Ann|57 0:03 <b>x</b>|80 60:00 |60 0:59 Di|90 10:00 "
                                    "Ed|100 10:01   Flo  "));
    QCOMPARE(nameFormat, Qt::PlainText);  // a name is never read as markup
    QCOMPARE(you, QStringLiteral("Moves: 12|Time: 1:07"));
}

void frmHSTest::keysCloseTheWindow_data() {
    QTest::addColumn<bool>("clickClearFirst");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << false << int(Qt::Key_Return);
    QTest::newRow("Esc") << false << int(Qt::Key_Escape);
    QTest::newRow("Enter after Clear") << true << int(Qt::Key_Return);
    QTest::newRow("Esc after Clear") << true << int(Qt::Key_Escape);
}

void frmHSTest::keysCloseTheWindow() {
    QFETCH(bool, clickClearFirst);
    QFETCH(int, key);
    bool clearHadFocus = false;
    Show(Sample(), [&](frmHS& window) {
        auto* clear = window.findChild<QPushButton*>(QStringLiteral("cmdClearHS"));
        if (clickClearFirst) {
            QTest::mouseClick(clear, Qt::LeftButton);
            clearHadFocus = QApplication::focusWidget() == clear;
        }
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, static_cast<Qt::Key>(key));
    });
    QVERIFY(!leftOpen_);
    QCOMPARE(clearHadFocus, clickClearFirst);
}

void frmHSTest::clearShowsTheReloadedTableInPlace_data() {
    QTest::addColumn<bool>("filePresent");
    QTest::newRow("file present") << true;
    QTest::newRow("no file") << false;
}

void frmHSTest::clearShowsTheReloadedTableInPlace() {
    QFETCH(bool, filePresent);
    if (filePresent) {
        QVERIFY(
            !ScoreFileTestAccess::UpdateScores(*file_, [](const ScoreTable&) { return Sample(); }));
    }
    QString before;
    QString after;
    bool openAfterClear = false;
    Show(Sample(), [&](frmHS& window) {
        before = Places(window);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdClearHS")),
                          Qt::LeftButton);
        openAfterClear = window.isVisible();
        after = Places(window);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    QVERIFY(openAfterClear);
    QVERIFY(before != after);
    QStringList defaults;
    for (int i = 0; i < 6; ++i) {
        defaults << QStringLiteral("250 10:00 Not me");
    }
    QCOMPARE(after, defaults.join(QLatin1Char('|')));
    QCOMPARE(QFile::exists(FilePath()), filePresent);
    if (filePresent) {
        QVERIFY(file_->LoadScores() == ScoreTable::Default());
    }
}

void frmHSTest::clearWaitingForAnotherCopyShowsTheBusyCursor() {
    QVERIFY(!ScoreFileTestAccess::UpdateScores(*file_, [](const ScoreTable&) { return Sample(); }));
    // Another copy of the game, holding the score file's lock until told to let go.
    int ready[2];
    int release[2];
    QVERIFY(pipe(ready) == 0 && pipe(release) == 0);
    const std::string path = FilePath().toStdString();
    const pid_t other = fork();
    if (other == 0) {
        char byte = 'L';
        const int fd = open(path.c_str(), O_RDONLY);
        if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(ready[1], &byte, 1) != 1) {
            _exit(1);
        }
        _exit(read(release[0], &byte, 1) == 1 ? 0 : 1);
    }
    char byte = 0;
    QVERIFY(other > 0 && read(ready[0], &byte, 1) == 1);
    // Runs whenever events are processed: the other copy lets go once the busy cursor shows. A
    // message box (the Clear failed) is closed, so a failure cannot leave the test waiting.
    std::optional<Qt::CursorShape> cursorWhileWaiting;
    QString error;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (QApplication::overrideCursor() != nullptr && !cursorWhileWaiting) {
            cursorWhileWaiting = QApplication::overrideCursor()->shape();
            (void)!write(release[1], &byte, 1);
        }
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            error = box->text();
            box->done(QMessageBox::Ok);
        }
    });
    watcher.start(0);
    QString after;
    bool restored = false;
    Show(Sample(), [&](frmHS& window) {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdClearHS")),
                          Qt::LeftButton);
        restored = QApplication::overrideCursor() == nullptr;
        after = Places(window);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    watcher.stop();
    (void)!write(release[1], &byte, 1);
    int status = 0;
    QCOMPARE(waitpid(other, &status, 0), other);
    for (const int fd : {ready[0], ready[1], release[0], release[1]}) {
        close(fd);
    }
    QCOMPARE(error, QString());
    QCOMPARE(cursorWhileWaiting, std::optional<Qt::CursorShape>(Qt::WaitCursor));
    QVERIFY(restored);
    QVERIFY(file_->LoadScores() == ScoreTable::Default());  // the Clear went through
    QVERIFY(after.startsWith(QStringLiteral("250 10:00 Not me")));
}

void frmHSTest::clearWhileAnotherProgramHoldsTheFile_data() {
    QTest::addColumn<bool>("pressedAgain");
    QTest::newRow("pressed once") << false;
    // As a screen reader or voice control presses it, which no busy cursor holds back.
    QTest::newRow("pressed again during the wait") << true;
}

void frmHSTest::clearWhileAnotherProgramHoldsTheFile() {
    QFETCH(bool, pressedAgain);
    QVERIFY(!ScoreFileTestAccess::UpdateScores(*file_, [](const ScoreTable&) { return Sample(); }));
    // Another program (not a copy of the game) holds the score file's lock throughout.
    QProcess holder;
    holder.start(QStringLiteral("flock"), {QStringLiteral("-x"), FilePath(), QStringLiteral("-c"),
                                           QStringLiteral("echo held; exec cat")});
    QVERIFY2(holder.waitForReadyRead(10000), "the flock program did not take the lock");
    QStringList messages;
    bool pressed = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            box->done(QMessageBox::Ok);
        } else if (pressedAgain && !pressed && QApplication::overrideCursor() != nullptr) {
            pressed = true;
            QAccessible::queryAccessibleInterface(modal->findChild<QPushButton*>(
                                                      QStringLiteral("cmdClearHS")))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        }
    });
    watcher.start(0);
    const ScoreTable held = file_->LoadScores();
    QString before;
    QString after;
    Show(held, [&](frmHS& window) {
        before = Places(window);
        // Returns once the wait is over; a second press made during it has clicked by then (its
        // click follows the press by a tenth of a second).
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdClearHS")),
                          Qt::LeftButton);
        after = Places(window);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    watcher.stop();
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(pressed, pressedAgain);
    QCOMPARE(messages, QStringList{QStringLiteral("Could not clear the high scores in \"") +
                                   FilePath() + QStringLiteral("\": the score file is in use")});
    QCOMPARE(after, before);
    QVERIFY(file_->LoadScores() == held);
}

void frmHSTest::keysDuringTheWaitAreIgnored() {
    QVERIFY(!ScoreFileTestAccess::UpdateScores(*file_, [](const ScoreTable&) { return Sample(); }));
    QProcess holder;
    holder.start(QStringLiteral("flock"), {QStringLiteral("-x"), FilePath(), QStringLiteral("-c"),
                                           QStringLiteral("echo held; exec cat")});
    QVERIFY2(holder.waitForReadyRead(10000), "the flock program did not take the lock");
    // Once the busy cursor shows: Esc, which would close the window, then the lock goes.
    bool escSent = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* modal = QApplication::activeModalWidget();
        if (!escSent && QApplication::overrideCursor() != nullptr && modal != nullptr) {
            escSent = true;
            QTest::keyClick(modal, Qt::Key_Escape);
            holder.closeWriteChannel();
        }
    });
    watcher.start(0);
    bool openAfterClear = false;
    QString after;
    Show(Sample(), [&](frmHS& window) {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdClearHS")),
                          Qt::LeftButton);
        openAfterClear = window.isVisible();
        after = Places(window);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    watcher.stop();
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(escSent);
    QVERIFY(openAfterClear);
    QVERIFY(after.startsWith(QStringLiteral("250 10:00 Not me")));  // the Clear went through
    QVERIFY(!leftOpen_);  // and Esc closes the window again once the wait is over
}

void frmHSTest::namesWiderThanTheirPlaceEndInAnEllipsis_data() {
    // Whether a name is cut depends on the fonts installed; the test asks the label's own font.
    // Eighteen W's are cut in any font, a single letter in none.
    QTest::addColumn<QString>("name");
    QTest::newRow("wide letters") << QString(18, QLatin1Char('W'));
    QTest::newRow("markup and spaces") << QStringLiteral("<b>WW</b>  WWWWWWWW");
    QTest::newRow("the prompt's name") << QStringLiteral("Made by: Vessimo");
    QTest::newRow("markup") << QStringLiteral("<i>x</i>");
    QTest::newRow("one letter") << QStringLiteral("x");
}

void frmHSTest::namesWiderThanTheirPlaceEndInAnEllipsis() {
    QFETCH(QString, name);
    ScoreTable table = Sample();
    table.Entry(5) = HSEntry{90, 600, name.toStdString()};
    QString shown;
    QString tip;
    QString description;
    int room = 0;
    int width = 0;
    bool cut = false;
    Show(table, [&](frmHS& window) {
        auto* label = window.findChild<QLabel*>(QStringLiteral("HSNames4"));
        shown = label->text();
        tip = label->toolTip();
        description = label->accessibleDescription();
        room = label->contentsRect().width();
        width = label->fontMetrics().horizontalAdvance(shown);
        cut = label->fontMetrics().horizontalAdvance(name) > room;
        QTest::keyClick(&window, Qt::Key_Return);
    });
    QVERIFY2(width <= room, qPrintable(shown));
    if (!cut) {
        QCOMPARE(shown, name);
        QCOMPARE(tip, QString());
        QCOMPARE(description, QString());
        return;
    }
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(name.startsWith(shown.chopped(1)));
    QCOMPARE(description, name);
    // The tooltip, as Qt shows it, reads the whole name as typed: markup as text, spaces kept.
    QTextDocument shownTip;
    shownTip.setHtml(tip);
    QCOMPARE(shownTip.toPlainText(), name);
}

QTEST_MAIN(frmHSTest)
#include "frmHSTest.moc"
