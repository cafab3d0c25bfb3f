#pragma once

#include <cstdint>

namespace Kavelo {

/// A measuring aid, off unless the environment variable KAVELO_MEASURE is set (Benchmarks/Speed.sh
/// sets it; Benchmarks/BareWindow reads the same variable and writes the same lines):
///
///   KAVELO_MEASURE=presents       one line "kavelo-measure present N NANOSECONDS" on standard output
///                                 for each frame presented, N counting from 1, the time on the
///                                 monotonic clock;
///   KAVELO_MEASURE=first-present  the same line for the first frame, after which the program quits.
///
/// Off, it costs one test of a flag for each frame presented.
class PresentProbe {
public:
    PresentProbe();

    /// Called right after each present.
    void Presented();
    /// Whether the program should quit now: it was asked to stop after its first picture.
    bool Done() const { return _quitAfterFirst && _presents > 0; }

private:
    bool _on = false;
    bool _quitAfterFirst = false;
    int64_t _presents = 0;
};

} // namespace Kavelo
