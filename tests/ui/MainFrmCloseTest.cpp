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

#include "FakeClock.h"
#include "MainFrm.h"
#include "SaveFailedBox.h"
#include "SequenceRandom.h"
#include "frmHS.h"
#include "frmInputName.h"

using corvella::MainFrm;

class MainFrmCloseTest : public QObject {
    Q_OBJECT

  private slots:
    void closeDuringTheSaveWaitEndsTheGameOnceSaved();
    void closeDuringASaveThatFailsTellsItOnceAndEndsTheGame();

  private:
    // Presses the tile at `index` through the window, as a real press arrives.
    static void Press(MainFrm& window, int index);
};

void MainFrmCloseTest::Press(MainFrm& window, int index) {
    auto* tile = window.findChild<QWidget*>(QStringLiteral("Block%1").arg(index));
    const QPoint centre = tile->mapTo(&window, tile->rect().center());
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, centre);
}

void MainFrmCloseTest::closeDuringTheSaveWaitEndsTheGameOnceSaved() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Corvella.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 6; ++i) {
        file.write("250\r\n600\r\nNot me\r\n");
    }
    file.close();
    QProcess holder;
    holder.start(QStringLiteral("flock"), {QStringLiteral("-x"), path, QStringLiteral("-c"),
                                           QStringLiteral("echo held; exec cat")});
    QVERIFY2(holder.waitForReadyRead(10000), "the flock program did not take the lock");

    // Every new game of this window starts one move from solved: pressing 14 and then 15 wins.
    MainFrm window(path.toStdString(), std::make_unique<corvella::testing::FakeClock>(),
                   std::make_unique<corvella::testing::SequenceRandom>());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList seen;
    bool named = false;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << QStringLiteral("message: ") + box->text();
            box->accept();
        } else if (qobject_cast<corvella::frmInputName*>(modal) != nullptr) {
            named = true;
            QTest::keyClicks(modal->findChild<QLineEdit*>(), QStringLiteral("Ada"));
            QTest::keyClick(modal->findChild<QLineEdit*>(), Qt::Key_Return);
        } else if (qobject_cast<corvella::frmHS*>(modal) != nullptr) {
            seen << QStringLiteral("scores");
            modal->close();
        } else if (named && QApplication::overrideCursor() != nullptr && holder.isOpen()) {
            // The save waits: File > Exit, as a screen reader presses it; then the lock goes.
            window.findChild<QAction*>(QStringLiteral("mnuFileExit"))->trigger();
            seen << QStringLiteral("exit while waiting, window ") +
                        (window.isVisible() ? QStringLiteral("shown") : QStringLiteral("gone"));
            holder.closeWriteChannel();
            holder.close();
        }
    });
    answerer.start(10);
    Press(window, 14);
    Press(window, 15);
    answerer.stop();
    QCOMPARE(seen, (QStringList{QStringLiteral("message: You won!"),
                                QStringLiteral("exit while waiting, window shown")}));
    QVERIFY(!window.isVisible());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("2\r\n0\r\nAda\r\n"));
}

void MainFrmCloseTest::closeDuringASaveThatFailsTellsItOnceAndEndsTheGame() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Corvella.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray table = QByteArray("250\r\n600\r\nNot me\r\n").repeated(6);
    file.write(table);
    file.close();
    // The lock is kept until the test is over: the save gives up.
    QProcess holder;
    holder.start(QStringLiteral("flock"), {QStringLiteral("-x"), path, QStringLiteral("-c"),
                                           QStringLiteral("echo held; exec cat")});
    QVERIFY2(holder.waitForReadyRead(10000), "the flock program did not take the lock");

    MainFrm window(path.toStdString(), std::make_unique<corvella::testing::FakeClock>(),
                   std::make_unique<corvella::testing::SequenceRandom>());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList seen;
    bool named = false;
    bool exited = false;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* retry = qobject_cast<corvella::SaveFailedBox*>(modal)) {
            // Not wanted: answered Try Again, so a wrong offer would show as a second try.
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
            // The save waits: File > Exit, as a screen reader presses it.
            exited = true;
            window.findChild<QAction*>(QStringLiteral("mnuFileExit"))->trigger();
            seen << QStringLiteral("exit while waiting, window ") +
                        (window.isVisible() ? QStringLiteral("shown") : QStringLiteral("gone"));
        }
    });
    answerer.start(10);
    Press(window, 14);
    Press(window, 15);
    answerer.stop();
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(seen, (QStringList{QStringLiteral("message: You won!"),
                                QStringLiteral("exit while waiting, window shown"),
                                QStringLiteral("message: Could not save the high scores to \"") +
                                    path + QStringLiteral("\": the score file is in use")}));
    QVERIFY(!window.isVisible());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), table);
}

QTEST_MAIN(MainFrmCloseTest)
#include "MainFrmCloseTest.moc"
