/*
 * Runs the multiplayer edition on in-memory ports while each test plays its host, delivering JSON
 * messages and reading back what was sent. A request is answered by copying its requestid into the
 * replyid of the reply. The clock is manual, so effects that take time appear only after the test
 * has run frames. Sent searches the whole history, which is why the tests compare growing counts
 * instead of expecting only new messages.
 */
#include "App/AppLifetimeScope.h"
#include "App/GameLifetimeScope.h"
#include "EditionFixture.h"
#include "Flow/Setup/GameSetup.h"
#include "Game/Rules/Game.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Simulated/SampleMatches.h"
#include "Match/Simulated/TestUtility.h"
#include "Models/AIMatch.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Support/RecordingHostChannel.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/Menus/GameMenu.h"

#include <gtest/gtest.h>

namespace Kavelo::Testing {
namespace {

using namespace std::chrono_literals;

// The player whom Command signs in, unless a test replaces the pid.
constexpr const char* PlayerUuid = "b0b0b0b0-0000-4000-8000-000000000001";

/// The multiplayer edition on the in-memory machine, with a host that records what it is sent.
struct HostedMachine {
    explicit HostedMachine(bool developerMenus = false) : DeveloperMenus(developerMenus) { }

    bool DeveloperMenus;
    MemoryPreferences Preferences;
    EditionMachine Machine {Preferences};
    RecordingHostChannel Host;
    // Declared last because members are built in order: it needs the ports, the host and the flag
    // at construction. It is also destroyed first, while everything it refers to still lives.
    std::unique_ptr<HostedEdition> Edition = CreateMultiplayerEdition(Machine.Ports(), Host, DeveloperMenus);

    // The cast is unchecked and holds only while CreateMultiplayerEdition builds an
    // AppLifetimeScope.
    AppLifetimeScope& Root() const { return static_cast<AppLifetimeScope&>(*Edition); }
    TestLoop& Loop() { return Machine.Stage.Loop; }

    /// The host sends one message; it is handled in the next frame.
    void Deliver(const Json& message)
    {
        // Sent as text, so the edition's own parsing is part of every test.
        Edition->ReceiveFromHost(ToJsonText(message));
        Loop().RunFrames(1);
    }
    /// A command on "CLIENT.GAME_UI" from the signed-in player's session.
    static Json Command(const std::string& key, const std::string& requestId = "", Json data = Json::object())
    {
        return Json {{"topic", "CLIENT.GAME_UI"}, {"key", key}, {"requestid", requestId}, {"pid", PlayerUuid},
            {"username", "ann"}, {"data", std::move(data)}};
    }
    /// The messages sent to the host so far on a topic with a key.
    std::vector<Json> Sent(const std::string& topic, const std::string& key) const
    {
        // Copies in sending order: front is the oldest message and back the newest, and a result
        // held by a test does not grow with later messages.
        std::vector<Json> found;
        for (const Json& message : Host.Sent)
            if (message.value("topic", "") == topic && message.value("key", "") == key)
                found.push_back(message);
        return found;
    }
    /// Runs frames until the condition holds, at most for the time given; whether it came to hold.
    bool RunUntil(const std::function<bool()>& condition, Seconds limit = 20s)
    {
        // Counts a sixtieth of a second per frame, so the default limit is about 1200 frames. The
        // condition is checked before the first frame, so one that already holds costs no time,
        // and once more after the last.
        for (Seconds waited {0}; waited < limit; waited += Seconds(1.0 / 60)) {
            if (condition())
                return true;
            Loop().RunFrames(1);
        }
        return condition();
    }
};

TEST(AppLifetimeScope, OnlyOneRootLivesAtATimeAndAnotherMayFollowIt)
{
    // Held by pointer so that the test can end this root before it builds the next.
    auto first = std::make_unique<HostedMachine>();
    AppLifetimeScope& root = first->Root();
    ASSERT_TRUE(root.Game()) << "the game scene loads with the root";
    EXPECT_NE(root.AppStateLogger.Flush().find("APP LAUNCHED"), std::string::npos);
    EXPECT_EQ(first->Machine.Stage.Stage.RenderFrameInterval(), 60) << "no match is loaded yet";

    RecordingHostChannel otherHost;
    try {
        // Shares the first machine's ports but has a host of its own, so anything the refused root
        // sent would be seen apart from the first root's messages.
        auto second = CreateMultiplayerEdition(first->Machine.Ports(), otherHost);
        ADD_FAILURE() << "a second root was built";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "More than one AppLifetimeScope objects should not be instantiated");
    }
    EXPECT_TRUE(otherHost.Sent.empty()) << "the refused root said something to its host";
    // The first keeps its scene, its process-wide hooks and its host.
    EXPECT_EQ(AudioHaptics::Instance(), &root.AudioHaptics);
    // An answered ping shows that the first root still listens to its host after the refusal.
    first->Deliver(HostedMachine::Command("PING", "q1"));
    EXPECT_EQ(first->Sent("CLIENT.GAME_UI", "ACK").size(), 1u);

    // Destroying the root has to clear the process-wide instance and make room for another root.
    first.reset();
    EXPECT_EQ(AudioHaptics::Instance(), nullptr);
    HostedMachine next;
    EXPECT_TRUE(next.Root().Game());
    EXPECT_EQ(next.Sent("CLIENT.GAME_UI", "GAME_READY").size(), 1u);
}

TEST(AppLifetimeScope, AnnouncesItselfUntilTheHostAcknowledgesAndAnswersItsHeartbeat)
{
    HostedMachine host;
    // The first announcement goes out as the game scene starts, then one a second.
    ASSERT_EQ(host.Sent("CLIENT.GAME_UI", "GAME_READY").size(), 1u);
    // One announcement at the start and one each after 1 s and 2 s make three; the extra 0.1 s
    // keeps the last clear of the boundary.
    host.Loop().RunFor(2.1s);
    ASSERT_EQ(host.Sent("CLIENT.GAME_UI", "GAME_READY").size(), 3u);
    const Json ready = host.Sent("CLIENT.GAME_UI", "GAME_READY").back();
    EXPECT_EQ(ready.value("build", 0), 100301) << ready;

    host.Deliver(Json {{"topic", "CLIENT.GAME_UI"}, {"key", "GAME_READY_ACK"}, {"replyid", ""}});
    // Without the acknowledgement, three seconds would bring about three more announcements.
    host.Loop().RunFor(3s);
    EXPECT_EQ(host.Sent("CLIENT.GAME_UI", "GAME_READY").size(), 3u) << "the announcements go on";

    host.Deliver(HostedMachine::Command("PING", "q7"));
    const auto acks = host.Sent("CLIENT.GAME_UI", "ACK");
    ASSERT_EQ(acks.size(), 1u);
    // The acknowledgement names the ping it answers, by the ping's own requestid.
    EXPECT_EQ(acks[0].value("replyid", ""), "q7");
    // The session of the command names the player, who signs every later message.
    EXPECT_EQ(host.Root().LocalUser.Uuid(), PlayerUuid);
    EXPECT_EQ(acks[0].value("pid", ""), PlayerUuid);
}

TEST(AppLifetimeScope, TheDeveloperMenusSpeakToARealHostThroughTheSameMessages)
{
    for (const bool developerMenus : {false, true}) {
        SCOPED_TRACE(developerMenus ? "with the developer menus" : "without");
        HostedMachine hosted(developerMenus);
        hosted.Deliver(Json {{"topic", "CLIENT.GAME_UI"}, {"key", "GAME_READY_ACK"}});
        hosted.Loop().RunFor(1.5s);
        Finger finger(hosted.Machine);
        // The tap is the check itself: it must succeed with the menus and find no button without
        // them. The visible texts explain a failure.
        ASSERT_EQ(finger.Tap("tester2"), developerMenus) << ::testing::PrintToString(finger.VisibleTexts());
        if (!developerMenus)
            continue;
        const auto lookups = hosted.Sent("CLIENT.PLAYER", "LOOKUP");
        ASSERT_EQ(lookups.size(), 1u);
        EXPECT_EQ(lookups[0]["data"], (Json {{"username", "tester2"}}));
        // The reply carries the requestid of the recorded lookup, which ties it to the waiting
        // request; its player then becomes the local user.
        hosted.Deliver(
            Json {{"topic", "CLIENT.PLAYER"}, {"key", "LOOKUP"}, {"replyid", lookups[0]["requestid"]},
                {"data", {{"player", {{"player_uuid", PlayerUuid}, {"username", "tester2"}}}}}});
        hosted.Loop().RunFor(1s);
        EXPECT_EQ(hosted.Root().LocalUser.Uuid(), PlayerUuid);
        EXPECT_EQ(hosted.Sent("CLIENT.MATCH_LIST", "LIST").size(), 1u)
            << "the matches page asks for the list";
    }
}

TEST(AppLifetimeScope, AComputerMatchThatTheHostLoadsIsDealtAndSaved)
{
    HostedMachine host;
    const AIMatch match("a1a1a1a1-0000-4000-8000-00000000000a", Option<UtcTime>(host.Loop().Loop.UtcNow()),
        Option<UtcTime>(host.Loop().Loop.UtcNow()), 0, MatchVariant::Fives, MatchWinScoreLevel::Low,
        AIMatchDifficulty::Two, 0, 0);
    // Built by the same conversion that the module uses for its match messages, so the test does
    // not spell out the format by hand.
    const Json data = MatchConversion::ToTopicMessageMatch(match, Nothing {}, PlayerUuid).ToData();
    host.Deliver(HostedMachine::Command("LOAD_AI_GAME", "load-1", data));

    ASSERT_TRUE(host.RunUntil([&] { return !host.Sent("CLIENT.GAME_UI", "GAME_LOAD_RESULT").empty(); }))
        << "the load was never answered";
    const Json result = host.Sent("CLIENT.GAME_UI", "GAME_LOAD_RESULT").front();
    EXPECT_EQ(result.value("replyid", ""), "load-1");
    EXPECT_EQ(result.at("data").value("response_code", -1), 0) << result;
    // Compare the 60 of a root without a match: loading one brings the full rate back.
    EXPECT_EQ(host.Machine.Stage.Stage.RenderFrameInterval(), 1) << "a match shows every frame";

    GameSetup& setup = host.Root().Game()->GameSetup;
    ASSERT_TRUE(host.RunUntil([&] { return setup.Game() != nullptr; })) << "no game started";
    const Game& game = *setup.Game();
    const AnimationQueue& queue = *host.Edition->Animations();
    // The order of the waits matters. The step shows that the game's data was dealt, then the
    // queue must begin to play, and only then may it be expected to stop. Waiting for a quiet
    // queue alone could pass before the deal had even begun.
    ASSERT_TRUE(host.RunUntil([&] { return game.GameData.Step > 0; })) << "nothing was dealt";
    ASSERT_TRUE(host.RunUntil([&] { return queue.IsPlaying(); }, 1s)) << "the deal is not shown";
    ASSERT_TRUE(host.RunUntil([&] { return !queue.IsPlaying(); })) << "the deal never ends";
    EXPECT_EQ(game.GameData.MatchUuid, match.Uuid());
    EXPECT_GT(game.GameData.GoodGuy.Bones.Count(), 0);

    // The dealt game goes back to the host, which keeps computer matches for the player.
    ASSERT_TRUE(host.RunUntil([&] { return !host.Sent("CLIENT.MATCH", "SAVE_AI_MATCH").empty(); }, 2s))
        << "the deal was not saved";
    // The newest save is read, as there may be more than one by now.
    const Json saved = host.Sent("CLIENT.MATCH", "SAVE_AI_MATCH").back();
    EXPECT_EQ(saved.at("data").value("match_uuid", ""), match.Uuid());
    EXPECT_GT(saved.at("data").value("step", 0), 0);
    // The streamed part is evaluated only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(host.Loop().Console.Errors.empty()) << host.Loop().Console.Errors.front();
}

TEST(AppLifetimeScope, AMatchAgainstAPersonIsFetchedFromTheHostDealtAndPublished)
{
    HostedMachine host;
    const std::string uuid = "c0c0c0c0-0000-4000-8000-00000000000c";
    Json load = HostedMachine::Command("LOAD_MULTIPLAYER_GAME", "load-2");
    // The session here belongs to the local user of SampleMatches, in place of the PlayerUuid that
    // Command fills in.
    load["pid"] = std::string(SampleMatches::LocalUserUuid);
    load["mid"] = uuid;
    host.Deliver(load);

    // The module asks the host for the match, and the host answers with it.
    ASSERT_TRUE(host.RunUntil([&] { return !host.Sent("CLIENT.MATCH", "GET").empty(); }, 1s)) << "no fetch";
    const Json fetch = host.Sent("CLIENT.MATCH", "GET").front();
    // The fetch must ask for the match that the load command named in mid.
    EXPECT_EQ(fetch.value("mid", ""), uuid);
    host.Deliver(Json {{"topic", "CLIENT.MATCH"}, {"key", "GET"}, {"code", 0},
        {"replyid", fetch.value("requestid", "")},
        {"data", ParseJson(SampleMatches::CasualMatch(uuid, 0).ToString())}});
    ASSERT_TRUE(host.RunUntil([&] { return !host.Sent("CLIENT.GAME_UI", "GAME_LOAD_RESULT").empty(); }))
        << "the load was never answered";
    const Json result = host.Sent("CLIENT.GAME_UI", "GAME_LOAD_RESULT").front();
    EXPECT_EQ(result.value("replyid", ""), "load-2");
    EXPECT_EQ(result.at("data").value("response_code", -1), 0) << result;

    // The player's device deals the first game and tells the server.
    GameSetup& setup = host.Root().Game()->GameSetup;
    // The null test comes first, since there is no game to read a step from until one has started.
    ASSERT_TRUE(host.RunUntil([&] { return setup.Game() != nullptr && setup.Game()->GameData.Step > 0; }))
        << "nothing was dealt";
    EXPECT_EQ(setup.Game()->GameData.MatchUuid, uuid);
    // A match against a person goes out as SET, where the computer match above used SAVE_AI_MATCH.
    ASSERT_TRUE(host.RunUntil([&] { return !host.Sent("CLIENT.MATCH", "SET").empty(); }, 2s))
        << "the deal was not published";
    EXPECT_EQ(host.Sent("CLIENT.MATCH", "SET").front().at("data").value("match_uuid", ""), uuid);
    EXPECT_TRUE(host.Loop().Console.Errors.empty()) << host.Loop().Console.Errors.front();
}

TEST(AppLifetimeScope, ComingBackToTheAppFetchesTheMatchAgainOnceAndClosesTheMenu)
{
    HostedMachine host;
    const std::string uuid = "c0c0c0c0-0000-4000-8000-00000000000c";
    Json load = HostedMachine::Command("LOAD_MULTIPLAYER_GAME", "load-3");
    load["pid"] = std::string(SampleMatches::LocalUserUuid);
    load["mid"] = uuid;
    host.Deliver(load);
    ASSERT_TRUE(host.RunUntil([&] { return !host.Sent("CLIENT.MATCH", "GET").empty(); }, 1s)) << "no fetch";
    // This answers the first fetch, so exactly one GET is on record before the app loses focus.
    host.Deliver(Json {{"topic", "CLIENT.MATCH"}, {"key", "GET"}, {"code", 0},
        {"replyid", host.Sent("CLIENT.MATCH", "GET").front().value("requestid", "")},
        {"data", ParseJson(SampleMatches::CasualMatch(uuid, 0).ToString())}});
    GameSetup& setup = host.Root().Game()->GameSetup;
    ASSERT_TRUE(host.RunUntil([&] { return setup.Game() != nullptr && setup.Game()->GameData.Step > 0; }));
    GameMenu& menu = host.Root().Game()->Overlays.Menu;
    menu.Show();
    ASSERT_TRUE(menu.IsShowing());

    // Answers the newest fetch, since the earlier ones stay in the host's record.
    const auto answerRefetch = [&] {
        const Json fetch = host.Sent("CLIENT.MATCH", "GET").back();
        host.Deliver(Json {{"topic", "CLIENT.MATCH"}, {"key", "GET"}, {"code", 0},
            {"replyid", fetch.value("requestid", "")},
            {"data", ParseJson(SampleMatches::CasualMatch(uuid, 0).ToString())}});
    };

    // Leaving the window changes nothing; coming back to it does.
    host.Edition->OnApplicationFocus(false);
    // Two seconds give an unwanted fetch time to show itself before the count is checked.
    host.Loop().RunFor(2s);
    EXPECT_EQ(host.Sent("CLIENT.MATCH", "GET").size(), 1u);
    EXPECT_TRUE(menu.IsShowing());
    host.Edition->OnApplicationFocus(true);
    // The menu closes within one frame, well before the count of fetches is looked at.
    host.Loop().RunFrames(1);
    EXPECT_FALSE(menu.IsShowing());
    host.Loop().RunFor(2s);
    ASSERT_EQ(host.Sent("CLIENT.MATCH", "GET").size(), 2u);
    EXPECT_EQ(host.Sent("CLIENT.MATCH", "GET").back().value("mid", ""), uuid);
    // Answered so that the next return does not start with this fetch still open.
    answerRefetch();

    // The window and the host tell of the same return at once: one fetch.
    menu.Show();
    host.Edition->OnApplicationFocus(true);
    host.Deliver(HostedMachine::Command("APP_RESUMED"));
    EXPECT_FALSE(menu.IsShowing());
    host.Loop().RunFor(2s);
    // Two fetches before and one for this return make three; handling both signals separately
    // would make four.
    EXPECT_EQ(host.Sent("CLIENT.MATCH", "GET").size(), 3u);
}

TEST(AppLifetimeScope, AMatchRequestPassesNetworkActivityOnItsWayToTheHost)
{
    HostedMachine host;
    // The state is told by its type: the cast gives null for any state other than Active.
    const auto isActive = [&] {
        return dynamic_cast<const NetworkActivity::Active*>(
                   host.Root().NetworkActivity.CurrentState().get()) != nullptr;
    };
    // The task is kept and not awaited, so the test can look at the request while it is still
    // under way.
    auto update = host.Root().MatchRepository.UpdateMatch(MatchTestUtility::GetCasualActiveWithDataTMMatch());
    host.Loop().RunFrames(1);
    const auto requests = host.Sent("CLIENT.MATCH", "SET");
    ASSERT_EQ(requests.size(), 1u) << "the update did not reach the host";
    EXPECT_TRUE(isActive());
    EXPECT_FALSE(update.IsCompleted());

    // The reply's single frame has to do both: complete the caller's update and end the activity.
    host.Deliver(Json {{"topic", "CLIENT.MATCH"}, {"key", "SET"}, {"code", 0},
        {"replyid", requests[0].value("requestid", "")}});
    EXPECT_TRUE(update.IsCompleted());
    EXPECT_FALSE(isActive());
}

} // namespace
} // namespace Kavelo::Testing
