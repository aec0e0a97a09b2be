// Hints found ahead of F4, as the window drives them (HintRunner::Follow after every change of the
// game, HintRunner::Ask on F4): a shown hint is always the hint of the board on show, whenever the
// searches answer; a paused game, a won game and a board whose hint is known start no search; a
// search ahead runs at the lowest priority until F4 waits on it.
#include <QSignalSpy>
#include <QtTest>

#include <linux/capability.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "FakeClock.h"
#include "Game.h"
#include "HintFinder.h"
#include "HintRunner.h"
#include "SequenceRandom.h"
#include "Solver.h"
#include "TryWait.h"
#include "UntilStopped.h"

using corvella::Board;
using corvella::Direction;
using corvella::Game;
using corvella::Hint;
using corvella::HintRunner;
using corvella::HintWay;
using corvella::Phase;
using corvella::testing::FakeClock;
using corvella::testing::SequenceRandom;
using corvella::testing::UntilStopped;

namespace {

// How the stand-in search answers: at once; only once the test lets it (or, told to stop, at
// once), with its answer all the same; never (until told to stop, and then with nothing); one of
// the three at random; or as the real solver does.
enum class Timing { Early, Late, Never, Mixed, Real };

// The stand-in's own rule, the same for a board whenever it is asked: a tile next to the blank
// and a count, both picked by the board's tiles. A hint shown that is not the board's own under
// this rule came from another board: it is stale.
Hint RuleHint(const Board& board) {
    std::uint32_t mix = 2166136261U;
    for (const std::uint8_t tile : board.InRowOrder()) {
        mix = (mix ^ tile) * 16777619U;
    }
    std::vector<int> next;
    for (const Direction way :
         {Direction::Left, Direction::Up, Direction::Right, Direction::Down}) {
        const int cell = Board::Neighbour(board.BlankIndex(), way);
        if (cell >= 0) {
            next.push_back(cell);
        }
    }
    return Hint{next[mix % next.size()], 1 + static_cast<int>(mix % 97)};
}

// `length` hints by the rule, each for the board the one before leaves.
HintWay RuleWay(Board board, int length) {
    HintWay way;
    for (int i = 0; i < length; ++i) {
        way.push_back(RuleHint(board));
        board.SlideTiles(way.back().cell);
    }
    return way;
}

// The stand-in search: answers as `timing` says, and counts its searches.
class TimedSearch {
  public:
    TimedSearch(Timing timing, unsigned seed) : timing_(timing), random_(seed) {}

    corvella::HintSearch Search() {
        return [this](const Board& board, std::stop_token stop) { return Run(board, stop); };
    }
    // Lets every late search begun so far answer.
    void Release() { ++releases_; }
    int Started() const { return started_; }
    int Stopped() const { return stopped_; }
    // The searches that have not returned, and those of them parked until a release or a stop.
    int Running() const { return running_; }
    int Parked() const { return parked_; }

  private:
    HintWay Run(const Board& board, const std::stop_token& stop) {
        ++started_;
        ++running_;
        const auto [timing, length] = Draw();
        HintWay way;
        if (timing == Timing::Real) {
            way = corvella::HintFinder::FindWay(board, stop);
        } else if (timing == Timing::Early) {
            way = RuleWay(board, length);
        } else {
            ++parked_;
            const int mark = releases_;
            const bool told = UntilStopped(stop, [&] { return releases_ > mark; });
            --parked_;
            stopped_ += told ? 1 : 0;
            if (timing == Timing::Late) {
                way = RuleWay(board, length);
            }
        }
        --running_;
        return way;
    }
    std::pair<Timing, int> Draw() {
        const std::lock_guard lock(mutex_);
        Timing timing = timing_;
        if (timing == Timing::Mixed) {
            timing = static_cast<Timing>(std::uniform_int_distribution<int>(0, 2)(random_));
        }
        return {timing, std::uniform_int_distribution<int>(1, 5)(random_)};
    }

    const Timing timing_;
    std::mutex mutex_;
    std::mt19937 random_;
    std::atomic<int> releases_{0};
    std::atomic<int> started_{0};
    std::atomic<int> stopped_{0};
    std::atomic<int> running_{0};
    std::atomic<int> parked_{0};
};

// A game driven as the window drives it: every change followed by HintRunner::Follow, F4 through
// HintRunner::Ask, the answers shown through Game::ShowHint.
class Driven {
  public:
    explicit Driven(const corvella::HintSearch& search) : game_(clock_, random_), runner_(search) {
        QObject::connect(&runner_, &HintRunner::found, &runner_, [this](const Hint& hint) {
            game_.ShowHint(hint);
            runner_.Follow(game_);
        });
        QObject::connect(&runner_, &HintRunner::finished, &runner_, [this] {
            game_.WithdrawHint();
            runner_.Follow(game_);
        });
    }

    // Every new game starts on the solved board, so that play wanders near it and wins often.
    void NewGame() {
        runner_.Forget();
        game_.NewGame();
        runner_.Follow(game_);
    }
    template <typename Change>
    auto Do(Change change) {
        auto followed = [this] { runner_.Follow(game_); };
        if constexpr (std::is_void_v<std::invoke_result_t<Change, Game&>>) {
            std::invoke(change, game_);
            followed();
        } else {
            auto result = std::invoke(change, game_);
            followed();
            return result;
        }
    }
    void F4() {
        runner_.Ask(game_);
        runner_.Follow(game_);
    }

    const Game& game() const { return game_; }
    const HintRunner& runner() const { return runner_; }

  private:
    FakeClock clock_;
    SequenceRandom random_;
    Game game_;
    HintRunner runner_;
};

// A board one move further than `board` by the tile at `cell`.
Board After(Board board, int cell) {
    board.SlideTiles(cell);
    return board;
}

// The moves a shortest solution of `board` takes.
int Distance(const Board& board) {
    return static_cast<int>(corvella::Solver::Solve(board).moves.size());
}

// True when this process may take a thread out of SCHED_IDLE (tried on a thread of its own).
bool MayRaisePriority() {
    bool raised = false;
    std::thread probe([&raised] {
        const sched_param param{};
        raised = pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) == 0 &&
                 pthread_setschedparam(pthread_self(), SCHED_OTHER, &param) == 0;
    });
    probe.join();
    return raised;
}

// While it lives, this thread may not raise a thread's priority, as a process without
// CAP_SYS_NICE under the default nice limit may not: the capability leaves this thread's
// effective set (capabilities are a thread's own) and the process's soft nice limit is 0. Both
// come back at the end.
class NoPriorityRaise {
  public:
    NoPriorityRaise() {
        getrlimit(RLIMIT_NICE, &limit_);
        rlimit none = limit_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_NICE, &none);
        syscall(SYS_capget, &header_, caps_);
        __user_cap_data_struct lowered[2] = {caps_[0], caps_[1]};
        lowered[CAP_TO_INDEX(CAP_SYS_NICE)].effective &= ~CAP_TO_MASK(CAP_SYS_NICE);
        syscall(SYS_capset, &header_, lowered);
    }
    ~NoPriorityRaise() {
        syscall(SYS_capset, &header_, caps_);
        setrlimit(RLIMIT_NICE, &limit_);
    }
    NoPriorityRaise(const NoPriorityRaise&) = delete;
    NoPriorityRaise& operator=(const NoPriorityRaise&) = delete;

  private:
    rlimit limit_{};
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps_[2]{};
};

}  // namespace

class HintAheadTest : public QObject {
    Q_OBJECT

  private slots:
    void aShownHintIsAlwaysTheBoardsOwn_data();
    void aShownHintIsAlwaysTheBoardsOwn();
    void aPausedGameStartsNoSearchAndStopsItsOwn();
    void aWonGameStartsNoSearch();
    void aBoardAlongAKnownWayStartsNoSearch();
    void aMoveStopsTheSearchOfTheBoardGone();
    void aSearchAheadRunsAtTheLowestPriorityUntilF4WaitsOnIt_data();
    void aSearchAheadRunsAtTheLowestPriorityUntilF4WaitsOnIt();

  private:
    // Checks what the game shows against the rule, and that no search runs where none is needed.
    static void Check(const Driven& driven, Timing timing, bool shownThisGame);
};

void HintAheadTest::aShownHintIsAlwaysTheBoardsOwn_data() {
    QTest::addColumn<Timing>("timing");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("steps");
    QTest::newRow("early answers") << Timing::Early << 1U << 1500;
    QTest::newRow("late answers") << Timing::Late << 2U << 1500;
    QTest::newRow("no answers") << Timing::Never << 3U << 1500;
    QTest::newRow("answers early, late and never, seed 4") << Timing::Mixed << 4U << 1500;
    QTest::newRow("answers early, late and never, seed 5") << Timing::Mixed << 5U << 1500;
    QTest::newRow("the real solver") << Timing::Real << 6U << 400;
}

// A random course of play: moves (along the hint or not), undos, pauses, F4, Esc, wins, new
// games, late answers let go and time for the searches to end, in any order.
void HintAheadTest::aShownHintIsAlwaysTheBoardsOwn() {
    QFETCH(Timing, timing);
    QFETCH(unsigned, seed);
    QFETCH(int, steps);
    TimedSearch search(timing, seed);
    Driven driven(search.Search());
    std::mt19937 random(seed);
    const auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    driven.NewGame();
    bool shownThisGame = false;
    int wins = 0;
    int shown = 0;
    for (int step = 0; step < steps; ++step) {
        const Game& game = driven.game();
        if (game.CurrentPhase() == Phase::Solved) {
            ++wins;
            driven.Do(&Game::FreezeWonGame);
        } else if (game.CurrentPhase() == Phase::Won || chance(2)) {
            driven.NewGame();
            shownThisGame = false;
        } else if (chance(15)) {
            driven.F4();
        } else if (chance(8)) {
            driven.Do(&Game::UndoLastMove);
        } else if (chance(5)) {
            driven.Do(&Game::TogglePause);
        } else if (chance(4)) {
            driven.Do([](Game& g) {
                g.WithdrawHint();
                g.HideHintWords();
            });
        } else if (chance(10)) {
            search.Release();
        } else if (chance(10)) {
            // Time passes: the searches that can end do, and their answers come in.
            static_cast<void>(QTest::qWaitFor(
                [&] { return !driven.runner().Searching() || search.Running() == search.Parked(); },
                corvella::kTryTimeoutMs));
            QCoreApplication::processEvents();
        } else if (game.HintOnShow() && chance(50)) {
            const int cell = game.HintOnShow()->cell;
            driven.Do([cell](Game& g) { return g.TryMove(cell); });
        } else {
            const auto way =
                static_cast<Direction>(std::uniform_int_distribution<int>(0, 3)(random));
            driven.Do([way](Game& g) { return g.TryMove(way); });
        }
        QCoreApplication::processEvents();
        shownThisGame = shownThisGame || game.HintOnShow().has_value();
        shown += game.HintOnShow() ? 1 : 0;
        Check(driven, timing, shownThisGame);
        if (QTest::currentTestFailed()) {
            qInfo("failed at step %d", step);
            return;
        }
    }
    // The course went through what it is meant to: wins, and (where answers come) hints.
    QVERIFY(wins > 0);
    QVERIFY(timing == Timing::Never || shown > 0);
}

void HintAheadTest::Check(const Driven& driven, Timing timing, bool shownThisGame) {
    const Game& game = driven.game();
    const Board& board = game.CurrentBoard();
    if (const auto& shown = game.HintOnShow()) {
        QCOMPARE(Board::DirectionBetween(shown->cell, board.BlankIndex()), shown->toward);
        if (timing == Timing::Real) {
            // The first move of a shortest solution: one move nearer the goal.
            QVERIFY(Board::AreNeighbours(shown->cell, board.BlankIndex()));
            QCOMPARE(shown->movesToGo, Distance(board));
            QCOMPARE(Distance(After(board, shown->cell)), shown->movesToGo - 1);
        } else {
            QCOMPARE(static_cast<const Hint&>(*shown), RuleHint(board));
        }
    }
    // Hinted only once a hint has shown, never because one was searched.
    QCOMPARE(game.HintUsed(), shownThisGame);
    if (game.CurrentPhase() != Phase::Running || board.IsSolved()) {
        QVERIFY(!driven.runner().Searching());
    }
    if (!game.HintAsked() && driven.runner().Known(board)) {
        QVERIFY(!driven.runner().Searching());
    }
}

void HintAheadTest::aPausedGameStartsNoSearchAndStopsItsOwn() {
    TimedSearch search(Timing::Never, 0);
    Driven driven(search.Search());
    driven.NewGame();
    QCOMPARE(search.Started(), 0);  // the solved board has nothing to search
    driven.Do([](Game& g) { return g.TryMove(14); });
    TRY_COMPARE(search.Started(), 1);
    driven.Do(&Game::TogglePause);
    TRY_COMPARE(search.Stopped(), 1);
    QVERIFY(!driven.runner().Searching());
    driven.F4();  // refused while paused
    driven.Do(&Game::Tick);
    QCoreApplication::processEvents();
    QCOMPARE(search.Started(), 1);
    // Resumed, the board is searched again: the search it had was stopped before its end.
    driven.Do(&Game::TogglePause);
    TRY_COMPARE(search.Started(), 2);
}

void HintAheadTest::aWonGameStartsNoSearch() {
    TimedSearch search(Timing::Never, 0);
    Driven driven(search.Search());
    driven.NewGame();
    driven.Do([](Game& g) { return g.TryMove(14); });
    TRY_COMPARE(search.Started(), 1);
    QCOMPARE(driven.Do([](Game& g) { return g.TryMove(15); }), corvella::MoveResult::Solved);
    TRY_COMPARE(search.Stopped(), 1);
    driven.Do(&Game::FreezeWonGame);
    driven.F4();
    driven.Do(&Game::Tick);
    QCoreApplication::processEvents();
    QCOMPARE(search.Started(), 1);
    QVERIFY(!driven.runner().Searching());
}

// The real solver's whole way is kept: following it, F4 answers at once, with no search at all,
// and so it does after an undo back onto it. A move off it is searched.
void HintAheadTest::aBoardAlongAKnownWayStartsNoSearch() {
    TimedSearch search(Timing::Real, 0);
    Driven driven(search.Search());
    driven.NewGame();
    for (const int cell : {14, 10, 9, 13}) {
        driven.Do([cell](Game& g) { return g.TryMove(cell); });
    }
    TRY_VERIFY(driven.runner().Known(driven.game().CurrentBoard()).has_value());
    QCOMPARE(search.Started(),
             4);  // every board was searched ahead, each search stopped by the next move
    for (int movesToGo = 4; movesToGo > 1; --movesToGo) {
        driven.F4();  // no event handled: the hint is there at once
        QVERIFY(driven.game().HintOnShow().has_value());
        QCOMPARE(driven.game().HintOnShow()->movesToGo, movesToGo);
        const int cell = driven.game().HintOnShow()->cell;
        driven.Do([cell](Game& g) { return g.TryMove(cell); });
    }
    driven.Do(&Game::UndoLastMove);
    driven.F4();
    QVERIFY(driven.game().HintOnShow().has_value());
    QCOMPARE(driven.game().HintOnShow()->movesToGo, 2);
    QCoreApplication::processEvents();
    QCOMPARE(search.Started(), 4);
    QVERIFY(!driven.runner().Searching());
    // Off the way: the board is new, and searched.
    const Board board = driven.game().CurrentBoard();
    const int blank = board.BlankIndex();
    for (const int cell : {blank - 1, blank + 1, blank - 4, blank + 4}) {
        if (cell >= 0 && cell < 16 && Board::AreNeighbours(cell, board.BlankIndex()) &&
            !driven.runner().Known(After(board, cell))) {
            driven.Do([cell](Game& g) { return g.TryMove(cell); });
            break;
        }
    }
    QVERIFY(driven.game().CurrentBoard() != board);
    TRY_COMPARE(search.Started(), 5);
}

void HintAheadTest::aMoveStopsTheSearchOfTheBoardGone() {
    TimedSearch search(Timing::Late, 0);
    Driven driven(search.Search());
    driven.NewGame();
    driven.Do([](Game& g) { return g.TryMove(14); });
    TRY_COMPARE(search.Parked(), 1);
    driven.Do([](Game& g) { return g.TryMove(10); });
    TRY_COMPARE(search.Stopped(), 1);
    TRY_COMPARE(search.Started(), 2);
    // The stopped search answered all the same, for its own board: learnt for that board, never
    // shown for this one.
    TRY_COMPARE(search.Running(), 1);
    QCoreApplication::processEvents();
    QVERIFY(driven.runner().Known(After(driven.game().CurrentBoard(), 14)).has_value());
    QVERIFY(!driven.game().HintOnShow());
    QVERIFY(!driven.runner().Known(driven.game().CurrentBoard()));
}

void HintAheadTest::aSearchAheadRunsAtTheLowestPriorityUntilF4WaitsOnIt_data() {
    QTest::addColumn<bool>("mayRaise");
    QTest::newRow("the system raises the search") << true;
    QTest::newRow("the system refuses") << false;
}

// The search ahead runs under SCHED_IDLE: only a processor that nothing else wants runs it. F4
// raises it to the normal policy; where the system refuses (as it does for a process without
// CAP_SYS_NICE under the default nice limit), a second search of the board at the normal policy
// answers, and the first is stopped. This stand-in's first search answers only once raised.
void HintAheadTest::aSearchAheadRunsAtTheLowestPriorityUntilF4WaitsOnIt() {
    QFETCH(bool, mayRaise);
    std::optional<NoPriorityRaise> refused;
    if (mayRaise && !MayRaisePriority()) {
        QSKIP("this process may not raise a thread out of SCHED_IDLE");
    }
    if (!mayRaise) {
        refused.emplace();
    }
    std::atomic<int> calls{0};
    std::atomic<int> firstPolicy{-1};
    std::atomic<int> secondPolicy{-1};
    std::atomic<bool> started{false};
    std::atomic<bool> firstStopped{false};
    HintRunner runner([&](const Board& board, std::stop_token stop) -> HintWay {
        if (calls++ > 0) {
            secondPolicy = sched_getscheduler(0);
            return RuleWay(board, 1);
        }
        // The runner sets the policy just after the thread starts.
        UntilStopped(stop, [] { return sched_getscheduler(0) == SCHED_IDLE; });
        firstPolicy = sched_getscheduler(0);
        started = true;
        firstStopped = UntilStopped(stop, [] { return sched_getscheduler(0) == SCHED_OTHER; });
        return firstStopped ? HintWay{} : RuleWay(board, 1);
    });
    QSignalSpy found(&runner, &HintRunner::found);
    const Board board = After(Board(), 14);
    runner.SearchAhead(board);
    TRY_VERIFY(started);
    QCOMPARE(firstPolicy.load(), SCHED_IDLE);
    QCoreApplication::processEvents();
    QCOMPARE(found.count(), 0);
    runner.Await(board);
    TRY_COMPARE(found.count(), 1);
    QCOMPARE(found.at(0).at(0).value<Hint>(), RuleHint(board));
    if (mayRaise) {
        QCOMPARE(calls.load(), 1);
        QVERIFY(!firstStopped);
    } else {
        QCOMPARE(calls.load(), 2);
        QCOMPARE(secondPolicy.load(), SCHED_OTHER);
        TRY_VERIFY(firstStopped);
    }
}

QTEST_GUILESS_MAIN(HintAheadTest)
#include "HintAheadTest.moc"
