#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace Kavelo {

/// The one source of every random choice and GUID of the process. Given a seed, a run repeats.
/// Each user draws a seed from it for a generator of its own, so that one user's draws do not shift
/// another's.
class SeedSource {
public:
    /// Starts the source again from a seed.
    static void Reset(uint64_t seed);
    static uint64_t Next();
};

/// A generator seeded from the seed source.
class RandomGenerator {
public:
    RandomGenerator() : _engine(SeedSource::Next()) { }
    explicit RandomGenerator(uint64_t seed) : _engine(seed) { }
    /// A whole number from low to high, both included.
    int Range(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_engine); }
    /// A number from 0 up to, not including, 1.
    double Unit() { return std::uniform_real_distribution<double>(0, 1)(_engine); }
    std::mt19937_64& Engine() { return _engine; }

private:
    std::mt19937_64 _engine;
};

/// A new random version-4 UUID in its lower-case text form, drawn from the seed source.
std::string NewUuid();

} // namespace Kavelo
