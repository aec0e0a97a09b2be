// Writes the solver's pattern tables to the file named on the command line; run by the build.
// Usage: corvella_table_generator OUTPUT

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

#include "PatternDatabaseBuilder.h"

using corvella::solver::PatternDatabaseBuilder;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    try {
        const std::vector<std::uint8_t> bytes = PatternDatabaseBuilder::BuildTableFile();
        // Write beside the target and rename, so an interrupted build never leaves a short file.
        const std::filesystem::path target = argv[1];
        std::filesystem::path partial = target;
        partial += ".partial";
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "%s: cannot write %s\n", argv[0], partial.c_str());
                return 1;
            }
        }
        std::filesystem::rename(partial, target);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
