// play_bench [DEALS] [--real-time] [--seed N]
// Plays DEALS deals (default 1000) in the game's own window, offscreen, the way a player does, and
// times F4 as the player sees it: from the press to the hint on the board (or to the end of the
// wait, where none comes), with the real search on its real threads.
//
// The player: each deal takes 10 to 40 moves by arrow key, 150 to 600 ms apart, then the next
// deal comes (no move that would win is made, so no "You won!" box stops play). A move follows the
// hint on show six times in ten and is a random slide otherwise. One gap in ten holds an F4 at a
// random moment within it, six in ten while a hint is followed; one deal in five gets an F4 right
// at the deal.
//
// Time: by default a gap lasts only until no search is running (none of the board on show, as the
// window tells, and no thread still in a search) and every answer is in, or its full length,
// whichever comes first. Nothing else happens in a gap, so what the player would
// see is the same as in real time, where the rest of the gap is idle; the run takes minutes
// instead of hours. --real-time waits every gap out in full.
//
// Printed: the median, 99th percentile and slowest F4 wait over all presses and over the presses
// at the deal alone; how many presses waited over a frame (16 ms), at the deal, soon after a move
// or later; the searches started and the processor time they took, per deal and against
// the player's time (the sum of the gaps); the whole process's processor time; resident memory.
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "Board.h"
#include "Clock.h"
#include "HintFinder.h"
#include "MainFrm.h"
#include "RandomSource.h"
#include "ResidentMemory.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

// Deals drawn from one seeded generator, so that runs with the same seed play the same boards.
class SeededRandom final : public corvella::RandomSource {
  public:
    explicit SeededRandom(unsigned seed) : random_(seed) {}
    void Seed() override {}
    float Next() override { return std::uniform_real_distribution<float>(0.0F, 1.0F)(random_); }

  private:
    std::mt19937 random_;
};

// The real search, counting the searches that run and the processor time their threads spend.
struct SearchCount {
    std::atomic<int> running{0};
    std::atomic<long> started{0};
    std::atomic<long long> cpuNs{0};
};

long long ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

corvella::HintSearch Counted(SearchCount& count) {
    return [&count](const corvella::Board& board, std::stop_token stop) {
        ++count.running;
        ++count.started;
        const long long start = ThreadCpuNs();
        auto answer = corvella::HintFinder::FindWay(board, std::move(stop));
        count.cpuNs += ThreadCpuNs() - start;
        --count.running;
        return answer;
    };
}

struct Figures {
    std::vector<double> all;
    std::vector<double> atDeal;
    // The presses that waited longer than a frame (16 ms), by how long after the board appeared
    // they came: within 100 ms of a move, or later.
    int slowSoonAfterAMove = 0;
    int slowLater = 0;
};

void PrintWaits(const char* what, std::vector<double> ms) {
    if (ms.empty()) {
        std::printf("%s: no presses\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s (%zu presses): median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms\n",
                what, ms.size(), ms[ms.size() / 2],
                ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], ms.back());
}

class Player {
  public:
    Player(corvella::MainFrm& window, SearchCount& count, unsigned seed, bool realTime)
        : window_(window), count_(count), random_(seed), realTime_(realTime) {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->objectName() == QLatin1String("mnuGameHint")) {
                hint_ = action;
            } else if (action->objectName() == QLatin1String("mnuGameNew")) {
                newGame_ = action;
            }
        }
        keys_ = window.findChild<QWidget*>(QStringLiteral("Text1"));
    }
    bool Ready() const { return hint_ && newGame_ && keys_; }

    void PlayDeal(Figures& figures) {
        newGame_->trigger();
        if (Chance(20)) {
            figures.atDeal.push_back(PressF4());
            figures.all.push_back(figures.atDeal.back());
        }
        const int moves = Between(10, 40);
        bool following = false;
        for (int i = 0; i < moves; ++i) {
            const Ms gap(Between(150, 600));
            playerMs_ += gap.count();
            if (Chance(following ? 60 : 10)) {
                const Ms before(std::uniform_real_distribution<double>(0.0, gap.count())(random_));
                Wait(before);
                figures.all.push_back(PressF4());
                if (figures.all.back() > 16.0) {
                    ++(before.count() < 100.0 ? figures.slowSoonAfterAMove : figures.slowLater);
                }
                Wait(gap - before);
            } else {
                Wait(gap);
            }
            following = Move();
            ++moves_;
        }
    }
    double PlayerSeconds() const { return playerMs_ / 1000.0; }
    long Moves() const { return moves_; }

  private:
    bool Chance(int percent) { return Between(0, 99) < percent; }
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    // F4, and the wait until the hint is on the board or the request has ended without one.
    double PressF4() {
        const auto start = Clock::now();
        hint_->trigger();
        while (!window_.CurrentGame().HintOnShow() && window_.CurrentGame().HintAsked()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return Ms(Clock::now() - start).count();
    }

    // A gap of `length`: the game's events handled all along; cut short once nothing runs.
    void Wait(Ms length) {
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(length);
        while (Clock::now() < end) {
            QCoreApplication::processEvents();
            if (!realTime_ && count_.running == 0 && !window_.HintSearchRunning()) {
                QCoreApplication::processEvents();
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // A move by arrow key: along the hint on show six times in ten, or a random one, never one
    // that wins. True when it followed the hint.
    bool Move() {
        const corvella::Game& game = window_.CurrentGame();
        if (const auto& shown = game.HintOnShow(); shown && Chance(60) && !Wins(shown->cell)) {
            Press(shown->toward);
            return true;
        }
        for (;;) {
            const auto toward = static_cast<corvella::Direction>(Between(0, 3));
            const int tile =
                corvella::Board::Neighbour(game.BlankIndex(), corvella::Opposite(toward));
            if (tile >= 0 && !Wins(tile)) {
                Press(toward);
                return false;
            }
        }
    }
    bool Wins(int tile) const {
        corvella::Board board = window_.CurrentGame().CurrentBoard();
        return board.SlideTiles(tile) && board.IsSolved();
    }
    void Press(corvella::Direction toward) {
        static constexpr Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
        QTest::keyClick(keys_, kKeys[static_cast<int>(toward)]);
    }

    corvella::MainFrm& window_;
    SearchCount& count_;
    std::mt19937 random_;
    bool realTime_;
    QAction* hint_ = nullptr;
    QAction* newGame_ = nullptr;
    QWidget* keys_ = nullptr;
    double playerMs_ = 0;
    long moves_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    int deals = 1000;
    unsigned seed = 1;
    bool realTime = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--real-time") == 0) {
            realTime = true;
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = static_cast<unsigned>(std::stoul(argv[++i]));
        } else {
            deals = std::max(1, std::stoi(argv[i]));
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QTemporaryDir folder;
    SearchCount count;
    const double cpuAtStart = ProcessCpuSeconds();
    Figures figures;
    double playerSeconds = 0;
    long moves = 0;
    const auto start = Clock::now();
    {
        corvella::MainFrm window(folder.filePath(QStringLiteral("scores.ini")).toStdString(),
                                 std::make_unique<corvella::SteadyClock>(),
                                 std::make_unique<SeededRandom>(seed), Counted(count));
        window.show();
        Player player(window, count, seed + 1, realTime);
        if (!player.Ready()) {
            std::fprintf(stderr, "play_bench: the window's Hint, New Game or keys are missing\n");
            return 1;
        }
        for (int i = 0; i < deals; ++i) {
            player.PlayDeal(figures);
        }
        playerSeconds = player.PlayerSeconds();
        moves = player.Moves();
        std::printf("resident memory at the end: %.1f MiB\n", corvella::ResidentMiB());
    }
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double searchSeconds = static_cast<double>(count.cpuNs.load()) / 1e9;
    std::printf("deals: %d, moves: %ld, time: %s, run took %.0f s\n", deals, moves,
                realTime ? "real" : "idle gaps skipped", wallSeconds);
    PrintWaits("F4 to answer, all presses", figures.all);
    PrintWaits("F4 to answer, at the deal", figures.atDeal);
    std::printf("presses over 16 ms: %ld at the deal, %d within 100 ms of a move, %d later\n",
                std::count_if(figures.atDeal.begin(), figures.atDeal.end(),
                              [](double ms) { return ms > 16.0; }),
                figures.slowSoonAfterAMove, figures.slowLater);
    std::printf(
        "searches: %ld, processor time searching %.2f s (%.1f ms per deal, %.2f%% of one "
        "processor over %.0f s of play)\n",
        count.started.load(), searchSeconds, 1000.0 * searchSeconds / deals,
        100.0 * searchSeconds / playerSeconds, playerSeconds);
    std::printf("processor time of the whole process: %.2f s\n", ProcessCpuSeconds() - cpuAtStart);
    return 0;
}
