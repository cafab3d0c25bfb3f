/*
 * Reads KAVELO_MEASURE once, at construction, then counts presents and prints a timestamped line
 * for each, the count also deciding Done().
 */
#include "Programs/Player/PresentProbe.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Kavelo {

PresentProbe::PresentProbe()
{
    const char* mode = std::getenv("KAVELO_MEASURE");
    if (!mode)
        return;
    // Any other value leaves both flags false, as if unset.
    _on = std::strcmp(mode, "presents") == 0 || std::strcmp(mode, "first-present") == 0;
    _quitAfterFirst = std::strcmp(mode, "first-present") == 0;
}

void PresentProbe::Presented()
{
    if (!_on)
        return;
    ++_presents;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    std::printf("kavelo-measure present %lld %lld\n", static_cast<long long>(_presents),
        static_cast<long long>(now.count()));
    // Piped output is usually block-buffered; flushing hands each line over at once.
    std::fflush(stdout);
}

} // namespace Kavelo
