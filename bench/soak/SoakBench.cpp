// soak [MOVES] [GAMES]
// Plays the real main window on the offscreen platform: MOVES random moves (default 10 000),
// each a press on a random tile in line with the blank followed by a repaint of the window, and
// GAMES new games (default 200) spread among them. Prints resident memory after the first game
// and at the end, and the mean and 99th-percentile time per move including the repaint.
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "ResidentMemory.h"

namespace {

// Cells that share a row or a column with the blank: every one of them is a legal move.
std::vector<int> InLine(int blank) {
    std::vector<int> cells;
    for (int i = 0; i < 16; ++i) {
        if (i != blank && (i / 4 == blank / 4 || i % 4 == blank % 4)) {
            cells.push_back(i);
        }
    }
    return cells;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int moves = argc > 1 ? std::stoi(argv[1]) : 10000;
    const int games = argc > 2 ? std::stoi(argv[2]) : 200;

    QTemporaryDir folder;  // a win, unlikely as it is, must not touch a real score file
    corvella::MainFrm window(folder.filePath(QStringLiteral("Corvella.ini")).toStdString());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "soak: the window was not shown\n");
        return 1;
    }
    // A win is possible in principle; close whatever dialog it opens so the run goes on.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    closer.start(20);

    std::mt19937 dice(20261215);
    QCoreApplication::processEvents();
    const double startMiB = corvella::ResidentMiB();
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(moves));
    const int movesPerGame = std::max(1, moves / std::max(1, games));
    int gamesPlayed = 0;
    for (int move = 0; move < moves; ++move) {
        if (move > 0 && move % movesPerGame == 0 && gamesPlayed < games) {
            QTest::keyClick(&window, Qt::Key_F2);
            ++gamesPlayed;
        }
        const std::vector<int> cells = InLine(window.CurrentGame().BlankIndex());
        const int target = cells[dice() % cells.size()];
        auto* tile = window.findChild<QWidget*>(QStringLiteral("Block%1").arg(target));
        const QPoint centre = tile->mapTo(&window, tile->rect().center());
        const auto start = std::chrono::steady_clock::now();
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, centre);
        window.repaint();
        const auto end = std::chrono::steady_clock::now();
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, centre);
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    while (gamesPlayed < games) {
        QTest::keyClick(&window, Qt::Key_F2);
        ++gamesPlayed;
    }
    QCoreApplication::processEvents();
    const double endMiB = corvella::ResidentMiB();

    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double total = 0.0;
    for (double t : times) {
        total += t;
    }
    std::printf("moves: %d, new games: %d\n", moves, gamesPlayed);
    std::printf("resident memory: %.1f MiB at start, %.1f MiB at end (growth %.2f MiB)\n", startMiB,
                endMiB, endMiB - startMiB);
    std::printf(
        "time per move with repaint: mean %.0f us, median %.0f us, 99th percentile %.0f us\n",
        total / static_cast<double>(times.size()), sorted[sorted.size() / 2],
        sorted[sorted.size() * 99 / 100]);
    return 0;
}
