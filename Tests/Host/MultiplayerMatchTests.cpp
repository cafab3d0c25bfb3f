#include "Driver/DriverTesting.h"
#include "Driver/TableCheck.h"
#include "Game/GameData.h"
#include "Game/GameDataHelper.h"
#include "Host/TestHost.h"

#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace Kavelo;
using namespace Kavelo::Driving;
using namespace Kavelo::Hosting;

namespace {

struct MatchCase {
    MatchType Type;
    MatchVariant Variant;
    uint64_t Seed;
};

std::string CaseName(const ::testing::TestParamInfo<MatchCase>& info)
{
    const char* type = info.param.Type == MatchType::Blitz ? "Blitz" : "Casual";
    const char* variants[] = {"Fives", "Draw", "Block"};
    return fmt::format("{}{}", type, variants[int(info.param.Variant)]);
}

std::multiset<std::string> KeysAt(const Json& scene, std::string_view place)
{
    std::multiset<std::string> keys;
    for (const Json& bone : scene["bones"])
        if (bone["place"] == place)
            keys.insert(bone["key"].get<std::string>());
    return keys;
}

/// The score that the table's header shows under a player's name, or nothing when it shows none.
std::optional<int> ShownScore(const Json& scene, std::string_view username)
{
    for (const Json& name : scene["texts"]) {
        if (name["text"] != username)
            continue;
        for (const Json& score : scene["texts"]) {
            const std::string text = score["text"];
            const bool number = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            if (number && std::abs(score["rect"][0].get<float>() - name["rect"][0].get<float>()) < 1 &&
                score["rect"][1].get<float>() > name["rect"][1].get<float>())
                return std::stoi(text);
        }
    }
    return std::nullopt;
}

/// The state after the latest event of the record's turn, and who wrote it.
std::optional<std::pair<GameData, std::string>> LatestRecordedState(const Json& record)
{
    if (!record.is_object() || !record["match_data"].is_object())
        return std::nullopt;
    std::optional<std::pair<GameData, std::string>> latest;
    for (const Json& event : record["match_data"].value("ges", Json::array())) {
        GameData state(event.value("g", ""), event.value("matchUUID", ""));
        if (!latest || state.Step >= latest->first.Step)
            latest.emplace(std::move(state), record["match_data"].value("id", ""));
    }
    return latest;
}

/// What differs between the two resting screens, and between each screen and the server's record;
/// nothing when all three agree.
std::optional<std::string> Disagreement(const Json& ann, const Json& bob, const Json& record)
{
    std::vector<std::string> faults;
    if (KeysAt(ann, "board") != KeysAt(bob, "board"))
        faults.push_back("the boards differ");
    if (KeysAt(ann, "hand").size() != KeysAt(bob, "opponent").size())
        faults.push_back(fmt::format(
            "ann holds {} bones, bob sees {}", KeysAt(ann, "hand").size(), KeysAt(bob, "opponent").size()));
    if (KeysAt(bob, "hand").size() != KeysAt(ann, "opponent").size())
        faults.push_back(fmt::format(
            "bob holds {} bones, ann sees {}", KeysAt(bob, "hand").size(), KeysAt(ann, "opponent").size()));
    for (std::string_view name : TestHost::Usernames)
        if (ShownScore(ann, name) != ShownScore(bob, name) || !ShownScore(ann, name))
            faults.push_back(fmt::format("ann shows {} {} points, bob {}", name,
                ShownScore(ann, name).value_or(-1), ShownScore(bob, name).value_or(-1)));
    if (const auto latest = LatestRecordedState(record)) {
        const auto& [state, writer] = *latest;
        for (int seat = 0; seat < 2; ++seat) {
            const bool wrote = writer == TestHost::Uuids[size_t(seat)];
            const GameData seen =
                wrote ? GameDataHelper::Copy(state) : GameDataHelper::CopyWithSwappedPlayers(state);
            const Json& scene = seat == 0 ? ann : bob;
            const std::string_view name = TestHost::Usernames[size_t(seat)];
            if (auto fault = CompareTableWithState(scene, GameDataHelper::Serialize(seen)))
                faults.push_back(fmt::format("{} against the record: {}", name, *fault));
            const int opponentScore = seen.BadGuy.Score;
            if (ShownScore(scene, name) != seen.GoodGuy.Score ||
                ShownScore(scene, TestHost::Usernames[size_t(1 - seat)]) != opponentScore)
                faults.push_back(fmt::format("{} shows the scores {} and {}, the record {} and {}", name,
                    ShownScore(scene, name).value_or(-1),
                    ShownScore(scene, TestHost::Usernames[size_t(1 - seat)]).value_or(-1), seen.GoodGuy.Score,
                    opponentScore));
        }
    }
    if (faults.empty())
        return std::nullopt;
    return fmt::format("{}", fmt::join(faults, "; "));
}

/// Whether a table holds a game: between games, and while one loads, there is nothing to compare.
bool HoldsAGame(const Json& scene)
{
    return !KeysAt(scene, "hand").empty() || !KeysAt(scene, "board").empty();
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
    ASSERT_EQ(host.LoadResult(0), 0);
    ASSERT_EQ(host.LoadResult(1), 0);

    std::array<bool, 2> over {false, false};
    int comparisons = 0;
    int lastComparedStep = -1;
    std::vector<std::string> disagreements;
    for (int round = 0; round < 3000 && !(over[0] && over[1]); ++round) {
        for (int seat = 0; seat < 2; ++seat) {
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
            if (ann.is_null() || bob.is_null() || !HoldsAGame(ann) || !HoldsAGame(bob)) {
                difference.reset();
                break;
            }
            difference = Disagreement(ann, bob, host.Server.Record(uuid));
            if (!difference) {
                ++comparisons;
                break;
            }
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
    EXPECT_GT(comparisons, 3);
    EXPECT_GT(host.Server.Accepted["MOVE"], 3);
    EXPECT_EQ(host.Server.Accepted["COMPLETE"], 1);
    EXPECT_EQ(record["status"], int(MultiplayerMatchStatus::Ended)) << record;
    for (const Refusal& refusal : host.Server.Refusals)
        ADD_FAILURE() << "the server refused " << refusal.Key << " from " << refusal.PlayerUuid << " ("
                      << refusal.Code << ": " << refusal.Why << ")";
    if (type == MatchType::Blitz) {
        ASSERT_TRUE(host.Server.LeastSecondsLeft.has_value());
        EXPECT_GT(*host.Server.LeastSecondsLeft, TurnSeconds / 3.0) << "a blitz turn came close to its end";
    }
    // Each side tells the server that its player has seen the end; a blitz match's status goes to the
    // host once per load.
    std::multiset<std::string> acknowledged(
        host.Server.EndAcknowledged[uuid].begin(), host.Server.EndAcknowledged[uuid].end());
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
