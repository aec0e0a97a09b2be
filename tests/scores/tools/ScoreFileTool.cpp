// Runs one score-file operation in a process of its own, so that a test can trace it, inject
// system-call faults into it, kill it part way or run several copies at once:
//   score_file_tool [--as-nobody] [--hold MS] load|save|reset|none|add PATH [NAME]
// load prints the table the file holds, one field a line; save writes a fixed table of its own
// (TestTable) over the file, through the change a save makes (the file locked and read first);
// add puts a game of 1 move and 1 second by NAME first in the moves half, pushing the others
// down, as a won game goes into the table the file holds; reset is the Clear button's reset; none
// does nothing after start-up, which tells a tracer how many system calls start-up takes.
// --hold keeps a change waiting MS milliseconds between reading the table and writing it, as a
// slow disk would, so copies run at once overlap. Exit status 0 when the operation succeeded, 1
// with the message on standard error when it failed, 2 on bad usage.
#include <grp.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "FailureText.h"
#include "ScoreFile.h"
#include "ScoreFileTestAccess.h"

namespace {

using corvella::ScoreTable;
using corvella::testing::ScoreFileTestAccess;

ScoreTable TestTable() {
    ScoreTable table;
    for (int i = 1; i <= ScoreTable::kEntries; ++i) {
        table.Entry(i) = {static_cast<std::int16_t>(10 + i), static_cast<std::int16_t>(20 + i),
                          "Saved " + std::to_string(i)};
    }
    return table;
}

// `table` with a game of 1 move and 1 second by `name` first in the moves half.
ScoreTable WithGameFirst(ScoreTable table, const std::string& name) {
    table.Entry(3) = table.Entry(2);
    table.Entry(2) = table.Entry(1);
    table.Entry(1) = {1, 1, name};
    return table;
}

bool BecomeNobody() {
    constexpr uid_t kNobody = 65534;
    return geteuid() != 0 ||
           (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0);
}

int Finish(const std::optional<corvella::ScoreFileFailure>& failure) {
    if (failure) {
        std::fprintf(stderr, "%s\n", corvella::testing::FailureText(*failure).c_str());
        return 1;
    }
    return 0;
}

int Load(const corvella::ScoreFile& file) {
    const ScoreTable table = file.LoadScores();
    for (int i = 1; i <= ScoreTable::kEntries; ++i) {
        const corvella::HSEntry& entry = table.Entry(i);
        std::printf("%d\n%d\n%s\n", entry.Moves, entry.Time, entry.Name.c_str());
    }
    return 0;
}

// Runs `operation`; 2 when there is no such operation.
int Run(const std::string& operation, const corvella::ScoreFile& file, const std::string& name,
        std::chrono::milliseconds hold) {
    const auto change = [&](const ScoreTable& current) {
        std::this_thread::sleep_for(hold);
        return std::optional<ScoreTable>(operation == "add" ? WithGameFirst(current, name)
                                                            : TestTable());
    };
    if (operation == "none") {
        return 0;
    }
    if (operation == "load") {
        return Load(file);
    }
    if (operation == "save" || operation == "add") {
        return Finish(ScoreFileTestAccess::UpdateScores(file, change));
    }
    if (operation == "reset") {
        return Finish(file.ResetScores());
    }
    std::fprintf(stderr, "score_file_tool: unknown operation %s\n", operation.c_str());
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    if (argc > first && std::strcmp(argv[first], "--as-nobody") == 0) {
        ++first;
        if (!BecomeNobody()) {
            std::perror("score_file_tool: cannot become nobody");
            return 2;
        }
    }
    std::chrono::milliseconds hold{0};
    if (argc > first + 1 && std::strcmp(argv[first], "--hold") == 0) {
        hold = std::chrono::milliseconds(std::atoi(argv[first + 1]));
        first += 2;
    }
    const bool adds = argc > first && std::strcmp(argv[first], "add") == 0;
    if (argc != first + (adds ? 3 : 2)) {
        std::fprintf(stderr,
                     "usage: score_file_tool [--as-nobody] [--hold MS] "
                     "load|save|reset|none|add PATH [NAME]\n");
        return 2;
    }
    return Run(argv[first], corvella::ScoreFile(argv[first + 1]), adds ? argv[first + 2] : "",
               hold);
}
