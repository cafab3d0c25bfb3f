/*
 * Drives the match blocs with pushed events and reads the outcome from CurrentState(), the match
 * stream and the captured remote records. Load brings a match in, while Update offers a newer copy
 * of the one already held and has an effect only when that copy differs in a way that counts.
 * PublishStatusBloc and CurrentMatch are built on a MatchBloc, so the tests create that one first
 * and change what the others see by pushing events to it.
 */
#include "BlocFakeRepository.h"
#include "BlocFixtures.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Support/Fakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using Turn = MultiplayerMatch::WhoseTurn;
using Status = MultiplayerMatchStatus;

void Load(MatchBloc& bloc, MatchRef match)
{
    bloc.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(std::move(match)));
}
void Update(MatchBloc& bloc, MatchRef match)
{
    bloc.PushEvent(std::make_shared<MatchBloc::UpdateMatch>(std::move(match)));
}

TEST(MatchBloc, KeepsStaleAndRedundantCopiesOut)
{
    // The baseline has step 5, time At(10) and 2 unread messages; with() copies it and changes
    // just the fields a row is about, so the outcome can be put down to them.
    const CasualShape held {.Step = 5, .Updated = At(10), .Unread = 2};
    auto with = [&](auto change) {
        CasualShape shape = held;
        change(shape);
        return MatchRef(Casual(shape));
    };
    // A later time is enough by itself (At(11) is taken, At(9) is not), but it rescues neither
    // another uuid nor a step that falls from 5 to 4. When the time stays At(10), a new status,
    // the muted flag or an unread count of 0 gets the copy in, while a higher step, a new score or
    // an unread count of -1 does not.
    const struct {
        const char* Name;
        MatchRef Incoming;
        bool Accepted;
    } rows[] = {
        {"identical", Casual(held), false},
        {"another match", with([](CasualShape& s) { s.Uuid = "m-2", s.Updated = At(20); }), false},
        {"a lower step, even when later", with([](CasualShape& s) { s.Step = 4, s.Updated = At(20); }),
            false},
        {"later, nothing else", with([](CasualShape& s) { s.Updated = At(11); }), true},
        {"older", with([](CasualShape& s) { s.Updated = At(9); }), false},
        {"only a higher step", with([](CasualShape& s) { s.Step = 6; }), false},
        {"no update time, the turn passes",
            with([](CasualShape& s) { s.Updated = Nothing {}, s.Turn = Turn::Opponent; }), true},
        {"over", with([](CasualShape& s) { s.Status = Status::Ended; }), true},
        {"muted", with([](CasualShape& s) { s.Muted = true; }), true},
        {"another active status", with([](CasualShape& s) { s.Status = Status::Starting; }), true},
        {"unread 2 to 0", with([](CasualShape& s) { s.Unread = 0; }), true},
        {"unread 2 to -1", with([](CasualShape& s) { s.Unread = -1; }), false},
        {"only the score", with([](CasualShape& s) { s.LocalScore = 40; }), false},
    };
    // A new bloc for each row, since an accepted copy would become the one the next row is
    // compared with.
    for (const auto& row : rows) {
        MatchBloc bloc;
        Load(bloc, Casual(held));
        const auto before = bloc.CurrentState();
        Update(bloc, row.Incoming);
        EXPECT_EQ(bloc.CurrentState() != before, row.Accepted) << row.Name;
    }
}

TEST(MatchBloc, AComputerCopyWithTheSameTimeCountsOnlyWhenItTurnsOver)
{
    MatchBloc bloc;
    Load(bloc, Computer("ai-1", 3, 10, 20));
    const auto before = bloc.CurrentState();
    // The last argument, the time, stays 20. Going from 3 to 4 and from 10 to 50 is therefore not
    // enough, and the state stays the same until the score of 150 ends the match.
    Update(bloc, Computer("ai-1", 4, 50, 20));
    EXPECT_EQ(bloc.CurrentState(), before);
    Update(bloc, Computer("ai-1", 4, 150, 20)); // past the win score of the low level
    EXPECT_NE(dynamic_cast<const MatchBloc::EndedMatch*>(bloc.CurrentState().get()), nullptr);
}

TEST(MatchBloc, ShowsThePhaseOfTheMatch)
{
    RemoteCapture remote;
    MatchBloc bloc;
    std::vector<MatchOption> seen;
    auto subscription =
        bloc.OnMatchChanges().Subscribe([&](const MatchOption& match) { seen.push_back(match); });
    // Subscribing delivers the current value at once, so one entry, without a match, is there
    // before any event is pushed.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].IsNothing());

    Update(bloc, Blitz("b-1", Status::Loading)); // nothing held: dropped silently
    bloc.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(remote.Records.empty());

    Load(bloc, Blitz("b-1", Status::Loading));
    EXPECT_NE(dynamic_cast<const MatchBloc::LoadingMatch*>(bloc.CurrentState().get()), nullptr);
    Load(bloc, Blitz("b-1", Status::Loading)); // the same match again is refused
    // The refusal is reported remotely instead of being thrown, and the match stream stays silent
    // about it.
    EXPECT_EQ(remote.Types(), std::vector<std::string> {"Invalid Bloc Transition"});

    Update(bloc, Blitz("b-1", Status::Open));
    EXPECT_NE(dynamic_cast<const MatchBloc::ActiveMatch*>(bloc.CurrentState().get()), nullptr);
    Update(bloc, Blitz("b-1", Status::TimeExpired));
    EXPECT_NE(dynamic_cast<const MatchBloc::EndedMatch*>(bloc.CurrentState().get()), nullptr);
    Update(bloc, Blitz("b-1", Status::Open)); // and back
    EXPECT_NE(dynamic_cast<const MatchBloc::ActiveMatch*>(bloc.CurrentState().get()), nullptr);
    // The five are the first empty value, the load, Open, TimeExpired and Open again. The refused
    // second load added none.
    EXPECT_EQ(seen.size(), 5u);

    bloc.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
    EXPECT_TRUE(bloc.CurrentMatch().IsNothing());
    EXPECT_EQ(seen.size(), 6u);
    // The event's own constructor refuses null, so an update without a match never gets as far as
    // a bloc.
    EXPECT_THROW(MatchBloc::UpdateMatch(nullptr), ArgumentNullException);
}

TEST(MatchBlocs, RefuseANullEventInTheirOwnWordsAndKeepTheirState)
{
    TestLoop test;
    RemoteCapture remote;
    MemoryTrail trail;
    MatchBloc matches;
    PublishStatusBloc publishing {matches, trail};
    GameTurnBloc turns;
    // Records are cleared first so that the report checked is the one this null event caused. The
    // last line copes with an empty list because a failed EXPECT does not stop the lambda, and
    // front() needs an element.
    const auto refuse = [&](auto& bloc) {
        const auto before = bloc.CurrentState();
        remote.Records.clear();
        bloc.PushEvent(nullptr);
        EXPECT_EQ(bloc.CurrentState(), before);
        EXPECT_EQ(remote.Types(), std::vector<std::string> {"PushEvent"});
        return remote.Records.empty() ? std::string() : remote.Records.front().Detail;
    };
    EXPECT_THAT(refuse(matches), testing::HasSubstr("MatchBloc.MapEventToState invalid args:  NoMatch"));
    EXPECT_THAT(refuse(publishing), testing::HasSubstr("PublishStatusBloc MapEventToState  NoMatch"));
    EXPECT_THAT(refuse(turns), testing::HasSubstr("GameTurnBloc invalid MapEventToState  "));
}

TEST(CurrentMatch, ReadsTheHeldMatch)
{
    LocalUser localUser;
    MatchBloc bloc;
    // Built before there is a user or a match, yet the later reads show both: it looks them up on
    // each call. Until then the uuid and the opponent's name are empty and the player is called
    // "You".
    CurrentMatch current(localUser, bloc);
    EXPECT_EQ(current.MatchUuid(), "");
    EXPECT_EQ(current.OpponentName(), "");
    EXPECT_EQ(current.PlayerName(), "You");

    localUser.SetValue(std::make_shared<const User>(LocalUuid, "me"));
    Load(bloc, Casual());
    EXPECT_EQ(current.MatchUuid(), "m-1");
    EXPECT_EQ(current.OpponentName(), "ada");
    EXPECT_EQ(current.PlayerName(), "me");
}

} // namespace
} // namespace Kavelo
