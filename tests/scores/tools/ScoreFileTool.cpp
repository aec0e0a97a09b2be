// Runs one score-file operation in a process of its own, so that a test can trace it, inject
// system-call faults into it or kill it part way:
//   score_file_tool [--as-nobody] load|save|reset|none PATH
// load prints the table the file holds, one field a line; save writes a fixed table of its own
// (TestTable) over the file; reset is the Clear button's reset; none does nothing after start-up,
// which tells a tracer how many system calls start-up takes. Exit status 0 when the operation
// succeeded, 1 with the message on standard error when it failed, 2 on bad usage.
#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "ScoreFile.h"

namespace {

corvella::ScoreTable TestTable() {
    corvella::ScoreTable table;
    for (int i = 1; i <= corvella::ScoreTable::kEntries; ++i) {
        table.Entry(i) = {static_cast<std::int16_t>(10 + i), static_cast<std::int16_t>(20 + i),
                          "Saved " + std::to_string(i)};
    }
    return table;
}

int Finish(const std::optional<std::string>& error) {
    if (error) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    if (argc > first && std::strcmp(argv[first], "--as-nobody") == 0) {
        ++first;
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            std::perror("score_file_tool: cannot become nobody");
            return 2;
        }
    }
    if (argc != first + 2) {
        std::fprintf(stderr, "usage: score_file_tool [--as-nobody] load|save|reset|none PATH\n");
        return 2;
    }
    const std::string operation = argv[first];
    const corvella::ScoreFile file(argv[first + 1]);
    if (operation == "none") {
        return 0;
    }
    if (operation == "load") {
        const corvella::ScoreTable table = file.LoadScores();
        for (int i = 1; i <= corvella::ScoreTable::kEntries; ++i) {
            const corvella::HSEntry& entry = table.Entry(i);
            std::printf("%d\n%d\n%s\n", entry.Moves, entry.Time, entry.Name.c_str());
        }
        return 0;
    }
    if (operation == "save") {
        return Finish(file.SaveScores(TestTable()));
    }
    if (operation == "reset") {
        return Finish(file.ResetScores());
    }
    std::fprintf(stderr, "score_file_tool: unknown operation %s\n", operation.c_str());
    return 2;
}
