// Measures the computer opponents on whole headless matches:
//  1. the time of a level Four move, and the heap allocations per searched position;
//  2. how often each level beats a player of level One, per variant.

#include "AllocationCounter.h"
#include "Game/AIStrategy/AIStrategyFactory.h"
#include "Game/AIStrategy/AutoPlayer.h"
#include "Game/AIStrategy/MinimaxAIStrategy.h"
#include "Game/Rules/AIGame.h"
#include "Match/Simulated/ConversionTiming.h"
#include "Models/AIMatch.h"
#include "Runtime/Random.h"
#include "Tools/Diagnostics/Remote.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <memory>
#include <vector>

using namespace Kavelo;

namespace {

const MatchVariant Variants[] = {MatchVariant::Fives, MatchVariant::Draw, MatchVariant::Block};
// The order is that of the One to Four headings that ReportWinShares prints as fixed text, so the
// two must change together.
const AIMatchDifficulty Levels[] = {
    AIMatchDifficulty::One, AIMatchDifficulty::Two, AIMatchDifficulty::Three, AIMatchDifficulty::Four};

/// Counts the remote warnings; a sound match writes none.
class WarningCounter final : public IRemoteLogger {
public:
    // Registration lasts as long as the object: main makes it before the reports and reads Count
    // after them, so a warning from any of the three is counted.
    WarningCounter() { Remote::Install(*this); }
    ~WarningCounter() override { Remote::Uninstall(*this); }
    void Log(std::string_view, std::string_view, LogSeverity, std::string_view) override { ++Count; }
    int Count = 0;
};

// Timed fills this by position in a braced list, so the order of the fields matters. Allocations
// and Positions belong to this one move and are not running totals.
struct MoveSample {
    double Microseconds;
    std::uint64_t Allocations;
    std::uint64_t Positions;
};

/// The level Four search, timed on every move it chooses.
class TimedMinimax final : public AIStrategy {
public:
    // The samples are held by reference and must outlive the player that owns this strategy.
    // ReportMoveTimes declares the vector outside its match loop, so the moves of all matches of a
    // variant gather in it.
    TimedMinimax(Game& game, std::vector<MoveSample>& samples)
        : AIStrategy(game), _inner(game, 6, true, 0.1f), _samples(samples)
    {
    }
    std::optional<Play> BestPlay() override
    {
        return Timed([&] { return _inner.BestPlay(); });
    }
    std::optional<Play> BestFirstPlay() override
    {
        return Timed([&] { return _inner.BestFirstPlay(); });
    }

private:
    // Runs either choice of the inner search between two readings of each counter and keeps the
    // differences. If the allocation counter goes from 5000 to 5012 during a move, that move is
    // charged 12. The closing readings are taken while the sample is being built, before push_back
    // can grow the vector, so the growth is not charged to the move.
    template <typename Choose>
    std::optional<Play> Timed(Choose choose)
    {
        const std::uint64_t allocationsBefore = Bench::HeapAllocations();
        const std::uint64_t positionsBefore = _inner.PositionsSearched();
        // The clock is read last before the choice and first after it, which keeps the counter
        // readings out of the measured time.
        const auto start = std::chrono::steady_clock::now();
        const std::optional<Play> play = choose();
        const auto stop = std::chrono::steady_clock::now();
        // A turn without a fitting bone searches nothing: the computer draws. Only chosen moves count.
        if (play)
            _samples.push_back({std::chrono::duration<double, std::micro>(stop - start).count(),
                Bench::HeapAllocations() - allocationsBefore, _inner.PositionsSearched() - positionsBefore});
        return play;
    }

    MinimaxAIStrategy _inner;
    std::vector<MoveSample>& _samples;
};

AIMatch MatchOf(MatchVariant variant, AIMatchDifficulty level)
{
    return AIMatch(variant, MatchWinScoreLevel::Low, level, UtcTime {});
}

// Nearest-rank percentile over a copy, so the caller's order stays as it was. The added 0.5 rounds
// the rank: with 5 values the 50th gives 0.5 * 4 + 0.5 = 2.5, cut to index 2, the middle one. At
// 100 the index is the last, which is how PrintMoveRow gets its maximum. No values give 0.
double Percentile(std::vector<double> values, double percent)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(percent / 100.0 * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void PrintMoveRow(std::string_view name, const std::vector<MoveSample>& samples)
{
    std::vector<double> times;
    std::uint64_t allocations = 0;
    std::uint64_t positions = 0;
    for (const MoveSample& sample : samples) {
        times.push_back(sample.Microseconds / 1000.0);
        allocations += sample.Allocations;
        positions += sample.Positions;
    }
    // The limit is inclusive: a move of exactly 1.0 ms counts as within.
    const auto within = std::count_if(times.begin(), times.end(), [](double ms) { return ms <= 1.0; });
    // At least 1, so that a row without samples prints zeros instead of dividing by zero. The same
    // guard stands on the positions below.
    const double moves = static_cast<double>(std::max<std::size_t>(samples.size(), 1));
    fmt::print("| {} | {} | {:.3f} | {:.3f} | {:.3f} | {:.2f} % | {:.0f} | {} | {:.4f} |\n", name,
        samples.size(), Percentile(times, 50), Percentile(times, 99), Percentile(times, 100),
        100.0 * static_cast<double>(within) / moves, static_cast<double>(positions) / moves, allocations,
        static_cast<double>(allocations) / static_cast<double>(std::max<std::uint64_t>(positions, 1)));
}

void ReportMoveTimes(int matchesPerVariant)
{
    fmt::print("Level Four move time over {} matches per variant (level Four against level Four)\n\n",
        matchesPerVariant);
    fmt::print("| variant | moves | p50 (ms) | p99 (ms) | max (ms) | within 1 ms | positions/move | "
               "heap allocations | allocations/position |\n");
    fmt::print("|---|---|---|---|---|---|---|---|---|\n");
    // The raw samples are kept for the last row because percentiles of the variants cannot be
    // combined into one of the whole.
    std::vector<MoveSample> all;
    for (const MatchVariant variant : Variants) {
        std::vector<MoveSample> samples;
        for (int i = 0; i < matchesPerVariant; ++i) {
            // The game is declared before the player that refers to it, so it is destroyed after
            // it. Only the local side gets the timed strategy; the opponent's moves add no
            // samples.
            AIGame game(MatchOf(variant, AIMatchDifficulty::Four));
            AutoPlayer local(game, std::make_unique<TimedMinimax>(game, samples));
            game.NewGame();
            local.PlayToTheEnd();
        }
        PrintMoveRow(EnumName(variant), samples);
        all.insert(all.end(), samples.begin(), samples.end());
    }
    PrintMoveRow("all", all);
    fmt::print("\nGoal: 99 % within 1 ms, the worst within 4.17 ms (a quarter of a frame).\n\n");
}

void ReportWinShares(int matchesPerCell)
{
    fmt::print("Share of matches won by each level against a local player of level One ({} matches a cell, "
               "win score Low)\n\n",
        matchesPerCell);
    fmt::print("| variant | One | Two | Three | Four |\n|---|---|---|---|---|\n");
    for (const MatchVariant variant : Variants) {
        std::string row = fmt::format("| {} |", EnumName(variant));
        for (const AIMatchDifficulty level : Levels) {
            int computerWins = 0;
            for (int i = 0; i < matchesPerCell; ++i) {
                AIGame game(MatchOf(variant, level));
                AutoPlayer local(game, AIStrategyFactory::Create(game, variant, AIMatchDifficulty::One));
                game.NewGame();
                local.PlayToTheEnd();
                // The comparison adds 1 or 0. An equal score is not a win for the computer, so 640
                // wins in 1000 matches print as 64.0 %.
                computerWins += game.GameData.BadGuy.Score > game.GameData.GoodGuy.Score;
            }
            row += fmt::format(" {:.1f} % |", 100.0 * computerWins / matchesPerCell);
        }
        fmt::print("{}\n", row);
    }
    fmt::print("\n");
}

/// The cost of reading a match the host sends: its text to a match with its turn, against the bare
/// JSON parse of the same text, for a match of 20 events.
void ReportConversion()
{
    // The run count stands again as plain text in the heading below and must be changed in both
    // places.
    const auto timing = ConversionTiming::Measure(20, 3000);
    fmt::print("Host text to match turn ({} events, {} bytes, mean of 3000 runs)\n\n", timing.EventCount,
        timing.TextBytes);
    fmt::print("| step | microseconds |\n|---|---|\n");
    fmt::print("| bare JSON parse | {:.1f} |\n", timing.ParseOnlyMicroseconds);
    fmt::print("| host text to match turn | {:.1f} |\n", timing.HostTextToMatchTurnMicroseconds);
    fmt::print("| ratio | {:.2f} |\n\nGoal: at most 2 times the bare parse.\n\n", timing.Ratio());
}

// Returns the value after the first occurrence of the name. The loop stops one short of the end,
// so a name in last place has no value and gives the fallback.
int ArgumentAfter(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::puts("kavelo-bench [--timed-matches N] [--matches N] [--seed N]");
        return 0;
    }
    const int timedMatches = ArgumentAfter(argc, argv, "--timed-matches", 300);
    const int matches = ArgumentAfter(argc, argv, "--matches", 1000);
    // Seeded before the first game is made and not again between the reports.
    SeedSource::Reset(static_cast<std::uint64_t>(ArgumentAfter(argc, argv, "--seed", 1)));

    WarningCounter warnings;
    const auto start = std::chrono::steady_clock::now();
    ReportMoveTimes(timedMatches);
    ReportWinShares(matches);
    ReportConversion();
    const auto stop = std::chrono::steady_clock::now();
    // The whole run allocates for every posted game state: proof that the counter counts.
    fmt::print("Remote warnings written: {}. Heap allocations in the whole run: {}. Total time {:.1f} s.\n",
        warnings.Count, Bench::HeapAllocations(), std::chrono::duration<double>(stop - start).count());
    // The exit status depends on the warnings alone; the printed goals are for the reader and do
    // not fail the run.
    return warnings.Count == 0 ? 0 : 1;
}
