#include "Driver/DriverTesting.h"
#include "Host/Faults/FaultRun.h"

#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

using namespace Kavelo;
using namespace Kavelo::Hosting;

namespace {

/// The seeds CI keeps: short matches that together meet every kind of fault (replies and pushes lost,
/// doubled, late and swapped; failure statuses and held requests; focus, resizes, switches, unloads,
/// a killed program, stray taps and drags) and the reload prompt. Seed 18 is the shortest: the one
/// the sanitizer runs keep.
constexpr uint64_t FixedSeeds[] = {1, 3, 8, 16, 18};
/// A seed whose run is played twice.
constexpr uint64_t RepeatedSeed = 18;

/// Each seed of the fixed set plays one whole match through its faults and on to the end.
class FaultSeed : public ::testing::TestWithParam<uint64_t> { };

TEST_P(FaultSeed, EndsTheMatchOnBothScreensOnceTheFaultsStop)
{
    Driving::TestDataDirectory data;
    const FaultReport report = RunFaultSeed(GetParam(), data.Path);
    RecordProperty("frames", int(report.Frames));
    RecordProperty("faults", int(report.Log.size()));
    EXPECT_TRUE(report.Passed()) << report.Text();
    EXPECT_GT(report.Publishes, 3) << report.Text();
}

INSTANTIATE_TEST_SUITE_P(Fixed, FaultSeed, ::testing::ValuesIn(FixedSeeds),
    [](const ::testing::TestParamInfo<uint64_t>& each) { return "Seed" + std::to_string(each.param); });

TEST(FaultSeeds, ASeedRepeatsItsRunExactly)
{
    Driving::TestDataDirectory first;
    Driving::TestDataDirectory second;
    const FaultReport one = RunFaultSeed(RepeatedSeed, first.Path / "one");
    const FaultReport two = RunFaultSeed(RepeatedSeed, second.Path / "two");
    EXPECT_EQ(one.Log, two.Log);
    EXPECT_EQ(one.FinalRecord, two.FinalRecord);
    EXPECT_EQ(one.Frames, two.Frames);
    EXPECT_FALSE(one.Log.empty());
}

/// Runs the seeds that KAVELO_FAULT_SEEDS names ("1-1000", "7,12,40-45"), one after another, and
/// prints a line for each and the whole report of each that fails (of each, with KAVELO_FAULT_LOGS).
TEST(FaultSeeds, FromTheEnvironment)
{
    const char* named = std::getenv("KAVELO_FAULT_SEEDS");
    if (!named)
        GTEST_SKIP() << "KAVELO_FAULT_SEEDS names no seeds";
    const std::vector<uint64_t> seeds = ParseSeeds(named);
    ASSERT_FALSE(seeds.empty()) << "KAVELO_FAULT_SEEDS should read as 1-1000 or 3,7,20-25: " << named;
    std::vector<uint64_t> failed;
    for (const uint64_t seed : seeds) {
        Driving::TestDataDirectory data;
        const FaultReport report = RunFaultSeed(seed, data.Path / std::to_string(seed));
        std::cout << fmt::format("seed {} {} {}: {} frames, {} faults, {} turns, {} reloads, {:.1f} s", seed,
                         report.Kind, report.Passed() ? "passed" : "FAILED", report.Frames, report.Log.size(),
                         report.Publishes, report.Reloads, report.Seconds)
                  << std::endl;
        if (!report.Passed() || std::getenv("KAVELO_FAULT_LOGS"))
            std::cout << report.Text() << std::flush;
        if (!report.Passed()) {
            failed.push_back(seed);
        } else {
            std::filesystem::remove_all(data.Path / std::to_string(seed));
        }
    }
    EXPECT_TRUE(failed.empty()) << "failed seeds: " << fmt::format("{}", fmt::join(failed, ","));
}

} // namespace
