#pragma once

#include <cstdint>
#include <span>

namespace corvella::solver {

// The pattern table file that the build generated and linked into the program as read-only
// data, so the solver needs no start-up work and no file on disk.
class EmbeddedTables {
  public:
    // The linked-in bytes; empty when the build was configured without them.
    static std::span<const std::uint8_t> Bytes();
};

}  // namespace corvella::solver
