/*
 * Runs the developer host under the real message bus, with the repositories that the menus use on
 * top. A request goes from a repository through the bus and its bridge to the host, and the reply
 * arrives while the test loop runs, so the tests start a request, let a second pass and then read
 * the result. The signed-in user decides whose matches are listed and from which side they are
 * seen. Messages that the host pushes by itself are recorded in order, to be compared as a whole.
 */
#include "Developer/Services/DeveloperHost.h"
#include "Developer/Services/ProxyMatchRepository.h"
#include "Developer/Services/ProxyUserRepository.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Wire/TopicMessageMultiplayerMatch.h"
#include "Messaging/LocalUser.h"
#include "Messaging/MessagingExceptions.h"
#include "Messaging/TopicMessageBus.h"
#include "Models/MatchExtensions.h"
#include "Runtime/JsonFull.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace std::chrono_literals;

/// The developer edition's host under the real bus, the menus' repositories and a signed-in tester.
struct HostedBus {
    HostedBus()
    {
        Host.Attach(Bus, User);
        // The wildcards take in every topic and key. A push is kept as topic and key in one
        // string, such as "CLIENT.GAME_UI:UNLOAD_GAME".
        Pushes = Bus.IncomingMessages("*", "*").Subscribe(
            [this](const TopicMessagePtr& m) { Pushed.push_back(m->TopicKeyPair()); });
    }
    // Bus and User are declared after Host and so are destroyed before it; detaching here, while
    // all members still live, keeps the host from outlasting what it was attached to.
    ~HostedBus() { Host.Detach(); }

    void SignIn(const std::string& username)
    {
        // The user comes from the host's own look-up, so only a name it knows can sign in; for an
        // unknown one Result() throws.
        auto user = Users.Lookup(username);
        Test.RunFor(1s);
        User.SetValue(Option<std::shared_ptr<const Kavelo::User>>(user.Result()));
    }
    ProxyPlayerMatches List()
    {
        // Lists for whoever is signed in at the moment of the call, so SignIn comes first.
        auto listed = Matches.FetchMatchList(User.Uuid());
        Test.RunFor(1s);
        return listed.Result();
    }

    // The order of these members matters: the host needs the loop, the bus needs the host's
    // bridge, and the repositories need the bus. Pushes stands last, so the subscription is
    // destroyed before the list it writes to.
    Testing::TestLoop Test;
    DeveloperHost Host {Test.Loop};
    TopicMessageBus Bus {Host.Bridge()};
    LocalUser User;
    ProxyUserRepository Users {Bus};
    ProxyMatchRepository Matches {Bus};
    std::vector<std::string> Pushed;
    Subscription Pushes;
};

TEST(DeveloperHost, KnowsTheSixTestersAndTheirOpponentsAndNoOneElse)
{
    HostedBus host;
    // The first and last tester stand for the six, and "rosa" for the opponents.
    for (const char* name : {"tester1", "tester6", "rosa"}) {
        auto found = host.Users.Lookup(name);
        host.Test.RunFor(1s);
        ASSERT_TRUE(found.IsCompleted()) << name;
        ASSERT_NE(found.Result(), nullptr) << name;
        EXPECT_EQ(found.Result()->Username(), name);
    }
    auto stranger = host.Users.Lookup("tester7");
    host.Test.RunFor(1s);
    ASSERT_TRUE(stranger.IsCompleted());
    // A failed request also counts as completed, and its error appears only when the result is
    // read. The catch is written out because the status is checked too, not just the type.
    try {
        stranger.Result();
        ADD_FAILURE() << "a stranger was found";
    } catch (const TopicMessageFailureException& failure) {
        EXPECT_EQ(failure.Status(), TopicMessageStatus::NotFound);
    }
}

TEST(DeveloperHost, ListsEachTestersSampleMatchesByWhoseTurnItIs)
{
    HostedBus host;
    host.SignIn("tester3");
    const ProxyPlayerMatches matches = host.List();
    int yours = 0;
    int theirs = 0;
    // The conditional picks which of the two counters goes up by one, so together they count every
    // active match.
    for (const auto& match : matches.ActiveMatches)
        (match->IsLocalPlayersTurn() ? yours : theirs) += 1;
    EXPECT_EQ(yours, 4) << "before the deal, mid-game, the challenge and blitz";
    EXPECT_EQ(theirs, 1);
    ASSERT_EQ(matches.PastMatches.size(), 1u);
    EXPECT_EQ(matches.PastMatches[0]->Status(), MultiplayerMatchStatus::Ended);
    for (const auto& match : matches.ActiveMatches)
        EXPECT_NE(MatchExtensions::GetOpponentName(*match), "tester3");

    // Another tester has matches of their own.
    host.SignIn("tester4");
    // The loop keeps the returned list alive while it runs. Each of this tester's matches is
    // compared with each of tester3's.
    for (const auto& match : host.List().ActiveMatches)
        for (const auto& other : matches.ActiveMatches)
            EXPECT_NE(match->Uuid(), other->Uuid());

    // An opponent sees the same match from the other side.
    const std::string opponent = MatchExtensions::GetOpponentName(*matches.ActiveMatches[0]);
    // Noted as tester3 sees it, before the opponent signs in and the same match is listed from the
    // other side.
    const bool testersTurn = matches.ActiveMatches[0]->IsLocalPlayersTurn();
    host.SignIn(opponent);
    // Without this flag the test would pass if the match were missing from the opponent's list, as
    // the loop would then check nothing.
    bool found = false;
    for (const auto& match : host.List().ActiveMatches) {
        if (match->Uuid() != matches.ActiveMatches[0]->Uuid())
            continue;
        found = true;
        EXPECT_EQ(MatchExtensions::GetOpponentName(*match), "tester3");
        EXPECT_NE(match->IsLocalPlayersTurn(), testersTurn);
    }
    EXPECT_TRUE(found) << opponent;
}

TEST(DeveloperHost, KeepsWhatTheModuleStoresAndWhatTheMenusChange)
{
    HostedBus host;
    host.SignIn("tester1");
    const ProxyPlayerMatches before = host.List();
    const auto challenge = std::find_if(before.ActiveMatches.begin(), before.ActiveMatches.end(),
        [](const MultiplayerMatchRef& m) { return m->Status() == MultiplayerMatchStatus::Matching; });
    ASSERT_NE(challenge, before.ActiveMatches.end());
    // Both requests are under way before time moves on, so one second serves the two of them.
    auto accepted = host.Matches.AcceptMatch((*challenge)->Uuid());
    auto hidden = host.Matches.HideMatches(before.PastMatches);
    host.Test.RunFor(1s);
    EXPECT_TRUE(accepted.IsCompleted() && hidden.IsCompleted());

    const ProxyPlayerMatches after = host.List();
    EXPECT_TRUE(after.PastMatches.empty());
    // The challenge was picked out by its Matching status; once accepted, it must be Open like the
    // others.
    for (const auto& match : after.ActiveMatches)
        EXPECT_EQ(match->Status(), MultiplayerMatchStatus::Open) << match->Uuid();

    // A published move is what the next fetch returns.
    const std::string uuid = after.ActiveMatches[0]->Uuid();
    auto fetched = host.Bus.RequestReply(TopicMessage("CLIENT.MATCH", "GET", 2, 0, {}, {}, uuid));
    host.Test.RunFor(1s);
    ASSERT_TRUE(fetched.IsCompleted());
    // The payload is shared and constant, so the record is copied before its step is changed.
    Data record = *fetched.Result()->Payload();
    EXPECT_TRUE(record.contains("server_time"));
    record["step"] = 9;
    auto moved = host.Bus.RequestReply(TopicMessage(
        "CLIENT.MATCH", "MOVE", 0, 0, {}, {}, uuid, false, std::make_shared<const Data>(record)));
    // Sent straight after the move with no frame in between, so the host has to handle the two in
    // the order sent for the new step to come back.
    auto refetched = host.Bus.RequestReply(TopicMessage("CLIENT.MATCH", "GET", 2, 0, {}, {}, uuid));
    host.Test.RunFor(1s);
    ASSERT_TRUE(moved.IsCompleted() && refetched.IsCompleted());
    // The fallback of 0 makes a record without a step fail here too.
    EXPECT_EQ(refetched.Result()->Payload()->value("step", 0), 9);

    auto unknown = host.Bus.RequestReply(TopicMessage("CLIENT.MATCH", "GET", 2, 0, {}, {}, "nope"));
    host.Test.RunFor(1s);
    EXPECT_THROW(unknown.Result(), TopicMessageFailureException);
}

TEST(DeveloperHost, AnswersTheHandshakeAndSendsTheMenusBackOnExit)
{
    HostedBus host;
    // No one is signed in here: the handshake does not depend on a user.
    host.Bus.SendMessage("CLIENT.GAME_UI", "GAME_READY", nullptr);
    host.Test.RunFor(1s);
    // Comparing the whole list fixes the order, acknowledgement before settings, and rules out
    // further pushes.
    EXPECT_EQ(host.Pushed,
        (std::vector<std::string> {"CLIENT.GAME_UI:GAME_READY_ACK", "CLIENT.GAME_SETTINGS:DATA"}));
    host.Pushed.clear();
    host.Bus.SendMessage("CLIENT.GAME_UI", "EXIT_GAME", nullptr);
    host.Test.RunFor(1s);
    EXPECT_EQ(host.Pushed, (std::vector<std::string> {"CLIENT.GAME_UI:UNLOAD_GAME"}));
}

TEST(DeveloperHost, ARematchIsANewMatchOfTheSameKindThatTheModuleSwitchesTo)
{
    HostedBus host;
    host.SignIn("tester2");
    const ProxyPlayerMatches before = host.List();
    ASSERT_EQ(before.PastMatches.size(), 1u);
    const MultiplayerMatchRef finished = before.PastMatches[0];
    // Drops whatever was pushed during sign-in and listing, so the next comparison sees the
    // rematch alone.
    host.Pushed.clear();
    // Sent one way, with no reply to wait for; the uuid names the finished match that the new one
    // is modelled on.
    host.Bus.SendMessage(TopicMessage("CLIENT.MATCH", "REMATCH_CASUAL", 0, 0, {}, {}, finished->Uuid()));
    host.Test.RunFor(1s);
    EXPECT_EQ(host.Pushed, (std::vector<std::string> {"CLIENT.GAME_UI:SWITCH_MULTIPLAYER_GAME"}));

    const ProxyPlayerMatches after = host.List();
    ASSERT_EQ(after.ActiveMatches.size(), before.ActiveMatches.size() + 1);
    // The new match is expected at the front of the active list.
    const MultiplayerMatchRef rematch = after.ActiveMatches[0];
    EXPECT_NE(rematch->Uuid(), finished->Uuid());
    // A new uuid of the same length as the old one, as a simple check of its form.
    EXPECT_EQ(rematch->Uuid().size(), finished->Uuid().size());
    EXPECT_EQ(rematch->Variant(), finished->Variant());
    EXPECT_EQ(MatchExtensions::GetOpponentName(*rematch), MatchExtensions::GetOpponentName(*finished));
    EXPECT_TRUE(rematch->IsLocalPlayersTurn());

    host.Pushed.clear();
    host.Bus.SendMessage(
        TopicMessage("CLIENT.MATCH", "DECLINE_REMATCH_CASUAL", 0, 0, {}, {}, finished->Uuid()));
    host.Test.RunFor(1s);
    EXPECT_EQ(host.Pushed, (std::vector<std::string> {"CLIENT.GAME_UI:UNLOAD_GAME"}));
}

TEST(DeveloperHost, ARecordOfEverySampleReadsAsAMatchOfTheTester)
{
    // The samples are built around a fixed time, so the test does not depend on the day it runs.
    const UtcTime now = UtcTime(std::chrono::seconds(1893456000));
    for (const auto& tester : DeveloperSamples::Testers()) {
        for (const Json& record : DeveloperSamples::MatchesOf(tester, now)) {
            const auto match = TopicMessageMultiplayerMatch::FromJson(record);
            EXPECT_EQ(match.Uuid, record["match_uuid"]);
            // The conversion takes the tester's uuid as the local player, so a null turn would
            // mean that the record does not read as a match from that side.
            const auto turn = MatchConversion::ToMatchTurn(match, tester.Uuid);
            EXPECT_NE(turn, nullptr) << record.dump();
        }
    }
}

} // namespace
} // namespace Kavelo
