#pragma once

#include "Runtime/JsonFull.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Kavelo::Hosting {

/// What one seed's run came to.
struct FaultReport {
    uint64_t Seed = 0;
    /// The match played, as "Blitz Draw".
    std::string Kind;
    /// Every fault in the order it happened, with the host's frame: the same seed writes the same log.
    std::vector<std::string> Log;
    /// What the checks at the end found; empty when the run passed.
    std::vector<std::string> Failures;
    /// The server's record of the match at the end.
    Json FinalRecord;
    int64_t Frames = 0;
    /// Turns the server took, and reloads the players asked for.
    int Publishes = 0;
    int Reloads = 0;
    /// The warnings both modules posted, by type: those the faults call for are expected.
    std::map<std::string, int> Warnings;
    double Seconds = 0;

    bool Passed() const { return Failures.empty(); }
    /// The seed, its failures and its fault log, for a failing run's message.
    std::string Text() const;
};

/// Plays one match between two modules through the test host while the seed picks faults: replies
/// and pushes delayed, dropped, delivered twice or swapped; requests answered with each failure
/// status or held past their time limit; focus lost and regained, resizes to each screen size,
/// switches to another match and back, unloads and reloads, a driver killed and started again, stray
/// taps and drags. Then the faults stop and both players play on to the end with only what a player
/// has: the reload prompt and the buttons on screen. The checks at the end go into the report.
FaultReport RunFaultSeed(uint64_t seed, const std::filesystem::path& dataDirectory);

/// Seeds from a text such as "1-1000" or "3,7,20-25"; nothing for an empty or malformed text.
std::vector<uint64_t> ParseSeeds(const std::string& text);

} // namespace Kavelo::Hosting
