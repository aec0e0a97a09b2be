// The ranking at the end of a won game, through the real windows on the offscreen platform: the
// name prompt, the messages, a failed save's choice to try again, the high-score window and the
// score file behind them, with another copy of the game saving, clearing or holding the file
// meanwhile, and a full disk.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

#include <sched.h>
#include <functional>
#include <variant>

#include "SaveFailedBox.h"
#include "ScoreFile.h"
#include "ScoreFileTestAccess.h"
#include "TableOf.h"
#include "WinRanking.h"
#include "frmHS.h"
#include "frmInputName.h"

using corvella::HSEntry;
using corvella::ScoreFile;
using corvella::ScoreTable;
using corvella::testing::Ladder;
using corvella::testing::ScoreFileTestAccess;
using corvella::testing::TableOf;

Q_DECLARE_METATYPE(corvella::ScoreTable)

namespace {

const HSEntry kDefault{250, 600, "Not me"};
const QString kDefaultPlace = QStringLiteral("250 10:00 Not me");

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString Text(const QWidget* window, const QString& name) {
    return window->findChild<QLabel*>(name)->text();
}

// Every place the high-score window shows, as "moves time name", entries 1 to 6, joined by "|".
QString Places(const QWidget* window) {
    QStringList places;
    for (int i = 0; i < 6; ++i) {
        places << Text(window, QStringLiteral("HSMoves%1").arg(i)) + " " +
                      Text(window, QStringLiteral("HSTime%1").arg(i)) + " " +
                      Text(window, QStringLiteral("HSNames%1").arg(i));
    }
    return places.join(QLatin1Char('|'));
}

// Ladder() once a game of 30 moves and 20 seconds by Vessimo went in first in both halves, and
// the places the high-score window then shows.
ScoreTable LadderWithTheGame() {
    return TableOf({{30, 20, "Vessimo"},
                    {40, 100, "A"},
                    {60, 110, "B"},
                    {30, 20, "Vessimo"},
                    {90, 30, "D"},
                    {95, 40, "E"}});
}
const QString kLadderWithTheGameShown =
    QStringLiteral("30 0:20 Vessimo|40 1:40 A|60 1:50 B|30 0:20 Vessimo|90 0:30 D|95 0:40 E");

}  // namespace

class WinRankingTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void firstInBothHalvesAsksOnceSavesThenShows();
    void aTieTakesNoPlaceButTheWindowStillOpens();
    void beatingTheSecondMovesPlacePushesItDown();
    void aClosedNameDialogSavesAnEmptyName();
    void movesBeyond32767AreHeldAt32767();
    void aGameThatMayNotRankSaysSoThenOnlyShowsTheTable();
    void theGameGoesIntoTheTableAsTheFileHoldsItAtSaveTime_data();
    void theGameGoesIntoTheTableAsTheFileHoldsItAtSaveTime();
    void aWaitForAnotherCopyShowsBusyThenGoesOn();
    void aFailedSaveIsToldAndTheGameIsNotShownAsSaved();
    void afterAFailedSaveTheWindowShowsWhatTheFileHolds();
    void noWindowOpensOnceTheGameIsToClose();
    void aFailedSaveTriedAgainLandsOnceTheCauseIsGone();
    void aSaveThatFailsAgainAsksAgainUntilGivenUp_data();
    void aSaveThatFailsAgainAsksAgainUntilGivenUp();
    void aSaveTheLockKeptOutLandsWhenTriedAgainOnceItIsFree();
    void aSaveThatFoundTheDiskFullLandsWhenTriedAgainWithRoom();
    void aCloseAskedDuringTheWaitTellsTheFailureOnceAndAsksNothing();

  private:
    // Ranks a won game of `moves` and `seconds` into the file at `path` (the folder's score file
    // by default) and answers every window it opens: a message box is recorded as "message:
    // TEXT" (marked where the text could be read as markup), the name prompt as "name: MESSAGE"
    // (runs whileNaming_, then types name_ and presses Enter, or closes the prompt when name_ is
    // null), a failed save's choice as "retry: TEXT" (runs onRetry_, then answers with the next of
    // answers_: "Enter", "Esc" or "close" for its close box; Esc once they run out), the
    // high-score window as "scores" (recording what it shows and the file's bytes then). A wait
    // for the file shows as "wait" (and runs onWait_). wanted_ answers whether windows are still
    // wanted.
    void Rank(std::int64_t moves, std::int64_t seconds, bool mayRank = true, QString path = {},
              bool wanted = true);
    void Answer(QWidget* modal);
    void AnswerRetry(corvella::SaveFailedBox* box);
    // Leaves a folder with something in it where the save writes its new file: saves fail, and
    // the file keeps its table, until it is removed.
    void BlockSaves() const;
    // Starts `holder` as another program (flock) that holds the file's lock until its input is
    // closed, then writes a table whose first moves entry is Ann's `annsMoves` and lets go. False
    // when it did not take the lock.
    bool HoldTheLockThenWrite(QProcess& holder, int annsMoves) const;
    void UnblockSaves() const;
    QString FilePath() const { return folder_->filePath(QStringLiteral("Corvella.ini")); }
    ScoreTable Loaded() const { return ScoreFile(FilePath().toStdString()).LoadScores(); }

    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
    QString name_;
    std::function<void()> whileNaming_;
    std::function<void()> onWait_;
    std::function<void()> onRetry_;
    QStringList answers_;
    bool wanted_ = true;
    QStringList windows_;
    QString shown_;
    QByteArray fileWhenShown_;
};

void WinRankingTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    name_ = QStringLiteral("Vessimo");
    whileNaming_ = {};
    onWait_ = {};
    onRetry_ = {};
    answers_.clear();
    wanted_ = true;
    windows_.clear();
    shown_.clear();
    fileWhenShown_.clear();
}

void WinRankingTest::cleanup() {
    folder_.reset();
}

void WinRankingTest::Rank(std::int64_t moves, std::int64_t seconds, bool mayRank, QString path,
                          bool wanted) {
    path_ = path.isEmpty() ? FilePath() : path;
    const ScoreFile file(path_.toStdString());
    QPointer<QWidget> last;
    bool waiting = false;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&] {
        const bool busy = QApplication::overrideCursor() != nullptr;
        if (busy && !waiting) {
            windows_ << QStringLiteral("wait");
            if (onWait_) {
                onWait_();
            }
        }
        waiting = busy;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != last) {
            last = modal;
            Answer(modal);
        }
    });
    answerer.start(10);
    corvella::WinRanking ranking(
        nullptr, file,
        [] {
            return corvella::frmHS::YourScores{QStringLiteral("Moves: 7"),
                                               QStringLiteral("Time: 0:07")};
        },
        [this, wanted] { return wanted && wanted_; });
    ranking.Run(moves, seconds, mayRank);
    answerer.stop();
}

void WinRankingTest::Answer(QWidget* modal) {
    if (auto* retry = qobject_cast<corvella::SaveFailedBox*>(modal)) {
        AnswerRetry(retry);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // A message is never read as markup.
        const bool plain = box->textFormat() == Qt::PlainText;
        windows_ << QStringLiteral("message: ") + box->text() +
                        (plain ? QString() : QStringLiteral(" (not plain text)"));
        box->accept();
    } else if (qobject_cast<corvella::frmInputName*>(modal) != nullptr) {
        windows_ << QStringLiteral("name: ") + Text(modal, QStringLiteral("lblMessage"));
        if (whileNaming_) {
            whileNaming_();
        }
        if (name_.isNull()) {
            modal->close();
            return;
        }
        auto* txtName = modal->findChild<QLineEdit*>(QStringLiteral("txtName"));
        QTest::keyClicks(txtName, name_);
        QTest::keyClick(txtName, Qt::Key_Return);
    } else if (qobject_cast<corvella::frmHS*>(modal) != nullptr) {
        windows_ << QStringLiteral("scores");
        shown_ = Places(modal);
        fileWhenShown_ = FileBytes(path_);
        QTest::keyClick(modal, Qt::Key_Return);
    }
}

void WinRankingTest::AnswerRetry(corvella::SaveFailedBox* box) {
    const bool plain = box->textFormat() == Qt::PlainText;
    windows_ << QStringLiteral("retry: ") + box->text() +
                    (plain ? QString() : QStringLiteral(" (not plain text)"));
    if (onRetry_) {
        onRetry_();
    }
    const QString answer = answers_.isEmpty() ? QStringLiteral("Esc") : answers_.takeFirst();
    if (answer == QLatin1String("close")) {
        box->close();
    } else {
        QTest::keyClick(box, answer == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
    }
}

void WinRankingTest::BlockSaves() const {
    QVERIFY(QDir(folder_->path()).mkpath(QStringLiteral("Corvella.ini.new/inside")));
}

void WinRankingTest::UnblockSaves() const {
    QVERIFY(QDir(folder_->filePath(QStringLiteral("Corvella.ini.new"))).removeRecursively());
}

bool WinRankingTest::HoldTheLockThenWrite(QProcess& holder, int annsMoves) const {
    const QString theirs = folder_->filePath(QStringLiteral("theirs"));
    const QByteArray table = QByteArray::number(annsMoves) +
                             "\r\n130\r\nAnn\r\n57\r\n96\r\nBob\r\n80\r\n200\r\nCy\r\n"
                             "60\r\n75\r\nDi\r\n90\r\n88\r\nEd\r\n100\r\n99\r\nFlo\r\n";
    if (!WriteBytes(theirs, table)) {
        return false;
    }
    holder.start(
        QStringLiteral("flock"),
        {QStringLiteral("-x"), FilePath(), QStringLiteral("-c"),
         QStringLiteral("echo held; cat >/dev/null; cat '%1' >'%2'").arg(theirs, FilePath())});
    return holder.waitForReadyRead(10000);
}

void WinRankingTest::firstInBothHalvesAsksOnceSavesThenShows() {
    Rank(100, 100);
    QCOMPARE(windows_, (QStringList{QStringLiteral("name: You got the 1rst and 1rst place for "
                                                   "moves AND time! And your name is..."),
                                    QStringLiteral("scores")}));
    const QString game = QStringLiteral("100 1:40 Vessimo");
    QCOMPARE(shown_,
             QStringList({game, kDefaultPlace, kDefaultPlace, game, kDefaultPlace, kDefaultPlace})
                 .join(QLatin1Char('|')));
    // Saved before the window opened.
    const QByteArray entry = "100\r\n100\r\nVessimo\r\n";
    const QByteArray fresh = "250\r\n600\r\nNot me\r\n";
    QCOMPARE(fileWhenShown_, entry + fresh + fresh + entry + fresh + fresh);
}

void WinRankingTest::aTieTakesNoPlaceButTheWindowStillOpens() {
    // Spaces around the numbers: a save would rewrite them, so unchanged bytes mean no save.
    const QByteArray bytes =
        " 40\r\n100\r\nA\r\n 60\r\n110\r\nB\r\n 80\r\n120\r\nC\r\n"
        " 90\r\n30\r\nD\r\n 95\r\n40\r\nE\r\n 99\r\n50\r\nF\r\n";
    QVERIFY(WriteBytes(FilePath(), bytes));
    Rank(80, 50);
    QCOMPARE(windows_, QStringList{QStringLiteral("scores")});
    QCOMPARE(shown_, QStringLiteral("40 1:40 A|60 1:50 B|80 2:00 C|90 0:30 D|95 0:40 E|99 0:50 F"));
    QCOMPARE(FileBytes(FilePath()), bytes);
}

void WinRankingTest::beatingTheSecondMovesPlacePushesItDown() {
    QVERIFY(!ScoreFileTestAccess::UpdateScores(ScoreFile(FilePath().toStdString()),
                                               [](const ScoreTable&) { return Ladder(); }));
    name_ = QStringLiteral("  Zed  ");
    Rank(50, 540);
    QCOMPARE(windows_.value(0),
             QStringLiteral("name: You got the 2nd place for moves! And your name is..."));
    // Shown as the dialog gave it back; the spaces go when the table is next loaded.
    QCOMPARE(shown_,
             QStringLiteral("40 1:40 A|50 9:00   Zed  |60 1:50 B|90 0:30 D|95 0:40 E|99 0:50 F"));
    ScoreTable expected = Ladder();
    expected.Entry(2) = {50, 540, "Zed"};
    expected.Entry(3) = {60, 110, "B"};
    QVERIFY(Loaded() == expected);
}

void WinRankingTest::aClosedNameDialogSavesAnEmptyName() {
    name_ = QString();
    Rank(300, 9);
    QCOMPARE(windows_.value(0),
             QStringLiteral("name: You got the 1rst place for time! And your name is..."));
    const QByteArray entry = "250\r\n600\r\nNot me\r\n";
    QCOMPARE(FileBytes(FilePath()), entry + entry + entry + "300\r\n9\r\n\r\n" + entry + entry);
}

void WinRankingTest::movesBeyond32767AreHeldAt32767() {
    Rank(40000, 120);
    QCOMPARE(windows_.value(0),
             QStringLiteral("name: You got the 1rst place for time! And your name is..."));
    QVERIFY(Loaded() ==
            TableOf({kDefault, kDefault, kDefault, {32767, 120, "Vessimo"}, kDefault, kDefault}));
}

void WinRankingTest::aGameThatMayNotRankSaysSoThenOnlyShowsTheTable() {
    Rank(10, 5, false);
    QCOMPARE(windows_, (QStringList{QStringLiteral("message: This game was not ranked in the high "
                                                   "scores, because a hint was used."),
                                    QStringLiteral("scores")}));
    QCOMPARE(shown_, QStringList(6, kDefaultPlace).join(QLatin1Char('|')));
    QVERIFY(!QFile::exists(FilePath()));
}

// Two copies of the game on one file: while this copy's player types a name, another copy's
// game ends and is saved, or its player clears the table.
void WinRankingTest::theGameGoesIntoTheTableAsTheFileHoldsItAtSaveTime_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<ScoreTable>("saved");
    // Bo's game stays, and this one (50 moves) comes third behind it.
    QTest::newRow("another copy saves a better game")
        << "Bo 45 20"
        << "40 1:40 A|45 0:20 Bo|50 9:00 Ann|45 0:20 Bo|90 0:30 D|95 0:40 E"
        << TableOf({{40, 100, "A"},
                    {45, 20, "Bo"},
                    {50, 540, "Ann"},
                    {45, 20, "Bo"},
                    {90, 30, "D"},
                    {95, 40, "E"}});
    QTest::newRow("another copy saves games this one no longer beats")
        << "Cy 41 20|Cy 42 20"
        << "40 1:40 A|41 0:20 Cy|42 0:20 Cy|41 0:20 Cy|42 0:20 Cy|90 0:30 D"
        << TableOf({{40, 100, "A"},
                    {41, 20, "Cy"},
                    {42, 20, "Cy"},
                    {41, 20, "Cy"},
                    {42, 20, "Cy"},
                    {90, 30, "D"}});
    QTest::newRow("another copy clears the table")
        << "clear"
        << "50 9:00 Ann|" + kDefaultPlace + "|" + kDefaultPlace + "|50 9:00 Ann|" + kDefaultPlace +
               "|" + kDefaultPlace
        << TableOf({{50, 540, "Ann"}, kDefault, kDefault, {50, 540, "Ann"}, kDefault, kDefault});
}

void WinRankingTest::theGameGoesIntoTheTableAsTheFileHoldsItAtSaveTime() {
    QFETCH(QString, meanwhile);
    QFETCH(QString, shown);
    QFETCH(ScoreTable, saved);
    const ScoreFile other(FilePath().toStdString());
    QVERIFY(!ScoreFileTestAccess::UpdateScores(other, [](const ScoreTable&) { return Ladder(); }));
    whileNaming_ = [&] {
        if (meanwhile == QLatin1String("clear")) {
            QVERIFY(!other.ResetScores());
            return;
        }
        for (const QString& game : meanwhile.split(QLatin1Char('|'))) {
            const QStringList parts = game.split(QLatin1Char(' '));
            QVERIFY(std::holds_alternative<ScoreTable>(
                other.SaveResult(parts[1].toInt(), parts[2].toInt(), parts[0].toStdString())));
        }
    };
    name_ = QStringLiteral("Ann");
    Rank(50, 540);
    QCOMPARE(windows_.value(0),
             QStringLiteral("name: You got the 2nd place for moves! And your name is..."));
    QCOMPARE(shown_, shown);
    QVERIFY(Loaded() == saved);
}

void WinRankingTest::aWaitForAnotherCopyShowsBusyThenGoesOn() {
    const QByteArray fresh = "250\r\n600\r\nNot me\r\n";
    QVERIFY(WriteBytes(FilePath(), fresh.repeated(6)));
    // Another copy in the middle of its save: it holds the lock until this copy waits for it,
    // then writes its table and lets go.
    QProcess holder;
    QVERIFY2(HoldTheLockThenWrite(holder, 41), "the flock program did not take the lock");
    onWait_ = [&] { holder.closeWriteChannel(); };
    Rank(30, 50);
    QVERIFY(holder.state() == QProcess::NotRunning || holder.waitForFinished(10000));
    QCOMPARE(holder.exitCode(), 0);
    QCOMPARE(windows_, (QStringList{QStringLiteral("wait"),
                                    QStringLiteral("name: You got the 1rst and 1rst place for "
                                                   "moves AND time! And your name is..."),
                                    QStringLiteral("scores")}));
    // The other copy's first place by moves is second now, below this game.
    QVERIFY(Loaded().Entry(2) == (HSEntry{41, 130, "Ann"}));
    QVERIFY(Loaded().Entry(1) == (HSEntry{30, 50, "Vessimo"}));
}

void WinRankingTest::aFailedSaveIsToldAndTheGameIsNotShownAsSaved() {
    QVERIFY(WriteBytes(folder_->filePath(QStringLiteral("game")), "not a folder"));
    const QString badPath = folder_->filePath(QStringLiteral("game/Corvella.ini"));
    Rank(100, 100, true, badPath);
    QCOMPARE(windows_,
             (QStringList{QStringLiteral("name: You got the 1rst and 1rst place for "
                                         "moves AND time! And your name is..."),
                          QStringLiteral("retry: Could not save the high scores to \"") + badPath +
                              QStringLiteral("\": Not a directory\n\nYour game is kept until it "
                                             "is saved: try again, or give up and leave it out "
                                             "of the high scores."),
                          QStringLiteral("scores")}));
    // There is no file to hold a table: the window shows the default one, without the game.
    QCOMPARE(shown_, QStringList(6, kDefaultPlace).join(QLatin1Char('|')));
}

void WinRankingTest::afterAFailedSaveTheWindowShowsWhatTheFileHolds() {
    // A leftover of an earlier save that cannot be removed (a folder with something in it) makes
    // the save fail; the file keeps its table.
    QVERIFY(!ScoreFileTestAccess::UpdateScores(ScoreFile(FilePath().toStdString()),
                                               [](const ScoreTable&) { return Ladder(); }));
    BlockSaves();
    Rank(30, 50);
    QCOMPARE(windows_.size(), 3);
    QVERIFY2(windows_[1].startsWith(QStringLiteral("retry: Could not save the high scores")),
             qPrintable(windows_[1]));
    QCOMPARE(windows_[2], QStringLiteral("scores"));
    QCOMPARE(shown_, QStringLiteral("40 1:40 A|60 1:50 B|80 2:00 C|90 0:30 D|95 0:40 E|99 0:50 F"));
}

void WinRankingTest::noWindowOpensOnceTheGameIsToClose() {
    // The player asked to close the game while the file was awaited: the game is still saved,
    // without a name, and neither the prompt nor the high-score window opens.
    Rank(100, 100, true, {}, false);
    QCOMPARE(windows_, QStringList());
    QVERIFY(Loaded() ==
            TableOf({{100, 100, ""}, kDefault, kDefault, {100, 100, ""}, kDefault, kDefault}));
}

void WinRankingTest::aFailedSaveTriedAgainLandsOnceTheCauseIsGone() {
    QVERIFY(!ScoreFileTestAccess::UpdateScores(ScoreFile(FilePath().toStdString()),
                                               [](const ScoreTable&) { return Ladder(); }));
    BlockSaves();
    // The player clears the way while the box is up, then presses Enter: Try Again.
    onRetry_ = [this] { UnblockSaves(); };
    answers_ = {QStringLiteral("Enter")};
    Rank(30, 20);
    QCOMPARE(windows_.size(), 3);
    QVERIFY2(windows_[1].startsWith(QStringLiteral("retry: Could not save the high scores")),
             qPrintable(windows_[1]));
    QCOMPARE(windows_[2], QStringLiteral("scores"));
    // The same game, with the name given before the failure, and the window shows it saved.
    QCOMPARE(shown_, kLadderWithTheGameShown);
    QVERIFY(Loaded() == LadderWithTheGame());
    QCOMPARE(fileWhenShown_, FileBytes(FilePath()));
}

void WinRankingTest::aSaveThatFailsAgainAsksAgainUntilGivenUp_data() {
    QTest::addColumn<QString>("giveUp");
    QTest::newRow("Esc") << QStringLiteral("Esc");
    QTest::newRow("the close box") << QStringLiteral("close");
}

void WinRankingTest::aSaveThatFailsAgainAsksAgainUntilGivenUp() {
    QFETCH(QString, giveUp);
    QVERIFY(!ScoreFileTestAccess::UpdateScores(ScoreFile(FilePath().toStdString()),
                                               [](const ScoreTable&) { return Ladder(); }));
    const QByteArray before = FileBytes(FilePath());
    BlockSaves();
    answers_ = {QStringLiteral("Enter"), QStringLiteral("Enter"), giveUp};
    Rank(30, 50);
    QCOMPARE(windows_.size(), 5);
    QCOMPARE(windows_.value(0).left(5), QStringLiteral("name:"));
    for (int i = 1; i <= 3; ++i) {
        QVERIFY2(windows_[i].startsWith(QStringLiteral("retry: Could not save the high scores")),
                 qPrintable(windows_[i]));
    }
    QCOMPARE(windows_[4], QStringLiteral("scores"));
    // Given up: the window shows what the file holds, which is as it was.
    QCOMPARE(shown_, QStringLiteral("40 1:40 A|60 1:50 B|80 2:00 C|90 0:30 D|95 0:40 E|99 0:50 F"));
    QCOMPARE(FileBytes(FilePath()), before);
}

void WinRankingTest::aSaveTheLockKeptOutLandsWhenTriedAgainOnceItIsFree() {
    QVERIFY(!ScoreFileTestAccess::UpdateScores(ScoreFile(FilePath().toStdString()),
                                               [](const ScoreTable&) { return Ladder(); }));
    // Another program holds the lock past the save's wait, and writes a table of its own just
    // before it lets go: the retry builds on that table.
    QProcess holder;
    QVERIFY2(HoldTheLockThenWrite(holder, 20), "the flock program did not take the lock");
    bool letGo = false;
    onRetry_ = [&] {
        holder.closeWriteChannel();
        letGo = holder.waitForFinished(10000) && holder.exitCode() == 0;
    };
    answers_ = {QStringLiteral("Enter")};
    Rank(30, 50);
    QVERIFY(letGo);
    // The load waits too, then reads the table as the other program left it.
    QCOMPARE(windows_.size(), 5);
    QCOMPARE(windows_[0], QStringLiteral("wait"));
    QVERIFY2(windows_[1].startsWith(QStringLiteral("name: ")), qPrintable(windows_[1]));
    QCOMPARE(windows_[2], QStringLiteral("wait"));
    QVERIFY2(windows_[3].startsWith(QStringLiteral("retry: Could not save the high scores to \"") +
                                    FilePath() + QStringLiteral("\": the score file is in use")),
             qPrintable(windows_[3]));
    QCOMPARE(windows_[4], QStringLiteral("scores"));
    // Ann's 20 moves stay first; this game of 30 comes second, and first by time.
    QCOMPARE(shown_, QStringLiteral("20 2:10 Ann|30 0:50 Vessimo|57 1:36 Bob|30 0:50 Vessimo|"
                                    "60 1:15 Di|90 1:28 Ed"));
    QVERIFY(Loaded().Entry(2) == (HSEntry{30, 50, "Vessimo"}));
    QVERIFY(Loaded().Entry(1) == (HSEntry{20, 130, "Ann"}));
}

namespace {

// Mounts a small file system of its own over `folder`, in a mount namespace of this thread's own
// so nothing else sees it. Root only; false where the system does not allow it.
bool MountSmallFileSystem(const QString& folder) {
    return geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                 "size=64k,mode=0755") == 0;
}

// Fills the file system holding `path`'s folder to the last byte with the file at `path`.
void FillUp(const QString& path) {
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return;
    }
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}

}  // namespace

void WinRankingTest::aSaveThatFoundTheDiskFullLandsWhenTriedAgainWithRoom() {
    if (!MountSmallFileSystem(folder_->path())) {
        QSKIP("needs root and a private mount namespace for a small file system");
    }
    const auto unmount = qScopeGuard(
        [this] { umount2(QFile::encodeName(folder_->path()).constData(), MNT_DETACH); });
    QVERIFY(!ScoreFileTestAccess::UpdateScores(ScoreFile(FilePath().toStdString()),
                                               [](const ScoreTable&) { return Ladder(); }));
    const QString filler = folder_->filePath(QStringLiteral("filler"));
    FillUp(filler);
    // The player makes room while the box is up, then presses Enter: Try Again.
    onRetry_ = [&] { QVERIFY(QFile::remove(filler)); };
    answers_ = {QStringLiteral("Enter")};
    Rank(30, 20);
    QCOMPARE(windows_.size(), 3);
    QVERIFY2(windows_[1].startsWith(QStringLiteral("retry: Could not save the high scores to \"") +
                                    FilePath() + QStringLiteral("\": No space left on device")),
             qPrintable(windows_[1]));
    QCOMPARE(windows_[2], QStringLiteral("scores"));
    QCOMPARE(shown_, kLadderWithTheGameShown);
    QVERIFY(Loaded() == LadderWithTheGame());
}

void WinRankingTest::aCloseAskedDuringTheWaitTellsTheFailureOnceAndAsksNothing() {
    const QByteArray fresh = "250\r\n600\r\nNot me\r\n";
    QVERIFY(WriteBytes(FilePath(), fresh.repeated(6)));
    // The lock stays held past the save's wait; the player asks to close the game during it.
    QProcess holder;
    holder.start(QStringLiteral("flock"), {QStringLiteral("-x"), FilePath(), QStringLiteral("-c"),
                                           QStringLiteral("echo held; exec cat")});
    QVERIFY2(holder.waitForReadyRead(10000), "the flock program did not take the lock");
    const auto release = qScopeGuard([&] {
        holder.closeWriteChannel();
        holder.waitForFinished(10000);
    });
    onWait_ = [this] {
        if (windows_.contains(QStringLiteral("name: You got the 1rst and 1rst place for moves AND "
                                             "time! And your name is..."))) {
            wanted_ = false;
        }
    };
    answers_ = {QStringLiteral("Enter")};
    Rank(30, 50);
    QCOMPARE(windows_,
             (QStringList{QStringLiteral("wait"),
                          QStringLiteral("name: You got the 1rst and 1rst place for "
                                         "moves AND time! And your name is..."),
                          QStringLiteral("wait"),
                          QStringLiteral("message: Could not save the high scores to \"") +
                              FilePath() + QStringLiteral("\": the score file is in use")}));
    QCOMPARE(FileBytes(FilePath()), fresh.repeated(6));
}

QTEST_MAIN(WinRankingTest)
#include "WinRankingTest.moc"
