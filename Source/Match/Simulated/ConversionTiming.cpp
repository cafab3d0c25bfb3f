/*
 * Measures what turning a match's JSON text into a match with its turn costs beside parsing that
 * text alone. The text is built once, before any timing, and both loops read it, so they differ
 * only in the work done. The conversion loop parses the text again on each run, so its figure
 * includes the parse.
 */
#include "Match/Simulated/ConversionTiming.h"

#include "Match/Conversion/MatchConversion.h"
#include "Match/Simulated/SampleMatches.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"

#include <chrono>

namespace Kavelo {

namespace {

// The clock is read only around the whole loop, so 2000 runs in 50000 microseconds give 25 each.
// The number of runs is the divisor and must be above zero.
template <typename Work>
double MicrosecondsPerRun(int runs, Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        work();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / runs;
}

} // namespace

ConversionTiming ConversionTiming::Measure(int eventCount, int runs)
{
    const std::string localUser(SampleMatches::LocalUserUuid);
    const std::string text = SampleMatches::CasualMatch("timing_match_uuid", eventCount).ToString();
    ConversionTiming timing;
    timing.EventCount = eventCount;
    timing.TextBytes = static_cast<int>(text.size());
    size_t sink = 0;
    // One warm-up each, so that neither pays for first-touch allocations.
    sink += ParseJson(text).size();
    sink += MatchConversion::ToMatchTurn(TopicMessageMultiplayerMatch::FromJson(ParseJson(text)), localUser)
                ->Match()
                ->Uuid()
                .size();
    timing.ParseOnlyMicroseconds = MicrosecondsPerRun(runs, [&] { sink += ParseJson(text).size(); });
    timing.HostTextToMatchTurnMicroseconds = MicrosecondsPerRun(runs, [&] {
        auto turn =
            MatchConversion::ToMatchTurn(TopicMessageMultiplayerMatch::FromJson(ParseJson(text)), localUser);
        sink += turn->GameTurn().IsSomething() ? 1 : 0;
    });
    // Keeps the work from being optimised away.
    if (sink == 0)
        timing.EventCount = -1;
    return timing;
}

} // namespace Kavelo
