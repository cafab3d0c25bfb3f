#include "Game/GameData.h"
#include "Host/MatchAgreement.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Hosting;

namespace {

const std::string Ann = "ann-uuid";
const std::string Bob = "bob-uuid";

/// A game state at the step, as the writer sees it: its hand first ("o"), the other's second ("a").
std::string State(int step, bool annWrites, const std::string& board = "55")
{
    const std::string annHand = "64,53,52,41,40,10";
    const std::string bobHand = "61,60,50,32,31,30,22";
    return fmt::format(
        "r:1;t:{0};u:{0};l:0;v:0;g:0;b:0;m:0;z:{1};p:{2};o:{3};a:{4};n:;s:;e:;w:;y:XX,XX,XX,XX,XX,XX,"
        "XX,XX,XX,XX,XX,XX,XX,XX",
        annWrites ? 0 : 1, step, board, annWrites ? annHand : bobHand, annWrites ? bobHand : annHand);
}

Json Event(const std::string& key, const std::string& state)
{
    return Json {{"g", state}, {"e", key}, {"matchUUID", "m"}};
}

TakenTurn Turn(const std::string& key, const std::string& writer, bool open, Json events)
{
    const int step = GameData(events.back().value("g", ""), "m").Step;
    return {key, writer, step, Json {{"id", writer}, {"o", open}, {"ges", std::move(events)}}};
}

/// Ann deals and plays (steps 1 to 3), Bob's turn lays out where hers ended and plays on to step 5.
std::vector<TakenTurn> Chain()
{
    return {Turn("SET", Ann, true, Json::array({Event("HDNN", State(1, true))})),
        Turn("MOVE", Ann, false,
            Json::array({Event("HDNN", State(1, true)), Event("GPNN", State(2, true)),
                Event("NTNN", State(3, true))})),
        Turn("MOVE", Bob, false,
            Json::array({Event("LGNN", State(3, false)), Event("GPNN", State(4, false)),
                Event("NTNN", State(5, false))}))};
}

} // namespace

TEST(BrokenChain, HoldsForEveryEventTakenOnceAndFindsWhatWasLostOrTakenTwice)
{
    EXPECT_EQ(BrokenChain(Chain()), std::nullopt);

    struct Case {
        const char* Name;
        std::function<void(std::vector<TakenTurn>&)> Break;
        const char* Found;
    };
    const Case cases[] = {
        {"the deal dropped from the turn that goes on",
            [](auto& chain) { chain[1].MatchData["ges"].erase(0); }, "lost or changed"},
        {"a turn that starts from a game without the last move",
            [](auto& chain) { chain[2].MatchData["ges"][0]["g"] = State(3, false, "66"); }, "starts from"},
        {"a turn that starts a step late", [](auto& chain) { chain.erase(chain.begin() + 1); },
            "starts at step"},
        {"the same turn taken twice", [](auto& chain) { chain.push_back(chain[2]); }, "starts at step"},
        {"a gap between the events", [](auto& chain) { chain[2].MatchData["ges"].erase(1); }, "events go"},
    };
    for (const Case& c : cases) {
        std::vector<TakenTurn> chain = Chain();
        c.Break(chain);
        const auto broken = BrokenChain(chain);
        ASSERT_TRUE(broken.has_value()) << c.Name;
        EXPECT_NE(broken->find(c.Found), std::string::npos) << c.Name << ": " << *broken;
    }
}
