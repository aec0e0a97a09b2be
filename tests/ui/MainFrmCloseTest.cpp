// The main window asked to close while a won game's save waits for a score file that another
// program (flock) keeps locked: the close waits for the save, which goes through, and then ends
// the game without the high-score window that would have followed; where the lock is kept past
// the wait, the failure is told once, with no offer to try again, and the game ends.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "FakeClock.h"
#include "MainFrm.h"
#include "SaveFailedBox.h"
#include "SequenceRandom.h"
#include "frmHS.h"
#include "frmInputName.h"

using corvella::MainFrm;

namespace {

const QByteArray kTable = QByteArray("250\r\n600\r\nNot me\r\n").repeated(6);

}  // namespace

class MainFrmCloseTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void closeDuringTheSaveWaitEndsTheGameOnceSaved();
    void closeDuringASaveThatFailsTellsItOnceAndEndsTheGame();

  private:
    // Presses the tile at `index` through the window, as a real press arrives.
    static void Press(MainFrm& window, int index);
    // Wins a game in a fresh window on path_, answering every window: a message as "message:
    // TEXT", a failed save's choice as "retry" (answered Try Again), the name prompt with "Ada",
    // the high-score window as "scores". Once the save waits, File > Exit, as a screen reader
    // presses it, recorded with whether the window still shows; then `onExit` runs. What was
    // seen, and whether the window showed at the end.
    QStringList WinAndExitDuringTheSave(const std::function<void()>& onExit, bool& shownAtTheEnd);

    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
    // Holds the lock on path_ until its input is closed.
    std::unique_ptr<QProcess> holder_;
};

void MainFrmCloseTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    path_ = folder_->filePath(QStringLiteral("Corvella.ini"));
    QFile file(path_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(kTable), kTable.size());
    file.close();
    holder_ = std::make_unique<QProcess>();
    holder_->start(QStringLiteral("flock"), {QStringLiteral("-x"), path_, QStringLiteral("-c"),
                                             QStringLiteral("echo held; exec cat")});
    QVERIFY2(holder_->waitForReadyRead(10000), "the flock program did not take the lock");
}

void MainFrmCloseTest::cleanup() {
    holder_.reset();
    folder_.reset();
}

void MainFrmCloseTest::Press(MainFrm& window, int index) {
    auto* tile = window.findChild<QWidget*>(QStringLiteral("Block%1").arg(index));
    const QPoint centre = tile->mapTo(&window, tile->rect().center());
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, centre);
}

QStringList MainFrmCloseTest::WinAndExitDuringTheSave(const std::function<void()>& onExit,
                                                      bool& shownAtTheEnd) {
    // Every new game of this window starts one move from solved: pressing 14 and then 15 wins.
    MainFrm window(path_.toStdString(), std::make_unique<corvella::testing::FakeClock>(),
                   std::make_unique<corvella::testing::SequenceRandom>());
    window.show();
    QStringList seen;
    if (!QTest::qWaitForWindowExposed(&window)) {
        return {QStringLiteral("the window did not show")};
    }
    bool named = false;
    bool exited = false;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* retry = qobject_cast<corvella::SaveFailedBox*>(modal)) {
            seen << QStringLiteral("retry");
            QTest::keyClick(retry, Qt::Key_Return);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << QStringLiteral("message: ") + box->text();
            box->accept();
        } else if (qobject_cast<corvella::frmInputName*>(modal) != nullptr) {
            named = true;
            QTest::keyClicks(modal->findChild<QLineEdit*>(), QStringLiteral("Ada"));
            QTest::keyClick(modal->findChild<QLineEdit*>(), Qt::Key_Return);
        } else if (qobject_cast<corvella::frmHS*>(modal) != nullptr) {
            seen << QStringLiteral("scores");
            modal->close();
        } else if (named && !exited && QApplication::overrideCursor() != nullptr) {
            exited = true;
            window.findChild<QAction*>(QStringLiteral("mnuFileExit"))->trigger();
            seen << QStringLiteral("exit while waiting, window ") +
                        (window.isVisible() ? QStringLiteral("shown") : QStringLiteral("gone"));
            onExit();
        }
    });
    answerer.start(10);
    Press(window, 14);
    Press(window, 15);
    answerer.stop();
    shownAtTheEnd = window.isVisible();
    return seen;
}

void MainFrmCloseTest::closeDuringTheSaveWaitEndsTheGameOnceSaved() {
    // The lock goes once the exit is asked.
    bool shown = true;
    const QStringList seen = WinAndExitDuringTheSave(
        [this] {
            holder_->closeWriteChannel();
            holder_->close();
        },
        shown);
    QCOMPARE(seen, (QStringList{QStringLiteral("message: You won!"),
                                QStringLiteral("exit while waiting, window shown")}));
    QVERIFY(!shown);
    QFile file(path_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("2\r\n0\r\nAda\r\n"));
}

void MainFrmCloseTest::closeDuringASaveThatFailsTellsItOnceAndEndsTheGame() {
    // The lock is kept past the save's wait: the save gives up. A Try Again offered would show as
    // "retry" and a second wait.
    bool shown = true;
    const QStringList seen = WinAndExitDuringTheSave([] {}, shown);
    holder_->closeWriteChannel();
    QVERIFY(holder_->waitForFinished(10000));
    QCOMPARE(seen, (QStringList{QStringLiteral("message: You won!"),
                                QStringLiteral("exit while waiting, window shown"),
                                QStringLiteral("message: Could not save the high scores to \"") +
                                    path_ + QStringLiteral("\": the score file is in use")}));
    QVERIFY(!shown);
    QFile file(path_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kTable);
}

QTEST_MAIN(MainFrmCloseTest)
#include "MainFrmCloseTest.moc"
