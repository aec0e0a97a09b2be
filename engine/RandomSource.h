#pragma once

namespace corvella {

// Where the shuffle's chance comes from. Tests pass a fixed sequence; the game passes a
// ClockSeededRandom.
class RandomSource {
  public:
    virtual ~RandomSource() = default;

    // Called once at the start of every shuffle, before the first draw.
    virtual void Seed() = 0;
    // A uniform single-precision value in [0, 1).
    virtual float Next() = 0;
};

}  // namespace corvella
