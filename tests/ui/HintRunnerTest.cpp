// The hint worker: a cancelled search ends, the window's thread never waits for one, and a search
// that throws ends with no hint instead of ending the program.
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>

#include "BoardText.h"
#include "HintRunner.h"
#include "TryWait.h"
#include "UntilStopped.h"

using corvella::Board;
using corvella::Hint;
using corvella::HintRunner;
using corvella::testing::BoardFrom;
using corvella::testing::UntilStopped;

namespace {

using namespace std::chrono_literals;

// 64 moves to go.
const Board kHard = BoardFrom("4 11 14 9|15 8 3 1|5 2 7 13|12 10 6 _");
// 1 move to go: the tile at cell 15 slides left.
const Board kEasy = BoardFrom("1 2 3 4|5 6 7 8|9 10 11 12|13 14 _ 15");

// A door that stays shut until opened; a search that waits at it ignores its stop request.
class Gate {
  public:
    void Open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    // Waits until the gate opens or `limit` has passed; true when it was opened.
    bool WaitFor(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return opened_.wait_for(lock, limit, [this] { return open_; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

}  // namespace

class HintRunnerTest : public QObject {
    Q_OBJECT

  private slots:
    void aCancelledSearchEnds();
    void startNeverWaitsForACancelledSearch();
    void aSearchThatThrowsEndsWithNoHint_data();
    void aSearchThatThrowsEndsWithNoHint();
};

void HintRunnerTest::aCancelledSearchEnds() {
    std::atomic<bool> started{false};
    std::atomic<bool> answered{false};
    std::atomic<bool> ended{false};
    HintRunner runner([&](const Board& board, std::stop_token stop) {
        started = true;
        // Thinks until it is told to stop, as a long search does whatever the solver's speed;
        // never told, it goes on to the end and answers.
        const corvella::HintWay hint =
            UntilStopped(stop) ? corvella::HintWay{} : corvella::HintFinder::FindWay(board);
        answered = !hint.empty();
        ended = true;
        return hint;
    });
    QSignalSpy found(&runner, &HintRunner::found);
    QSignalSpy finished(&runner, &HintRunner::finished);
    runner.Await(kHard);
    TRY_VERIFY(started);
    runner.Cancel();
    QVERIFY(!runner.Busy());
    // Cancel passes the stop on to the search, which gives up rather than solving on to the end.
    TRY_VERIFY(ended);
    QVERIFY(!answered);
    QCoreApplication::processEvents();
    QCOMPARE(found.count(), 0);
    QCOMPARE(finished.count(), 0);
}

void HintRunnerTest::startNeverWaitsForACancelledSearch() {
    Gate gate;
    std::atomic<bool> openedByDeadline{false};
    // Should Start wait for the first search after all, this lets it go on after 20 s, and the
    // test fails rather than hanging.
    std::jthread deadline([&](std::stop_token stop) {
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < end && !stop.stop_requested()) {
            std::this_thread::sleep_for(10ms);
        }
        if (!stop.stop_requested()) {
            openedByDeadline = true;
            gate.Open();
        }
    });
    std::atomic<int> calls{0};
    HintRunner runner([&](const Board&, std::stop_token) -> corvella::HintWay {
        if (calls++ == 0) {
            gate.WaitFor(60s);  // the first search ignores its stop request
            return {Hint{0, 99}};
        }
        return {Hint{15, 1}};
    });
    const auto openOnExit = qScopeGuard([&] { gate.Open(); });
    QSignalSpy found(&runner, &HintRunner::found);
    runner.Await(kHard);
    TRY_COMPARE(calls.load(), 1);
    runner.Cancel();
    runner.Await(kEasy);
    QVERIFY2(!openedByDeadline, "Start waited for the cancelled search");
    TRY_COMPARE(found.count(), 1);
    QCOMPARE(found.at(0).at(0).value<Hint>(), (Hint{15, 1}));
    QVERIFY(!openedByDeadline);
    QVERIFY(!runner.Busy());
    deadline.request_stop();
}

void HintRunnerTest::aSearchThatThrowsEndsWithNoHint_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("tables that do not match") << "logic_error";
    QTest::newRow("memory runs out") << "bad_alloc";
}

void HintRunnerTest::aSearchThatThrowsEndsWithNoHint() {
    QFETCH(QString, failure);
    std::atomic<int> calls{0};
    HintRunner runner([&](const Board&, std::stop_token) -> corvella::HintWay {
        if (calls++ > 0) {
            return {Hint{15, 1}};
        }
        if (failure == QLatin1String("bad_alloc")) {
            throw std::bad_alloc();
        }
        throw std::logic_error("the linked-in pattern tables do not match this solver");
    });
    QSignalSpy found(&runner, &HintRunner::found);
    QSignalSpy finished(&runner, &HintRunner::finished);
    runner.Await(kEasy);
    TRY_COMPARE(finished.count(), 1);
    QCOMPARE(found.count(), 0);
    QVERIFY(!runner.Busy());
    // The next request is served as usual.
    runner.Await(kEasy);
    TRY_COMPARE(finished.count(), 2);
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.at(0).at(0).value<Hint>(), (Hint{15, 1}));
}

QTEST_GUILESS_MAIN(HintRunnerTest)
#include "HintRunnerTest.moc"
