/*
 * Plays a whole match for each case between two pointer players with one host between them, and
 * checks that both screens show the game the server holds. The seats act alternately; whenever the
 * recorded step has changed, both tables are brought to rest and compared with the record.
 * Disagreements are gathered and reported after the match, followed by checks on the server's
 * history, the messages of each side and the drivers' warnings and errors.
 */
#include "Driver/DriverTesting.h"
#include "Host/MatchAgreement.h"
#include "Host/TestHost.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace Kavelo;
using namespace Kavelo::Driving;
using namespace Kavelo::Hosting;

namespace {

// Field order matters: the case list fills it by position, and the test unpacks it by position.
struct MatchCase {
    MatchType Type;
    MatchVariant Variant;
    uint64_t Seed;
};

// GoogleTest needs unique names within a suite, so two cases with the same type and variant but
// different seeds would clash. The variant's integer value indexes the array: Casual with index 1
// gives CasualDraw.
std::string CaseName(const ::testing::TestParamInfo<MatchCase>& info)
{
    const char* type = info.param.Type == MatchType::Blitz ? "Blitz" : "Casual";
    const char* variants[] = {"Fives", "Draw", "Block"};
    return fmt::format("{}{}", type, variants[int(info.param.Variant)]);
}

class MultiplayerMatch : public ::testing::TestWithParam<MatchCase> { };

TEST_P(MultiplayerMatch, IsPlayedByPointerOnBothSidesToTheEndAndBothScreensAgreeAfterEveryTurn)
{
    const auto& [type, variant, seed] = GetParam();
    TestDataDirectory data;
    TestHost host({.DataDirectory = data.Path, .Seed = seed});
    // The pointer players are no quicker than the table lets them be: a Draw turn that tries each bone
    // before it draws may take half a minute.
    constexpr int TurnSeconds = 90;
    const std::string uuid = host.StartMatch({.Type = type,
        .Variant = variant,
        .WinScoreLevel = MatchWinScoreLevel::Low,
        .TurnSeconds = TurnSeconds});
    // An empty result, from a load not yet answered, also differs from 0 and ends the test here.
    ASSERT_EQ(host.LoadResult(0), 0);
    ASSERT_EQ(host.LoadResult(1), 0);

    std::array<bool, 2> over {false, false};
    int comparisons = 0;
    int lastComparedStep = -1;
    std::vector<std::string> disagreements;
    for (int round = 0; round < 3000 && !(over[0] && over[1]); ++round) {
        for (int seat = 0; seat < 2; ++seat) {
            // One PlayOnce is an action, not a turn, so a turn can span several rounds. A seat
            // that is done is skipped while the other plays on to its own end.
            if (over[size_t(seat)])
                continue;
            const auto action = host.Player(seat).PlayOnce();
            ASSERT_NE(action, PointerPlayer::Action::Stuck)
                << TestHost::Usernames[size_t(seat)] << " got stuck at " << host.Player(seat).Scene()
                << "\nwhile the other saw " << host.Player(1 - seat).Scene() << "\nand the server holds "
                << host.Server.Record(uuid);
            over[size_t(seat)] = action == PointerPlayer::Action::GameOver;
        }
        const Json record = host.Server.Record(uuid);
        // After each turn the server has recorded, once both tables rest: the same game on both.
        const int step = record["step"];
        if (step == lastComparedStep || over[0] || over[1])
            continue;
        std::optional<std::string> difference;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const Json ann = host.Player(0).Rest();
            const Json bob = host.Player(1).Rest();
            // Without two resting tables that hold a game there is no verdict, so a difference
            // from an earlier attempt is dropped. The step still counts as handled below and is
            // not tried again.
            if (ann.is_null() || bob.is_null() || !HoldsAGame(ann) || !HoldsAGame(bob)) {
                difference.reset();
                break;
            }
            difference = Disagreement(ann, bob, host.Server.Record(uuid));
            if (!difference) {
                ++comparisons;
                break;
            }
            // A difference may only mean that one table is still behind, so there are up to eight
            // attempts, 30 steps apart, and only what the last one finds is reported.
            host.Step(30);
        }
        if (difference)
            disagreements.push_back(fmt::format("at step {}: {}", step, *difference));
        lastComparedStep = step;
    }
    ASSERT_TRUE(over[0] && over[1]) << "the match did not end on both screens";
    for (const std::string& disagreement : disagreements)
        ADD_FAILURE() << disagreement;

    const Json record = host.Server.Record(uuid);
    RecordProperty("comparisons", comparisons);
    RecordProperty("moves", host.Server.Accepted["MOVE"]);
    RecordProperty("frames", int(host.Frames()));
    // Steps without a verdict are passed over silently, so this keeps a run that hardly compared
    // anything from passing.
    EXPECT_GT(comparisons, 3);
    EXPECT_GT(host.Server.Accepted["MOVE"], 3);
    EXPECT_EQ(host.Server.Accepted["COMPLETE"], 1);
    // Every event either module published was taken once, in order.
    if (const auto broken = BrokenChain(host.Server.History))
        ADD_FAILURE() << *broken;
    EXPECT_EQ(record["status"], int(MultiplayerMatchStatus::Ended)) << record;
    for (const Refusal& refusal : host.Server.Refusals)
        ADD_FAILURE() << "the server refused " << refusal.Key << " from " << refusal.PlayerUuid << " ("
                      << refusal.Code << ": " << refusal.Why << ")";
    if (type == MatchType::Blitz) {
        ASSERT_TRUE(host.Server.LeastSecondsLeft.has_value());
        // 90 / 3.0 = 30.0, so the least time left must be above 30 s.
        EXPECT_GT(*host.Server.LeastSecondsLeft, TurnSeconds / 3.0) << "a blitz turn came close to its end";
    }
    // Each side tells the server that its player has seen the end; a blitz match's status goes to the
    // host once per load.
    std::multiset<std::string> acknowledged(
        host.Server.EndAcknowledged[uuid].begin(), host.Server.EndAcknowledged[uuid].end());
    // A multiset keeps duplicates, so a side that acknowledges twice fails just as one that never
    // does, while the order is free.
    EXPECT_EQ(acknowledged,
        (std::multiset<std::string> {std::string(TestHost::Uuids[0]), std::string(TestHost::Uuids[1])}));
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(host.Sent(seat, "CLIENT.GAME_UI", "REALTIME_MATCH_STATUS").size(),
            type == MatchType::Blitz ? 1u : 0u)
            << TestHost::Usernames[size_t(seat)];
    }
    // Every request of a module got exactly one reply of its topic.
    for (int seat = 0; seat < 2; ++seat) {
        std::map<std::string, int> replies;
        for (const Json& message : host.Delivered(seat))
            if (message.value("replyid", "") != "")
                ++replies[message.value("topic", "") + " " + message.value("replyid", "")];
        for (const Json& request : host.Sent(seat))
            if (const std::string id = request.value("requestid", ""); !id.empty()) {
                // A request without a reply reads as 0, because the map's operator[] adds the
                // missing key; a second reply gives 2. A reply with the right id on another topic
                // is counted under another key.
                EXPECT_EQ(replies[request.value("topic", "") + " " + id], 1)
                    << request.value("key", "") << " " << id;
            }
    }
    for (int seat = 0; seat < 2; ++seat) {
        DriverProcess& driver = host.Driver(seat);
        for (const Json& warning : driver.Warnings)
            ADD_FAILURE() << TestHost::Usernames[size_t(seat)] << " warned: " << warning;
        for (const std::string& error : driver.Errors)
            ADD_FAILURE() << TestHost::Usernames[size_t(seat)] << " failed: " << error;
    }
    for (const Json& request : host.UnknownRequests)
        ADD_FAILURE() << "a request the host does not know: " << request;
}

INSTANTIATE_TEST_SUITE_P(Host, MultiplayerMatch,
    ::testing::Values(MatchCase {MatchType::Casual, MatchVariant::Fives, 11},
        MatchCase {MatchType::Casual, MatchVariant::Draw, 12},
        MatchCase {MatchType::Casual, MatchVariant::Block, 13},
        MatchCase {MatchType::Blitz, MatchVariant::Fives, 21},
        MatchCase {MatchType::Blitz, MatchVariant::Draw, 22},
        MatchCase {MatchType::Blitz, MatchVariant::Block, 23}),
    CaseName);

} // namespace
