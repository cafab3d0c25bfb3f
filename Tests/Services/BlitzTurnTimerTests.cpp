/*
 * Checks the state machine of the blitz turn timer against a manually driven loop and a server
 * clock that differs from the device's. Some tests push updates straight into the timer; others
 * load a match and a turn record into their blocs and let the timer follow them. The states seen
 * are inactive, loading, timed and expired, and a pending check moves the timer to expired once
 * the deadline and a two-second margin have gone by. Time moves only when a test runs the loop, so
 * the margins can be checked to a tenth of a second.
 */
#include "Match/BlocFixtures.h"
#include "Services/Blitz/TurnTimerBloc.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using Turn = MultiplayerMatch::WhoseTurn;
using Status = MultiplayerMatchStatus;

/// The server's clock runs this far ahead of the device's, so a timer that read the device's clock
/// would expire half a minute late.
constexpr auto ServerAhead = 30s;

// The defaults describe a running turn of the local player with ten seconds left, so a test names
// only what differs. Designated initializers must follow the order of these fields.
struct BlitzShape {
    std::string Uuid = "b-1";
    // Counted from the server's present time; a negative value gives a deadline that has already
    // passed.
    Seconds ExpiresIn = 10s;
    Seconds TurnDuration = 30s;
    Status MatchStatus = Status::Open;
    Turn WhoseTurn = Turn::LocalPlayer;
    bool Stale = false;
};

struct TurnTimerTest : ::testing::Test {
    TurnTimerTest() { Clock.RegisterServerTime(Loop.Loop.UtcNow() + ServerAhead, 50ms); }

    std::shared_ptr<const BlitzMatch> Match(const BlitzShape& shape = {}) const
    {
        const auto expire =
            Clock.Time() + std::chrono::duration_cast<std::chrono::system_clock::duration>(shape.ExpiresIn);
        auto match = std::make_shared<const BlitzMatch>(shape.Uuid, Option<UtcTime>(At(1)),
            Option<UtcTime>(At(0)), 3, MatchVariant::Draw, MatchWinScoreLevel::Blitz, OpponentType::Challenge,
            shape.MatchStatus, false, 0, "c", Nothing {}, PlayerCalled("me"),
            Option<PlayerRef>(PlayerCalled("bo")), shape.WhoseTurn, expire, shape.TurnDuration);
        return shape.Stale ? match->CopyWithStaleExpireTime() : match;
    }
    // Goes straight to the timer and leaves Matches and Turns empty, so the tests that use it see
    // the effect of the update alone.
    void Update(std::shared_ptr<const BlitzMatch> match)
    {
        Timer.PushEvent(std::make_shared<TurnTimerBloc::UpdateTimer>(std::move(match)));
    }
    template <typename S>
    bool Is() const
    {
        return dynamic_cast<const S*>(Timer.CurrentState().get()) != nullptr;
    }
    void LoadMatch(MatchRef match)
    {
        // Taken before the match is moved, since the turn record is loaded under the same uuid.
        const auto uuid = match->Uuid();
        // A new match comes in after the previous one has been cleared.
        if (!dynamic_cast<const MatchBloc::NoMatch*>(Matches.CurrentState().get()))
            Matches.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
        if (!dynamic_cast<const GameTurnBloc::NoMatch*>(Turns.CurrentState().get()))
            Turns.PushEvent(std::make_shared<GameTurnBloc::ClearMatch>());
        Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(std::move(match)));
        // The record holds no turn, yet its arrival is enough for the timer to start on a blitz
        // match.
        Turns.PushEvent(std::make_shared<GameTurnBloc::LoadTurnForNewMatch>(uuid, Nothing {}));
    }

    // Clock is built on Loop, and Timer on Matches, Turns and Clock, so this order must stay.
    // Destruction runs the other way and takes Timer down before the things it refers to.
    RemoteCapture Remote;
    TestLoop Loop;
    ServerTime Clock {Loop.Loop};
    MatchBloc Matches;
    GameTurnBloc Turns;
    TurnTimerBloc Timer {Matches, Turns, Clock};
};

TEST_F(TurnTimerTest, ExpiresTwoSecondsAfterTheServersDeadline)
{
    const auto match = Match({.ExpiresIn = 1s, .WhoseTurn = Turn::Opponent});
    Update(match);

    ASSERT_TRUE(Is<TurnTimerBloc::TurnTimer>());
    const auto& timer = dynamic_cast<const TurnTimerBloc::TurnTimer&>(*Timer.CurrentState());
    // The two extra seconds are not part of the published deadline; the state carries the match's
    // own expire time.
    EXPECT_EQ(timer.ServerExpireTime, match->ExpireTime());
    EXPECT_FALSE(timer.IsPlayersTurn);
    EXPECT_FALSE(timer.HasStaleExpireTime);
    EXPECT_EQ(timer.TurnDuration, 30s);

    // The deadline is 1 s away and the margin adds 2 s, so expiry is due at 3 s: at 2.9 s the
    // timer still runs, at 3.1 s it has expired.
    Loop.RunFor(2.9s);
    EXPECT_TRUE(Is<TurnTimerBloc::TurnTimer>());
    Loop.RunFor(0.2s);
    EXPECT_TRUE(Is<TurnTimerBloc::TimerExpired>());
}

TEST_F(TurnTimerTest, OnlyTheNewestDeadlineCanExpireTheTimer)
{
    Update(Match({.ExpiresIn = 10s}));
    Update(Match({.ExpiresIn = 20s}));

    // The first deadline would have expired the timer at 10 + 2 = 12 s. Still running at 21.9 s
    // shows that its check no longer counts; the second is due at 22 s.
    Loop.RunFor(21.9s);
    EXPECT_TRUE(Is<TurnTimerBloc::TurnTimer>());
    Loop.RunFor(0.2s);
    EXPECT_TRUE(Is<TurnTimerBloc::TimerExpired>());
}

TEST_F(TurnTimerTest, SetsTheStateThatTheMatchCalls)
{
    // The rows run in order on one timer, so each also tests the step out of the state before it.
    // The deadline passed by one second expires at once: the two-second margin delays a pending
    // check, not an update that comes in late.
    const struct {
        const char* Name;
        BlitzShape Shape;
        bool Timed;
        bool Loading;
        bool Expired;
    } rows[] = {
        {"a deadline ahead", {}, true, false, false},
        {"a deadline passed", {.ExpiresIn = -1s}, false, false, true},
        {"no time for the turn", {.TurnDuration = 0s}, false, false, true},
        {"waiting for the opponent", {.MatchStatus = Status::Loading}, false, true, false},
        {"a stale deadline, even a passed one", {.ExpiresIn = -5s, .Stale = true}, true, false, false},
    };
    for (const auto& row : rows) {
        Update(Match(row.Shape));
        EXPECT_EQ(Is<TurnTimerBloc::TurnTimer>(), row.Timed) << row.Name;
        EXPECT_EQ(Is<TurnTimerBloc::LoadingTimer>(), row.Loading) << row.Name;
        EXPECT_EQ(Is<TurnTimerBloc::TimerExpired>(), row.Expired) << row.Name;
    }
}

TEST_F(TurnTimerTest, AStaleDeadlineNeverExpires)
{
    Update(Match({.ExpiresIn = 1s, .Stale = true}));
    const auto& timer = dynamic_cast<const TurnTimerBloc::TurnTimer&>(*Timer.CurrentState());
    EXPECT_TRUE(timer.HasStaleExpireTime);
    EXPECT_TRUE(timer.IsPlayersTurn);

    // Without the stale mark this deadline would expire the timer after three seconds.
    Loop.RunFor(60s);
    EXPECT_TRUE(Is<TurnTimerBloc::TurnTimer>());
}

TEST_F(TurnTimerTest, EveryUpdateMakesANewState)
{
    const auto match = Match();
    Update(match);
    // Keeping the first state alive means its address cannot be reused, so comparing the pointers
    // is reliable.
    const auto first = Timer.CurrentState();
    Update(match);
    EXPECT_NE(Timer.CurrentState(), first);
}

TEST_F(TurnTimerTest, ALoadingTimerSurvivesDeactivationAndExpires)
{
    Update(Match({.ExpiresIn = 5s, .MatchStatus = Status::Loading}));
    const auto loading = Timer.CurrentState();
    Timer.PushEvent(std::make_shared<TurnTimerBloc::DeactivateTimer>());
    // The same object, not just the same type: deactivation publishes nothing new while the timer
    // is loading.
    EXPECT_EQ(Timer.CurrentState(), loading);

    Timer.PushEvent(std::make_shared<TurnTimerBloc::ExpireTimer>());
    EXPECT_TRUE(Is<TurnTimerBloc::TimerExpired>());
    // Expiring twice leaves the timer expired and, as the last check shows, reports no error.
    Timer.PushEvent(std::make_shared<TurnTimerBloc::ExpireTimer>());
    EXPECT_TRUE(Is<TurnTimerBloc::TimerExpired>());
    EXPECT_TRUE(Remote.Records.empty());
}

TEST_F(TurnTimerTest, FollowsTheCurrentMatchAndTheTurnRecord)
{
    LoadMatch(Match({.Uuid = "b-1", .ExpiresIn = 8s}));
    EXPECT_TRUE(Is<TurnTimerBloc::TurnTimer>());

    // A casual match turns the clock off, also after it has expired.
    LoadMatch(Casual());
    EXPECT_TRUE(Is<TurnTimerBloc::TimerInactive>());

    LoadMatch(Match({.Uuid = "b-2", .ExpiresIn = -1s}));
    EXPECT_TRUE(Is<TurnTimerBloc::TimerExpired>());
    // Only the match is cleared and the turn record of b-2 stays, so losing the match is enough to
    // turn the timer off.
    Matches.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
    EXPECT_TRUE(Is<TurnTimerBloc::TimerInactive>());

    // A blitz match without its turn record yet is not timed.
    Turns.PushEvent(std::make_shared<GameTurnBloc::ClearMatch>());
    Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(Match({.Uuid = "b-3"})));
    EXPECT_TRUE(Is<TurnTimerBloc::TimerInactive>());
    Turns.PushEvent(std::make_shared<GameTurnBloc::LoadTurnForNewMatch>("b-3", Nothing {}));
    EXPECT_TRUE(Is<TurnTimerBloc::TurnTimer>());
    EXPECT_TRUE(Remote.Records.empty());
}

TEST_F(TurnTimerTest, TheTimerOfAMatchThatWaitsForItsOpponentRunsOutOnItsOwn)
{
    LoadMatch(Match({.ExpiresIn = 4s, .MatchStatus = Status::Loading}));
    ASSERT_TRUE(Is<TurnTimerBloc::LoadingTimer>());
    // Due at 4 + 2 = 6 s, reached from the loading state without a further update.
    Loop.RunFor(6.1s);
    EXPECT_TRUE(Is<TurnTimerBloc::TimerExpired>());
}

TEST_F(TurnTimerTest, GoingAwayEndsThePendingCheck)
{
    // A second timer beside the fixture's, so that it can be destroyed while its check, due after
    // three seconds, is still pending. The loop then runs past that moment and must log no error.
    auto timer = std::make_unique<TurnTimerBloc>(Matches, Turns, Clock);
    timer->PushEvent(std::make_shared<TurnTimerBloc::UpdateTimer>(Match({.ExpiresIn = 1s})));
    timer.reset();
    Loop.RunFor(4s);
    EXPECT_TRUE(Loop.Console.Errors.empty());
}

TEST(TurnTimerBlocEvents, AnUpdateNeedsAMatch)
{
    // The event itself refuses null, so a timer never receives an update without a match.
    EXPECT_THROW(TurnTimerBloc::UpdateTimer(nullptr), ArgumentNullException);
}

} // namespace
} // namespace Kavelo
