/*
 * Drives the match loader by pushing events at it and reading back its state, the uuid of the
 * match on show, the trail lines and the remote records. The fixture wires the loader to a fake
 * repository whose fetches stay open until the test settles them, and to a test loop that moves
 * time only when told. A typical test therefore pushes a load, runs a frame so that the fetch goes
 * out, answers it and checks the outcome. The last test leaves the loader aside and feeds the
 * updater directly, to show how it keeps the match holder and the turn holder in step.
 */
#include "BlocFakeRepository.h"
#include "BlocFixtures.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Conversion/MatchTurn.h"
#include "Models/MatchExtensions.h"
#include "Support/Fakes.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using L = MatchLoaderBloc;

// Members are built in the order they are declared, so the user, both holders and the repository
// must stay above the updater and loader that are constructed from them. Teardown runs the other
// way, so the loader goes first.
struct LoaderFixture {
    TestLoop Test;
    RemoteCapture Remote;
    MemoryTrail Trail;
    LocalUser User {std::make_shared<const Kavelo::User>(LocalUuid, "me")};
    MatchBloc Matches;
    GameTurnBloc Turns;
    MatchUpdater Updater {Matches, Turns};
    FakeMatchRepository Repository;
    L Loader {User, Matches, Updater, Repository, Trail};

    // Adds the uuid only for states derived from MatchUuidState, as in "Loading(m-1)". Loaded and
    // NotLoaded come out as bare names, so a test that cares which match is loaded must check
    // Held() as well.
    std::string State() const
    {
        const auto state = Loader.CurrentState();
        if (const auto* named = dynamic_cast<const L::MatchUuidState*>(state.get()))
            return ClassPart(state.get(), 1) + "(" + named->MatchUuid + ")";
        return ClassPart(state.get(), 1);
    }
    // Gives an empty string when the holder has no match, which is how the tests recognise a
    // cleared one.
    std::string Held() const { return MatchExtensions::GetMatchUuid(Matches.CurrentMatch()); }
    // Settles the newest fetch only. It reads back(), so a fetch must already have been made: run
    // a frame after the load request before calling this.
    void AnswerFetch(const std::string& uuid, int step = 0)
    {
        Repository.FetchReplies.back().TrySetResult(
            Option<TopicMessageMultiplayerMatchRef>(std::make_shared<const TopicMessageMultiplayerMatch>(
                MatchConversion::ToTopicMessageMatch(*Casual({.Uuid = uuid, .Step = step}), Nothing {}))));
    }
    // Computer matches travel whole inside the load event, so tests that use this have no fetch to
    // answer.
    static TopicMessageAIMatchRef AIShape(const std::string& uuid)
    {
        return std::make_shared<const TopicMessageAIMatch>(
            MatchConversion::ToTopicMessageMatch(*Computer(uuid), Nothing {}, LocalUuid));
    }
    void LoadMultiplayer(const std::string& uuid)
    {
        Loader.PushEvent(std::make_shared<L::LoadMultiplayer>(uuid));
    }
};

TEST(MatchLoaderBloc, LoadsAMultiplayerMatchOnceItIsFetchedAndShown)
{
    LoaderFixture f;
    f.LoadMultiplayer("m-1");
    EXPECT_EQ(f.State(), "Loading(m-1)");
    EXPECT_TRUE(f.Repository.Fetches.empty()); // the loader waits a frame first
    f.Test.RunFrames(1);
    ASSERT_EQ(f.Repository.Fetches, std::vector<std::string> {"m-1"});

    // No frame runs between this answer and the checks, so everything from the fetched match to
    // Loaded must happen while the reply is being settled.
    f.AnswerFetch("m-1");
    EXPECT_EQ(f.State(), "Loaded");
    EXPECT_EQ(f.Held(), "m-1");
    EXPECT_EQ(f.Trail.Lines,
        (std::vector<std::string> {"MLB: ShowMP: Start", "MLB: ShowMP: Game Scene Loaded",
            "MLB: ShowMP: Match Fetched", "MLB: LoadMatch m-1", "MLB: MatchLoaded m-1"}));

    // Requests that do not fit change nothing and log nothing.
    f.LoadMultiplayer("m-2");
    f.Loader.PushEvent(std::make_shared<L::LoadAI>(LoaderFixture::AIShape("ai-1")));
    EXPECT_EQ(f.State(), "Loaded");
    EXPECT_TRUE(f.Remote.Records.empty());
}

TEST(MatchLoaderBloc, AnEmptyOrFailedFetchEndsInError)
{
    // The two ways a fetch can end without a match: a successful reply that holds nothing, and a
    // reply that throws. Both must reach the same error state and the same pair of records.
    const struct {
        const char* Name;
        bool Fails;
    } rows[] = {{"no match", false}, {"the request failed", true}};
    for (const auto& row : rows) {
        LoaderFixture f;
        f.LoadMultiplayer("m-1");
        f.Test.RunFrames(1);
        if (row.Fails)
            f.Repository.FetchReplies.back().TrySetException(std::make_exception_ptr(TimeoutException()));
        else
            f.Repository.FetchReplies.back().TrySetResult(Nothing {});
        ASSERT_EQ(f.State(), "Error(m-1)") << row.Name;
        EXPECT_EQ(f.Remote.Types(), (std::vector<std::string> {"LoadMultiplayerMatch", "OnLoadFailed"}))
            << row.Name;
        const auto& error = dynamic_cast<const L::Error&>(*f.Loader.CurrentState());
        // With an empty reply the repository threw nothing, so the exception in the state has to
        // be one that names the match.
        if (!row.Fails) {
            EXPECT_NE(
                ExceptionExtensions::Log(error.Exception).find("Match fetch failed m-1"), std::string::npos);
        }

        // The reload prompt fetches it again.
        f.Loader.PushEvent(std::make_shared<L::ReloadMatch>());
        // The event carries no uuid; the match to fetch comes from the error state. A reload reads
        // as Switching, not Loading.
        EXPECT_EQ(f.State(), "Switching(m-1)") << row.Name;
        f.Test.RunFrames(1);
        EXPECT_EQ(f.Repository.Fetches.size(), 2u) << row.Name;
    }
}

TEST(MatchLoaderBloc, AFetchThatReturnsAfterAnUnloadLoadsNothing)
{
    LoaderFixture f;
    f.LoadMultiplayer("m-1");
    f.Test.RunFrames(1);
    f.Loader.PushEvent(std::make_shared<L::Unload>());
    EXPECT_EQ(f.State(), "NotLoaded");
    // The reply for m-1 is still open after the unload, so this is a late answer reaching a loader
    // that no longer wants it.
    f.AnswerFetch("m-1");
    EXPECT_EQ(f.State(), "NotLoaded");
    EXPECT_EQ(f.Held(), "");
    EXPECT_TRUE(f.Remote.Records.empty());

    // A failure for another match than the one under way is ignored.
    f.LoadMultiplayer("m-2");
    f.Loader.PushEvent(std::make_shared<L::LoadFailed>(nullptr, "m-9"));
    EXPECT_EQ(f.State(), "Loading(m-2)");
}

TEST(MatchLoaderBloc, SwitchesComputerMatchesAfterACushionOfRealTime)
{
    LoaderFixture f;
    f.Loader.PushEvent(std::make_shared<L::LoadAI>(LoaderFixture::AIShape("ai-1")));
    f.Test.RunFrames(1);
    ASSERT_EQ(f.State(), "Loaded");

    f.Loader.PushEvent(std::make_shared<L::SwitchAI>(LoaderFixture::AIShape("ai-2")));
    EXPECT_EQ(f.State(), "Switching(ai-2)");
    // If the cushion counted scaled game time, a scale of zero would stop it for good and the
    // checks for ai-2 below would fail.
    f.Test.Loop.SetTimeScale(0); // the host keeps the game paused; the switch goes on
    f.Test.RunFrames(1);
    // The first frame empties the match holder and the turn holder together, so no turn of ai-1 is
    // left behind while the cushion runs.
    EXPECT_EQ(f.Held(), "");
    EXPECT_NE(dynamic_cast<const GameTurnBloc::NoMatch*>(f.Turns.CurrentState().get()), nullptr);
    f.Test.RunFor(0.1s);
    EXPECT_EQ(f.Held(), "");
    // Together with the step before, 0.25 s have now passed since that frame. The two checks
    // bracket the cushion: 0.1 s is too short, 0.25 s is enough.
    f.Test.RunFor(0.15s);
    EXPECT_EQ(f.Held(), "ai-2");
    EXPECT_EQ(f.State(), "Loaded");
    // The match came with the event, so a switch between computer matches must not touch the
    // repository at all.
    EXPECT_TRUE(f.Repository.Fetches.empty());
    EXPECT_TRUE(f.Repository.Calls.empty());
}

TEST(MatchLoaderBloc, ReloadsTheHeldMatchOrStaysWithoutOne)
{
    LoaderFixture f;
    f.LoadMultiplayer("m-1");
    f.Test.RunFrames(1);
    f.AnswerFetch("m-1");
    f.Loader.PushEvent(std::make_shared<L::SwitchMultiplayer>("m-2"));
    ASSERT_EQ(f.State(), "Switching(m-2)");
    f.Test.RunFrames(1);
    f.AnswerFetch("m-2");
    // The reply alone does not put m-2 on show.
    EXPECT_EQ(f.Held(), ""); // cleared, the cushion runs
    f.Test.RunFor(0.25s);
    EXPECT_EQ(f.Held(), "m-2");
    EXPECT_EQ(f.State(), "Loaded");

    f.Updater.ClearMatch(); // the holder lost its match on its own
    // The loader still says Loaded while the holder is empty. Neither request may start from
    // there: had the switch been taken, the state would read Switching(m-3).
    f.Loader.PushEvent(std::make_shared<L::SwitchMultiplayer>("m-3"));
    f.Loader.PushEvent(std::make_shared<L::ReloadMatch>());
    EXPECT_EQ(f.State(), "Loaded");
}

TEST(MatchLoaderBloc, FailsWhenTheShownMatchDoesNotFollowWithinThreeSeconds)
{
    LoaderFixture f;
    // The current-match holder still holds another match, so it refuses the loaded one.
    f.Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(Casual({.Uuid = "stray"})));
    f.Loader.PushEvent(std::make_shared<L::LoadAI>(LoaderFixture::AIShape("ai-1")));
    // The two waits bracket the limit: 2.9 s is still inside it, and 3.1 s is past it with room
    // for the frame in which loading begins.
    f.Test.RunFor(2.9s);
    EXPECT_EQ(f.State(), "Loading(ai-1)");
    f.Test.RunFor(0.2s);
    EXPECT_EQ(f.State(), "Error(ai-1)");
    const auto types = f.Remote.Types();
    // Searches the list instead of comparing all of it, because the refusal by the holder may add
    // records of its own.
    EXPECT_NE(std::find(types.begin(), types.end(), "ListenForMatchLoaded"), types.end());

    f.Loader.PushEvent(std::make_shared<L::Unload>());
    EXPECT_EQ(f.State(), "NotLoaded");
    // The unload clears the holder even though the match in it was pushed from outside the loader.
    EXPECT_EQ(f.Held(), "");
}

TEST(MatchUpdater, PushesTheMatchAndItsTurnTogether)
{
    LoaderFixture f;
    const auto turnAt = [](int step) { return TurnOf("m-1", {StateAt(step, "m-1")}); };
    // An update needs a match that is already loaded. With both holders empty it must not bring
    // one in, which is why LoadNewMatch follows.
    f.Updater.UpdateMatch(*MatchTurn::FromMatchAndTurn(MatchRef(Casual({.Step = 4})), turnAt(4)));
    EXPECT_EQ(f.Held(), "");
    EXPECT_NE(dynamic_cast<const GameTurnBloc::NoMatch*>(f.Turns.CurrentState().get()), nullptr);

    f.Updater.LoadNewMatch(*MatchTurn::FromMatchAndTurn(MatchRef(Casual({.Step = 4})), turnAt(4)));
    const auto held = f.Matches.CurrentState();
    // Only the step is news: the match holder refuses the copy, the turn holder takes the turn.
    f.Updater.UpdateMatch(*MatchTurn::FromMatchAndTurn(MatchRef(Casual({.Step = 5})), turnAt(5)));
    // Compares the state pointers, so a new state with equal content would fail too.
    EXPECT_EQ(f.Matches.CurrentState(), held);
    EXPECT_EQ(f.Turns.CurrentStep(), 5);
    EXPECT_TRUE(f.Remote.Records.empty());

    // The held match is m-1, so an update for m-2 is reported twice, once as an update and once as
    // a uuid mismatch.
    f.Updater.UpdateMatch(*MatchTurn::FromMatchAndTurn(
        MatchRef(Casual({.Uuid = "m-2", .Step = 6})), TurnOf("m-2", {StateAt(6, "m-2")})));
    EXPECT_EQ(f.Remote.Types(),
        (std::vector<std::string> {"UpdateMatch match uuid mismatch", "MatchUuid Mismatch"}));

    f.Remote.Records.clear();
    // A match without a turn gives the first record. The next update has a turn, but its game says
    // the opponent is to move while the match says the player is, which gives the second.
    f.Updater.UpdateMatch(*MatchTurn::FromMatchAndTurn(MatchRef(Casual({.Step = 7})), nullptr));
    f.Updater.UpdateMatch(*MatchTurn::FromMatchAndTurn(
        MatchRef(Casual({.Step = 8})), TurnOf("m-1", {StateAt(8, "m-1", false)})));
    EXPECT_EQ(f.Remote.Types(), (std::vector<std::string> {"GameTurn missing data", "Whose turn mismatch"}));

    // Only a finished match may disagree with its game about whose turn it is; a muted or failed one
    // has not finished, though it is no longer active.
    const struct {
        MultiplayerMatchStatus Status;
        bool Warned;
    } statuses[] = {{MultiplayerMatchStatus::Muted, true}, {MultiplayerMatchStatus::Error, true},
        {MultiplayerMatchStatus::Ended, false}, {MultiplayerMatchStatus::Quit, false}};
    for (const auto& row : statuses) {
        // Cleared for each row, so that a warning from one status cannot satisfy or spoil the
        // next.
        f.Remote.Records.clear();
        f.Updater.UpdateMatch(*MatchTurn::FromMatchAndTurn(
            MatchRef(Casual({.Step = 9, .Status = row.Status})), TurnOf("m-1", {StateAt(9, "m-1")})));
        EXPECT_EQ(f.Remote.Types(),
            row.Warned ? std::vector<std::string> {"Whose turn mismatch"} : std::vector<std::string> {})
            << EnumName(row.Status);
    }
}

} // namespace
} // namespace Kavelo
