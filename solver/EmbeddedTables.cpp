#include "EmbeddedTables.h"

#if CORVELLA_SOLVER_EMBED_TABLES

// The assembler copies the generated file into a read-only section between two symbols. The
// pages are mapped from the executable on demand: only the ones a search touches take memory.
#if defined(__APPLE__)
#define CORVELLA_TABLES_SECTION ".const_data"
#define CORVELLA_TABLES_SYMBOL(name) "_" #name
#elif defined(_WIN32)
#define CORVELLA_TABLES_SECTION ".rdata,\"dr\""
#define CORVELLA_TABLES_SYMBOL(name) #name
#else
#define CORVELLA_TABLES_SECTION ".rodata"
#define CORVELLA_TABLES_SYMBOL(name) #name
#endif

asm(".pushsection " CORVELLA_TABLES_SECTION "\n"
    ".balign 64\n"
    ".globl " CORVELLA_TABLES_SYMBOL(corvella_pattern_tables_begin) "\n"
    CORVELLA_TABLES_SYMBOL(corvella_pattern_tables_begin) ":\n"
    ".incbin \"" CORVELLA_PATTERN_TABLES_FILE "\"\n"
    ".globl " CORVELLA_TABLES_SYMBOL(corvella_pattern_tables_end) "\n"
    CORVELLA_TABLES_SYMBOL(corvella_pattern_tables_end) ":\n"
    ".popsection\n");

extern "C" const std::uint8_t corvella_pattern_tables_begin[];
extern "C" const std::uint8_t corvella_pattern_tables_end[];

namespace corvella::solver {

std::span<const std::uint8_t> EmbeddedTables::Bytes() {
    return {corvella_pattern_tables_begin, corvella_pattern_tables_end};
}

}  // namespace corvella::solver

#else

namespace corvella::solver {

std::span<const std::uint8_t> EmbeddedTables::Bytes() {
    return {};
}

}  // namespace corvella::solver

#endif
