#include "PatternTables.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

#include "PatternDatabaseBuilder.h"
#include "PatternTableLayout.h"

#if CORVELLA_SOLVER_EMBED_TABLES

// The assembler copies the generated file into the read-only data section between two symbols.
// The pages are mapped from the executable on demand: only the ones a search touches take memory.
asm(".pushsection .rodata\n"
    ".balign 64\n"
    ".globl corvella_pattern_tables_begin\n"
    "corvella_pattern_tables_begin:\n"
    ".incbin \"" CORVELLA_PATTERN_TABLES_FILE
    "\"\n"
    ".globl corvella_pattern_tables_end\n"
    "corvella_pattern_tables_end:\n"
    ".popsection\n");

extern "C" const std::uint8_t corvella_pattern_tables_begin[];
extern "C" const std::uint8_t corvella_pattern_tables_end[];

#endif

namespace corvella {
namespace {

using TableStarts = std::array<const std::uint8_t*, PatternPartition::kPatterns>;

// The bytes the build linked into the program; empty when it was configured without them.
std::span<const std::uint8_t> LinkedInBytes() {
#if CORVELLA_SOLVER_EMBED_TABLES
    return {corvella_pattern_tables_begin, corvella_pattern_tables_end};
#else
    return {};
#endif
}

// Where each group's table starts inside `bytes`; nullopt when the bytes are short, damaged or
// made for other groups.
std::optional<TableStarts> Read(std::span<const std::uint8_t> bytes) {
    constexpr auto kOffsets = PatternTableLayout::Offsets();
    constexpr auto kHeader = PatternTableLayout::Header();
    if (bytes.size() != kOffsets.back() ||
        !std::equal(kHeader.begin(), kHeader.end(), bytes.begin())) {
        return std::nullopt;
    }
    TableStarts starts{};
    for (std::size_t group = 0; group < PatternPartition::kPatterns; ++group) {
        starts[group] = bytes.data() + kOffsets[group];
    }
    return starts;
}

}  // namespace

const PatternTables& PatternTables::Instance() {
    // A function-local static: its initialisation is thread-safe and runs once.
    static const PatternTables tables;
    return tables;
}

PatternTables::PatternTables() {
    std::span<const std::uint8_t> bytes = LinkedInBytes();
    if (bytes.empty()) {
        built_ = PatternDatabaseBuilder::BuildTableFile();
        bytes = built_;
    }
    const std::optional<TableStarts> starts = Read(bytes);
    if (!starts) {
        // Only linked-in bytes can fail this: tables built just now always match.
        throw std::logic_error("the linked-in pattern tables do not match this solver");
    }
    tables_ = *starts;
}

void PatternTables::ReleasePages() const {
    if (!built_.empty()) {
        return;  // made in memory: giving its pages back would lose them
    }
    const std::span<const std::uint8_t> bytes = LinkedInBytes();
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // Only the pages that hold nothing but the tables.
    const std::uintptr_t first =
        (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) & ~(page - 1);
    const std::uintptr_t last =
        reinterpret_cast<std::uintptr_t>(bytes.data() + bytes.size()) & ~(page - 1);
    if (last > first) {
        // Best effort: a refusal only leaves the pages where they are.
        static_cast<void>(::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED));
    }
}

}  // namespace corvella
