// Writes the solver's pattern tables to the file named on the command line; run by the build.
// Usage: corvella_table_generator OUTPUT

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "PatternDatabaseBuilder.h"

using corvella::PatternDatabaseBuilder;

namespace {

// Writes `bytes` to `path` and closes it; false when any of it failed, the last flush on close
// included, and then no file is left at `path`.
bool WriteWhole(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) {
        return true;
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

}  // namespace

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
        if (!WriteWhole(partial, bytes)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], partial.c_str());
            return 1;
        }
        std::filesystem::rename(partial, target);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
