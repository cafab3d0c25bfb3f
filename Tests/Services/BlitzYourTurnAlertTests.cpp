/*
 * Checks when the cue for the player's turn is played. The fixture feeds the alert with loader
 * states set by hand and with matches pushed into a bloc, then counts the cues fired through the
 * audio event. A cue follows a short delay in game time, so each test has to run the loop before
 * it counts.
 */
#include "Match/BlocFixtures.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Blitz/YourTurnAlert.h"
#include "Support/Fakes.h"
#include "Tools/Bloc/Cubit.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using Turn = MultiplayerMatch::WhoseTurn;
using Status = MultiplayerMatchStatus;

/// The loader's states, set by hand.
class LoaderStates final : public Cubit<MatchLoaderBlocState> {
public:
    LoaderStates() : Cubit(std::make_shared<MatchLoaderBloc::NotLoaded>()) { }
    void Loaded() { Emit(std::make_shared<MatchLoaderBloc::Loaded>()); }
    void Loading() { Emit(std::make_shared<MatchLoaderBloc::Loading>("m")); }
};

struct YourTurnAlertTest : ::testing::Test {
    YourTurnAlertTest() { Alert.Start(); }

    void Show(MatchRef match)
    {
        if (!dynamic_cast<const MatchBloc::NoMatch*>(Matches.CurrentState().get()))
            Matches.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
        Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(std::move(match)));
    }
    int Cues() const
    {
        return static_cast<int>(std::count(Fired.begin(), Fired.end(), AudioHapticKey::YourTurn));
    }

    // The audio event is static and outlives the fixture, so the subscription has to end with it.
    // Declared after Fired, it is destroyed first, and its handler cannot write to a vector that
    // is gone.
    std::vector<AudioHapticKey> Fired;
    Subscription FiredSubscription =
        AudioHaptics::OnFire.Subscribe([this](AudioHapticKey key) { Fired.push_back(key); });
    RemoteCapture Remote;
    TestLoop Loop;
    LoaderStates Loader;
    MatchBloc Matches;
    YourTurnAlert Alert {Loader, Matches};
};

TEST_F(YourTurnAlertTest, CuesTheTurnOfAPersonsMatchOnceAfterAMoment)
{
    Loader.Loaded();
    Show(Casual({.Turn = Turn::LocalPlayer}));
    // Nothing at 1.15 s and one cue at 1.25 s, which places the delay between the two.
    Loop.RunFor(1.15s);
    EXPECT_EQ(Cues(), 0);
    Loop.RunFor(0.1s);
    EXPECT_EQ(Cues(), 1);

    // Still the player's turn: no second cue.
    Matches.PushEvent(std::make_shared<MatchBloc::UpdateMatch>(Casual({.Updated = At(5)})));
    Loop.RunFor(2s);
    EXPECT_EQ(Cues(), 1);
}

TEST_F(YourTurnAlertTest, NoCueAgainstTheComputer)
{
    Loader.Loaded();
    Show(Computer());
    Loop.RunFor(2s);
    EXPECT_EQ(Cues(), 0);
}

TEST_F(YourTurnAlertTest, CuesEachTimeTheTurnComesBack)
{
    Loader.Loaded();
    // No time passes between the three matches, so the first cue is still waiting when the
    // opponent's turn replaces it.
    Show(Blitz("b-1", Status::Open, 1, Turn::LocalPlayer));
    Show(Blitz("b-1", Status::Open, 2, Turn::Opponent));
    Show(Blitz("b-1", Status::Open, 3, Turn::LocalPlayer));
    // Both cues play, also the one whose turn has passed meanwhile.
    Loop.RunFor(1.3s);
    EXPECT_EQ(Cues(), 2);
}

TEST_F(YourTurnAlertTest, ListensOnlyWhileAMatchIsLoaded)
{
    Show(Casual());
    Loop.RunFor(2s);
    EXPECT_EQ(Cues(), 0);

    Loader.Loaded(); // the held match counts at once
    Loop.RunFor(1.3s);
    EXPECT_EQ(Cues(), 1);

    Loader.Loading();
    Show(Casual({.Uuid = "m-2", .Turn = Turn::Opponent}));
    // This match would earn a cue if the loader were in its loaded state.
    Show(Casual({.Uuid = "m-3"}));
    Loop.RunFor(2s);
    EXPECT_EQ(Cues(), 1);
}

TEST_F(YourTurnAlertTest, TheCueWaitsOnGameTime)
{
    Loader.Loaded();
    Show(Casual());
    // At time scale zero five seconds of running do not use up the delay; it goes on when the
    // scale returns to one.
    Loop.Loop.SetTimeScale(0);
    Loop.RunFor(5s);
    EXPECT_EQ(Cues(), 0);
    Loop.Loop.SetTimeScale(1);
    Loop.RunFor(1.3s);
    EXPECT_EQ(Cues(), 1);
}

} // namespace
} // namespace Kavelo
