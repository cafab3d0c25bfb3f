/*
 * Checks when the clock of a blitz match is reset through the repository. The fixture pushes a
 * match and its turn record into two blocs, the started resetter reacts to them, and a recording
 * repository keeps the uuid of each reset for the tests to compare. The match is pushed before its
 * turn record, and a held match is cleared before another is loaded. A switch on the repository
 * makes resets throw, which shows how a failure is reported and tried again.
 */
#include "Match/BlocFixtures.h"
#include "Runtime/Errors.h"
#include "Services/Blitz/BlitzTimerResetter.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using Turn = MultiplayerMatch::WhoseTurn;
using Status = MultiplayerMatchStatus;

/// Keeps the matches whose blitz clock was reset; every other operation is out of the way.
class ResetRecorder final : public IMatchRepository {
public:
    Observable<TopicMessageMultiplayerMatchRef> IncomingMatchData() override { return {}; }
    Observable<Emote> IncomingEmotes() override { return {}; }
    Observable<std::string> IncomingMatchHints() override { return {}; }
    Task<Option<TopicMessageMultiplayerMatchRef>> FetchMultiplayerMatch(std::string) override
    {
        co_return Nothing {};
    }
    Task<> ConfirmMatchLoaded(std::string) override { co_return; }
    void ResetBlitzTimer(std::string matchUuid) override
    {
        // Throws before recording, so a failed attempt leaves Resets as it was and the list holds
        // successful resets only.
        if (Fail)
            throw InvalidOperationException("no bridge");
        Resets.push_back(std::move(matchUuid));
    }
    Task<> UpdateMatch(TopicMessageAIMatchRef) override { co_return; }
    Task<> UpdateMatch(TopicMessageMultiplayerMatchRef) override { co_return; }
    Task<> CompleteTurn(TopicMessageMultiplayerMatchRef) override { co_return; }
    Task<> CompleteMatch(TopicMessageAIMatchRef) override { co_return; }
    Task<> CompleteMatch(TopicMessageMultiplayerMatchRef) override { co_return; }
    Task<> AcknowledgeMatchEnd(std::string) override { co_return; }
    Task<> SendEmote(std::string, Emote) override { co_return; }

    std::vector<std::string> Resets;
    bool Fail = false;
};

/// An open turn of the match with one event of the key at each step.
GameTurnRef OpenTurnOf(const std::string& matchUuid, std::vector<std::pair<const char*, int>> keyedSteps)
{
    std::vector<GameEvent> events;
    for (const auto& [key, step] : keyedSteps)
        events.emplace_back(key, StateAt(step, matchUuid), matchUuid);
    return std::make_shared<const GameTurn>(true, std::move(events));
}

// Member order matters: Current and Resetter are built from members declared above them, and the
// constructor body starts the resetter once all of them exist.
struct ResetterTest : ::testing::Test {
    ResetterTest() { Resetter.Start(); }

    void Show(MatchRef match, GameTurnRef turn)
    {
        if (!dynamic_cast<const MatchBloc::NoMatch*>(Matches.CurrentState().get())) {
            Matches.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
            Turns.PushEvent(std::make_shared<GameTurnBloc::ClearMatch>());
        }
        // Copied before the match is moved away, because the turn record must carry the same uuid.
        const auto uuid = match->Uuid();
        Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(std::move(match)));
        Turns.PushEvent(std::make_shared<GameTurnBloc::LoadTurnForNewMatch>(uuid, std::move(turn)));
    }
    void Receive(const std::string& uuid, GameTurnRef turn)
    {
        Turns.PushEvent(std::make_shared<GameTurnBloc::LoadTurnForCurrentMatch>(uuid, std::move(turn)));
    }

    RemoteCapture Remote;
    TestLoop Loop;
    ResetRecorder Repository;
    LocalUser User;
    MatchBloc Matches;
    CurrentMatch Current {User, Matches};
    GameTurnBloc Turns;
    BlitzTimerResetter Resetter {Repository, Current, Turns};
};

TEST_F(ResetterTest, EachDealOrOpponentsPassResetsTheClockOnce)
{
    // HDNN at step 12 earns the single reset; GPNN at 11, like GPNN at 13 in the next record,
    // earns none.
    Show(Blitz("b-1", Status::Open), OpenTurnOf("b-1", {{"GPNN", 11}, {"HDNN", 12}}));
    EXPECT_EQ(Repository.Resets, std::vector<std::string> {"b-1"});

    Receive("b-1", OpenTurnOf("b-1", {{"GPNN", 11}, {"HDNN", 12}, {"GPNN", 13}}));
    EXPECT_EQ(Repository.Resets.size(), 1u);

    // Step 11 has left the record and HDNN at 12 was counted before. Only BANN at 15 is new and
    // earns a reset, so the total goes from one to two.
    Receive("b-1", OpenTurnOf("b-1", {{"HDNN", 12}, {"GPNN", 13}, {"BANN", 15}}));
    EXPECT_EQ(Repository.Resets, (std::vector<std::string> {"b-1", "b-1"}));
}

TEST_F(ResetterTest, OnlyDuringTheLocalPlayersBlitzTurn)
{
    // Each of these turns holds a key that resets the clock in other tests, so it is the match
    // that holds the reset back: the opponent's turn, a casual match, a game against the computer.
    Show(Blitz("b-1", Status::Open, 0, Turn::Opponent), OpenTurnOf("b-1", {{"HDNN", 12}}));
    Show(Casual({.Uuid = "c-1"}), OpenTurnOf("c-1", {{"HDNN", 12}}));
    Show(Computer("ai-1"), OpenTurnOf("ai-1", {{"BANN", 12}}));
    EXPECT_TRUE(Repository.Resets.empty());
}

TEST_F(ResetterTest, ANewMatchStartsItsOwnCount)
{
    Show(Blitz("b-1", Status::Open), OpenTurnOf("b-1", {{"HDNN", 40}}));
    // The next match begins at a low step again; its deal must still give the player a fresh clock.
    Show(Blitz("b-2", Status::Open), OpenTurnOf("b-2", {{"HDNN", 1}}));
    EXPECT_EQ(Repository.Resets, (std::vector<std::string> {"b-1", "b-2"}));

    // Coming back to the first match does not restart its clock for the deal it already had.
    Show(Blitz("b-1", Status::Open), OpenTurnOf("b-1", {{"HDNN", 40}}));
    // Still two, so what was counted for b-1 has to be remembered while b-2 is shown.
    EXPECT_EQ(Repository.Resets.size(), 2u);
}

TEST_F(ResetterTest, AFailedResetIsLoggedAndTriedAgain)
{
    Repository.Fail = true;
    Show(Blitz("b-1", Status::Open), OpenTurnOf("b-1", {{"HDNN", 12}}));
    // An assertion that stops the test, because the next line reads Records[0].
    ASSERT_EQ(Remote.Types(), std::vector<std::string> {"ResetTimer"});
    EXPECT_NE(Remote.Records[0].Detail.find("no bridge"), std::string::npos);

    Repository.Fail = false;
    // GPNN at 13 earns no reset of its own, so the one recorded here belongs to HDNN at 12, whose
    // first attempt threw. A step may count as done only after the repository call has succeeded.
    Receive("b-1", OpenTurnOf("b-1", {{"HDNN", 12}, {"GPNN", 13}}));
    EXPECT_EQ(Repository.Resets, std::vector<std::string> {"b-1"});
}

TEST_F(ResetterTest, StopsWhenDisposed)
{
    Resetter.Dispose();
    Show(Blitz("b-1", Status::Open), OpenTurnOf("b-1", {{"HDNN", 12}}));
    EXPECT_TRUE(Repository.Resets.empty());
}

} // namespace
} // namespace Kavelo
