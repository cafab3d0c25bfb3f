#include "Host/ScenarioFixture.h"
#include "Match/Wire/WireDateTime.h"

#include <chrono>
#include <gtest/gtest.h>

namespace Kavelo::Hosting {
namespace {

using Driving::FindBone;
using Driving::FindButton;

// ---- How the opponent's turn reaches the table ----

enum class Road { Push, Polling, Refetch };

class TurnArrival : public Scenario, public ::testing::WithParamInterface<Road> { };

TEST_P(TurnArrival, BringsTheOpponentsMoveToTheTable)
{
    const Road road = GetParam();
    const std::string uuid = StartMatch(Setup(MatchType::Casual));
    ASSERT_EQ(ActiveSeat(uuid), Ann);
    const auto boardBefore = Bones(Scene(Bob), "board");
    Host.DropDataPushes = road != Road::Push;
    if (road == Road::Refetch)
        Host.Unfocus(Bob);
    const size_t fetches = Host.Sent(Bob, "CLIENT.MATCH", "GET").size();
    const size_t pushes = Host.Delivered(Bob, "CLIENT.MATCH", "DATA").size();

    ASSERT_TRUE(PlayTurn(Ann, uuid));
    ASSERT_EQ(ActiveSeat(uuid), Bob) << "Ann's move was not taken";
    const auto annBoard = Bones(Rest(Ann), "board");
    ASSERT_GT(annBoard.size(), boardBefore.size());
    const auto showsAnnsMove = [&] { return Bones(Scene(Bob), "board") == annBoard; };

    switch (road) {
    case Road::Push:
        EXPECT_TRUE(Host.RunUntil(showsAnnsMove, 60 * 2)) << "the pushed move did not show: " << Scene(Bob);
        break;
    case Road::Polling:
        // Casual matches are looked at every 20 seconds while the opponent is to move.
        EXPECT_TRUE(Host.RunUntil(showsAnnsMove, 60 * 22)) << "polling never brought the move";
        EXPECT_GT(Host.Sent(Bob, "CLIENT.MATCH", "GET").size(), fetches);
        break;
    case Road::Refetch:
        // While the game is out of focus its clock stands still: no poll brings the move.
        Host.Step(60 * 30);
        EXPECT_EQ(Bones(Scene(Bob), "board"), boardBefore);
        EXPECT_EQ(Host.Sent(Bob, "CLIENT.MATCH", "GET").size(), fetches) << "polled while out of focus";
        Host.Focus(Bob);
        // One second after the focus returns the match is fetched again, and the turn replayed.
        Host.Step(60 + 20);
        EXPECT_EQ(Host.Sent(Bob, "CLIENT.MATCH", "GET").size(), fetches + 1);
        EXPECT_TRUE(Host.RunUntil(showsAnnsMove, 60 * 20)) << "the refetch did not bring the move";
        break;
    }
    EXPECT_EQ(Host.Delivered(Bob, "CLIENT.MATCH", "DATA").size() > pushes, road == Road::Push);

    // Bob answers, and Ann's table follows as well.
    Host.DropDataPushes = false;
    ASSERT_TRUE(PlayTurn(Bob, uuid));
    const auto bobBoard = Bones(Rest(Bob), "board");
    EXPECT_TRUE(Host.RunUntil([&] { return Bones(Scene(Ann), "board") == bobBoard; }, 60 * 2));
    EXPECT_TRUE(Host.Server.Refusals.empty());
    ExpectCleanRun();
}

INSTANTIATE_TEST_SUITE_P(
    EachRoad, TurnArrival, ::testing::Values(Road::Push, Road::Polling, Road::Refetch), [](const auto& each) {
        switch (each.param) {
        case Road::Push:
            return "ByPush";
        case Road::Polling:
            return "ByPollingAlone";
        case Road::Refetch:
            return "ByRefetchOnFocus";
        }
        return "";
    });

TEST_F(Scenario, ABoneDrawnStaysFaceDownUntilTheServerTakesTheDraw)
{
    const std::string uuid = StartMatch(Setup(MatchType::Casual));
    // With this seed Ann holds no six against the double six: she must draw.
    const Json before = Rest(Ann);
    Json drawn;
    for (const Json& bone : before["bones"])
        if (bone["place"] == "boneyard" && bone["touchable"].get<bool>())
            drawn = bone;
    ASSERT_FALSE(drawn.is_null()) << "Ann has nothing to draw: " << before;
    const std::string key = drawn["key"];

    Host.AddRule({.Topic = "CLIENT.MATCH", .Key = "SET", .Seat = Ann, .Code = 0, .Count = 1});
    const auto [x, y] = Driving::Centre(drawn["rect"]);
    Host.Player(Ann).Press(x, y);
    Host.Player(Ann).Release(x, y);
    Host.Step(60 * 2);
    ASSERT_EQ(Host.Held().size(), 1u) << "the draw was not published";
    Json held = Scene(Ann);
    EXPECT_FALSE(FindBone(held, key)["faceUp"].get<bool>()) << "shown before the server took it";
    EXPECT_NE(FindBone(held, key)["place"], "boneyard");
    // While the draw is unconfirmed nothing else may be drawn.
    for (const Json& bone : held["bones"])
        EXPECT_FALSE(bone["place"] == "boneyard" && bone["touchable"].get<bool>()) << bone;

    EXPECT_EQ(Host.ReleaseHeld("CLIENT.MATCH", "SET"), 1);
    Host.Step(5);
    const Json after = Rest(Ann);
    EXPECT_TRUE(FindBone(after, key)["faceUp"].get<bool>()) << after;
    EXPECT_EQ(FindBone(after, key)["place"], "hand");
    // Bob's table shows Ann's hand one larger, face down.
    EXPECT_TRUE(Host.RunUntil([&] { return Bones(Scene(Bob), "opponent").contains(key); }, 60 * 3));
    EXPECT_FALSE(FindBone(Scene(Bob), key)["faceUp"].get<bool>());
    ExpectCleanRun();
}

// ---- Waiting, the blitz clock, and the end of a match ----

/// The number on the waiting view: the one text of digits above what the empty table shows.
int Countdown(const Json& scene)
{
    for (const Json& text : scene["texts"]) {
        const std::string shown = text["text"];
        if (!shown.empty() && shown.size() <= 2 && std::all_of(shown.begin(), shown.end(), ::isdigit) &&
            std::stoi(shown) > 0)
            return std::stoi(shown);
    }
    return -1;
}

/// Waits for the waiting view of a blitz match that Ann loads alone; its uuid.
std::string LoadWaitingMatch(TestHost& host)
{
    MatchSetup setup = Scenario::Setup(MatchType::Blitz);
    setup.WaitForOpponent = true;
    setup.Seats = {TestHost::SeatOf(0), TestHost::SeatOf(1)};
    const std::string uuid = host.Server.CreateMatch(setup);
    host.Load(0, uuid);
    host.RunUntil([&] { return host.LoadResult(0).has_value(); });
    return uuid;
}

TEST_F(Scenario, TheWaitingCountdownLosesExactlyOneEachSecond)
{
    LoadWaitingMatch(Host);
    Host.Step(60 * 2 + 10);
    int previous = Countdown(Scene(Ann));
    for (int second = 0; second < 8; ++second) {
        Host.Step(60);
        const int shown = Countdown(Scene(Ann));
        EXPECT_EQ(shown, previous - 1) << "after " << second + 1 << " s";
        previous = shown;
    }
}

TEST_F(Scenario, ABlitzMatchWaitsForItsOpponentWithACountdownAndOpensWhenHeJoins)
{
    const std::string uuid = LoadWaitingMatch(Host);
    ASSERT_EQ(Host.LoadResult(Ann), 0);
    // The server is told once that the waiting match is on the player's screen.
    EXPECT_TRUE(Host.RunUntil([&] { return !Host.Sent(Ann, "CLIENT.MATCH", "GAME_LOADED").empty(); }, 60));
    EXPECT_EQ(Host.Sent(Ann, "CLIENT.MATCH", "GAME_LOADED")[0].value("mid", ""), uuid);
    EXPECT_FALSE(HasText(Scene(Ann), "Waiting for your opponent")) << "shown before two seconds";

    // After two seconds the waiting view counts down the seconds left of the 60 s wait, as the
    // server's clock has them.
    Host.Step(60 * 2 + 10);
    Json waiting = Scene(Ann);
    EXPECT_TRUE(HasText(waiting, "Waiting for your opponent")) << waiting;
    const auto left = [&] {
        return int(std::chrono::duration_cast<std::chrono::seconds>(
            WireDateTime::Parse(Record(uuid).value("expires", "")) - Host.Now())
                       .count());
    };
    int previous = Countdown(waiting);
    EXPECT_NEAR(previous, left(), 1) << waiting;
    for (int second = 0; second < 6; ++second) {
        Host.Step(60);
        const int shown = Countdown(Scene(Ann));
        EXPECT_NEAR(shown, left(), 1);
        EXPECT_LT(shown, previous) << "the countdown stood still";
        previous = shown;
    }
    EXPECT_TRUE(Host.Sent(Ann, "CLIENT.GAME_UI", "REALTIME_MATCH_STATUS").empty())
        << "a waiting match has no status to report yet";

    // Bob joins: the view goes, and the host hears once that the match is open.
    for (Delivery& delivery : Host.Server.Join(uuid))
        Host.Push(TestHost::SeatOfUuid(delivery.PlayerUuid), delivery.Message);
    Host.Load(Bob, uuid);
    ASSERT_TRUE(Host.RunUntil([&] { return !HasText(Scene(Ann), "Waiting for your opponent"); }, 60 * 12))
        << "the waiting view stayed";
    EXPECT_TRUE(Host.RunUntil([&] { return Bones(Scene(Bob), "hand").size() == 7; }, 60 * 20));
    const auto status = Host.Sent(Ann, "CLIENT.GAME_UI", "REALTIME_MATCH_STATUS");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].value("mid", ""), uuid);
    EXPECT_EQ(status[0]["data"].value("match_status", -1), int(MultiplayerMatchStatus::Open));
    ExpectCleanRun();
}

TEST_F(Scenario, ABlitzPlayerWhoStopsMovingLosesOnTimeOnBothScreens)
{
    const std::string uuid = StartMatch(Setup(MatchType::Blitz));
    ASSERT_EQ(ActiveSeat(uuid), Ann);
    // Ann never moves; her turn of 60 s runs out on the server.
    ASSERT_TRUE(Host.RunUntil(
        [&] { return Record(uuid).value("status", 0) == int(MultiplayerMatchStatus::TimeExpired); },
        60 * 70));
    EXPECT_TRUE(Host.RunUntil([&] { return HasText(Scene(Ann), "You let the game expire"); }, 60 * 15))
        << Scene(Ann);
    EXPECT_TRUE(
        Host.RunUntil([&] { return HasText(Scene(Bob), "Your opponent let the game expire"); }, 60 * 15))
        << Scene(Bob);
    Rest(Ann);
    Rest(Bob);

    // Each side reports the time-out to its host once, without data, and acknowledges the end.
    for (int seat : {Ann, Bob}) {
        const auto timeouts = Host.Sent(seat, "CLIENT.GAME_UI", "BLITZ_TIMEOUT");
        ASSERT_EQ(timeouts.size(), 1u) << TestHost::Usernames[size_t(seat)];
        EXPECT_EQ(timeouts[0]["data"], Json::object());
        EXPECT_EQ(timeouts[0].value("mid", ""), "");
        EXPECT_EQ(Host.Sent(seat, "CLIENT.MATCH", "ACKNOWLEDGE_END").size(), 1u);
        EXPECT_TRUE(HasButton(Scene(seat), "Play Again")) << Labels(Scene(seat));
        EXPECT_FALSE(HasButton(Scene(seat), "Rematch"));
    }
    EXPECT_EQ(Host.Server.EndAcknowledged[uuid].size(), 2u);
    // A blitz turn asks for no next-game cell, interstitial or rating.
    EXPECT_TRUE(Host.Sent(Ann, "CLIENT.GAME_UI", "UPDATE").empty());

    ASSERT_TRUE(Host.Player(Bob).Tap("Play Again"));
    Host.Step(5);
    const auto again = Host.Sent(Bob, "CLIENT.MATCH", "PLAY_AGAIN");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].value("mid", ""), uuid);
    ExpectCleanRun({"Blitz timeout"});
}

TEST_F(Scenario, AResignationFromTheMenuEndsTheMatchOnBothScreens)
{
    const std::string uuid = StartMatch(Setup(MatchType::Casual));
    ASSERT_TRUE(Host.Player(Ann).Tap("Menu"));
    Host.Step(30);
    const Json menu = Scene(Ann);
    for (const char* label : {"Statistics", "Mute", "Resign", "Close"})
        EXPECT_TRUE(HasButton(menu, label)) << label << " missing from " << Labels(menu);

    ASSERT_TRUE(Host.Player(Ann).Tap("Resign"));
    Host.Step(5);
    const auto prompts = Host.Sent(Ann, "CLIENT.GAME_UI", "PROMPT_RESIGN");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].value("mid", ""), uuid);
    EXPECT_EQ(prompts[0]["data"], Json::object());
    // The host confirmed the resignation with the server, which pushed the quit match to both.
    EXPECT_EQ(Record(uuid).value("status", 0), int(MultiplayerMatchStatus::Quit));
    EXPECT_TRUE(Host.RunUntil([&] { return HasText(Scene(Ann), "You resigned the game"); }, 60 * 15));
    EXPECT_TRUE(
        Host.RunUntil([&] { return HasText(Scene(Bob), "Your opponent resigned the game"); }, 60 * 15));
    Rest(Ann);
    const Json over = Rest(Bob);
    for (const char* label : {"Rematch", "Decline", "Share"})
        EXPECT_TRUE(HasButton(over, label)) << label << " missing from " << Labels(over);

    // The finished match can be shared, from where the share button stands.
    ASSERT_TRUE(Host.Player(Bob).Tap("Share"));
    Host.Step(5);
    const auto shares = Host.Sent(Bob, "CLIENT.GAME_UI", "SHOW_SHARE");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].value("mid", ""), uuid);
    EXPECT_FALSE(shares[0]["data"].value("message", "").empty());
    const Json rect = shares[0]["data"]["button-rect"];
    ASSERT_TRUE(rect.is_object()) << shares[0];
    const Json shareButton = FindButton(over, "Share")["rect"];
    EXPECT_NEAR(rect.value("left", -1.0), shareButton[0].get<double>(), 2.0) << rect;
    EXPECT_NEAR(rect.value("top", -1.0), shareButton[1].get<double>(), 2.0) << rect;

    // Bob asks for a rematch; Ann declines hers, and the host is asked for the next-game cell.
    Host.Step(70);
    ASSERT_TRUE(Host.Player(Bob).Tap("Rematch"));
    ASSERT_TRUE(Host.Player(Ann).Tap("Decline"));
    Host.Step(5);
    ASSERT_EQ(Host.Sent(Bob, "CLIENT.MATCH", "REMATCH_CASUAL").size(), 1u);
    EXPECT_EQ(Host.Sent(Bob, "CLIENT.MATCH", "REMATCH_CASUAL")[0].value("mid", ""), uuid);
    ASSERT_EQ(Host.Sent(Ann, "CLIENT.MATCH", "DECLINE_REMATCH_CASUAL").size(), 1u);
    const auto updates = Host.Sent(Ann, "CLIENT.GAME_UI", "UPDATE");
    ASSERT_FALSE(updates.empty());
    EXPECT_TRUE(updates.back()["data"].value("show_next_game_cell", false)) << updates.back();
    EXPECT_FALSE(updates.back()["data"].value("show_interstitial", true));
    EXPECT_FALSE(updates.back()["data"].value("show_rate_us", true));
    ExpectCleanRun();
}

TEST_F(Scenario, MutingTheOpponentAsksTheHostAndTheMutedMatchHidesHim)
{
    const std::string uuid = StartMatch(Setup(MatchType::Casual));
    ASSERT_TRUE(Host.Player(Ann).Tap("Menu")) << Labels(Scene(Ann));
    Host.Step(30);
    ASSERT_TRUE(Host.Player(Ann).Tap("Mute"));
    Host.Step(30);
    const auto mutes = Host.Sent(Ann, "CLIENT.GAME_UI", "PROMPT_MUTE");
    ASSERT_EQ(mutes.size(), 1u);
    EXPECT_EQ(mutes[0]["data"], (Json {{"player_uuid", TestHost::Uuids[1]}, {"username", "bob"}}));

    // The host mutes Bob for Ann: the record she is pushed carries the muted bit.
    Json record = Record(uuid);
    record["mask"] = record.value("mask", 0) | (1 << 16);
    Json push = Host.Server.DataPush(uuid);
    push["data"] = record;
    Host.Push(Ann, push);
    EXPECT_TRUE(Host.RunUntil([&] { return HasText(Scene(Ann), "Opponent Muted"); }, 60 * 2)) << Scene(Ann);
    Rest(Ann);
    EXPECT_FALSE(HasText(Scene(Ann), "bob"));
    EXPECT_FALSE(HasButton(Scene(Ann), "Chat")) << "a muted opponent cannot be chatted with";
    ASSERT_TRUE(Host.Player(Ann).Tap("Menu")) << Labels(Scene(Ann));
    Host.Step(30);
    EXPECT_FALSE(HasButton(Scene(Ann), "Mute"));
    EXPECT_FALSE(HasButton(Scene(Ann), "Statistics"));
    EXPECT_TRUE(HasButton(Scene(Ann), "Resign"));
    ExpectCleanRun();
}

TEST_F(Scenario, UnreadChatCountsThatTheHostPushesShowOnTheChatBadgeWhileInFocus)
{
    const std::string uuid = StartMatch(Setup(MatchType::Casual));
    const std::string chat = Record(uuid).value("related_chat_uuid", "");
    const auto counts = [&](Json data) {
        Host.Push(Bob,
            Json {{"topic", "CLIENT.CHAT"}, {"key", "UNREAD_COUNT"}, {"ver", 0}, {"code", 0},
                {"requestid", ""}, {"replyid", ""}, {"data", std::move(data)}});
        Host.Step(40);
        return Scene(Bob);
    };
    // The chat button, and the count on its badge: the number written inside its rect, also while
    // the paused overlay covers it.
    const Json chatButton = FindButton(Rest(Bob), "Chat");
    ASSERT_FALSE(chatButton.is_null()) << Labels(Scene(Bob));
    const Json chatRect = chatButton["rect"];
    const auto badge = [&](const Json& scene) {
        for (const Json& text : scene["texts"]) {
            const std::string shown = text["text"];
            const auto [x, y] = Driving::Centre(text["rect"]);
            if (!shown.empty() && std::all_of(shown.begin(), shown.end(), ::isdigit) &&
                x >= chatRect[0].get<float>() && x <= chatRect[0].get<float>() + chatRect[2].get<float>() &&
                y >= chatRect[1].get<float>() - chatRect[3].get<float>() / 2 &&
                y <= chatRect[1].get<float>() + chatRect[3].get<float>())
                return std::stoi(shown);
        }
        return 0;
    };
    ASSERT_EQ(badge(Scene(Bob)), 0);

    EXPECT_EQ(badge(counts(Json {{chat, 3}, {"chat-elsewhere", 9}})), 3);
    EXPECT_EQ(badge(counts(Json {{"chat-elsewhere", 1}})), 3) << "another chat's count was taken";
    EXPECT_EQ(badge(counts(Json {{chat, -1}})), 3) << "a negative count was taken";
    Host.Unfocus(Bob);
    EXPECT_EQ(badge(counts(Json {{chat, 7}})), 3) << "taken while out of focus";
    Host.Focus(Bob);
    Host.Step(10);
    EXPECT_EQ(badge(counts(Json {{chat, 5}})), 5);

    // Opening the chat asks the host for it and clears the badge.
    const auto [x, y] = Driving::Centre(chatRect);
    Host.Player(Bob).Press(x, y);
    Host.Player(Bob).Release(x, y);
    Host.Step(40);
    EXPECT_EQ(Host.Sent(Bob, "CLIENT.GAME_UI", "SHOW_CHAT").size(), 1u);
    EXPECT_EQ(badge(Scene(Bob)), 0);
    ExpectCleanRun();
}

/// What the seat's module told the analytics, by event name.
std::vector<Json> Analytics(const TestHost& host, int seat, const std::string& name)
{
    std::vector<Json> events;
    for (const Json& message : host.Sent(seat, "CLIENT.ANALYTICS", "LOG_EVENT"))
        if (message["data"].value("name", "") == name)
            events.push_back(message["data"]);
    return events;
}

TEST_F(Scenario, EmotesReachTheOtherSideUntilThePlayerSendsTooFast)
{
    const std::string uuid = StartMatch(Setup(MatchType::Blitz));
    // The blitz intro has gone; Ann opens the drawer and sends a phrase.
    Host.Step(60 * 4);
    const auto send = [&](const std::string& label) {
        if (!Host.Player(Ann).TapWhenShown("Emotes", 60 * 2))
            return false;
        Host.Step(30);
        if (!Host.Player(Ann).TapWhenShown(label, 60))
            return false;
        Host.Step(10);
        return true;
    };
    ASSERT_TRUE(send("Good game!")) << Labels(Scene(Ann));
    const auto emotes = Host.Sent(Ann, "CLIENT.MATCH", "EMOTE");
    ASSERT_EQ(emotes.size(), 1u);
    EXPECT_EQ(emotes[0].value("mid", ""), uuid);
    EXPECT_EQ(emotes[0]["data"].value("emote_key", ""), "good_game") << emotes[0];
    EXPECT_EQ(emotes[0]["data"].value("player_uuid", ""), TestHost::Uuids[0]) << emotes[0];
    ASSERT_EQ(Analytics(Host, Ann, "emote_sent").size(), 1u);
    EXPECT_EQ(Analytics(Host, Ann, "emote_sent")[0]["params"], (Json {{"emote_key", "good_game"}}));
    // Ann sees her own emote at once; Bob's table shows it when it arrives.
    EXPECT_TRUE(HasText(Scene(Ann), "Good game!"));
    EXPECT_TRUE(Host.RunUntil([&] { return HasText(Scene(Bob), "Good game!"); }, 60)) << Scene(Bob);

    // Three emotes may go out together; the fourth within ten seconds is refused with a note.
    ASSERT_TRUE(send("Thanks!"));
    ASSERT_TRUE(send("Oops!"));
    ASSERT_TRUE(send("Nice move!"));
    EXPECT_EQ(Host.Sent(Ann, "CLIENT.MATCH", "EMOTE").size(), 3u);
    EXPECT_TRUE(HasText(Scene(Ann), "Please wait before sending more emotes.")) << Scene(Ann);
    const auto limited = Analytics(Host, Ann, "emote_spam_limit");
    ASSERT_EQ(limited.size(), 1u);
    EXPECT_TRUE(limited[0]["params"].is_null());
    EXPECT_FALSE(HasText(Scene(Bob), "Nice move!"));
    ExpectCleanRun();
}

TEST_F(Scenario, AFinishedCasualTurnAsksForTheNextGameCellAndInTimeAnInterstitialAndARating)
{
    const std::string uuid = StartMatch(Setup(MatchType::Casual));
    ASSERT_TRUE(PlayTurn(Ann, uuid));
    Rest(Ann);
    Host.Step(30);
    auto updates = Host.Sent(Ann, "CLIENT.GAME_UI", "UPDATE");
    ASSERT_EQ(updates.size(), 1u) << "one request after the published, animated turn";
    const Json& first = updates[0]["data"];
    EXPECT_TRUE(first.value("show_next_game_cell", false)) << first;
    EXPECT_FALSE(first.value("emotes_available", true));
    EXPECT_TRUE(first.value("is_chat_available", false));
    EXPECT_TRUE(first["game_footer_height_ratio"].is_number()) << first;
    EXPECT_TRUE(first["messaging_buttons_height_ratio"].is_number()) << first;
    EXPECT_EQ(updates[0].value("replyid", ""), "");

    // Every seventh turn of a casual match an interstitial is due; scoring while ahead asks for a rating.
    const auto any = [&](const char* flag) {
        for (int seat : {Ann, Bob})
            for (const Json& update : Host.Sent(seat, "CLIENT.GAME_UI", "UPDATE"))
                if (update["data"].value(flag, false))
                    return true;
        return false;
    };
    EXPECT_TRUE(PlayUntil(
        uuid, [&] { return any("show_interstitial") && any("show_rate_us"); }, 60))
        << "interstitial " << any("show_interstitial") << ", rating " << any("show_rate_us");
    // After a turn the host gets the whole layout with the next-game cell; after a round won while
    // ahead, only the one request.
    for (int seat : {Ann, Bob})
        for (const Json& update : Host.Sent(seat, "CLIENT.GAME_UI", "UPDATE")) {
            const Json& data = update["data"];
            if (data.contains("show_next_game_cell"))
                EXPECT_TRUE(data.value("show_next_game_cell", false)) << update;
            else
                EXPECT_TRUE(
                    (data == Json {{"show_rate_us", true}} || data == Json {{"show_interstitial", true}}))
                    << update;
        }
    EXPECT_TRUE(Host.Server.Refusals.empty());
    ExpectCleanRun();
}

// ---- A move the server refuses ----

TEST_F(Scenario, ARefusedMoveOffersAReloadAfterWhichTheMatchGoesOnSoundly)
{
    const std::string uuid = StartMatch(Setup(MatchType::Casual));
    Host.AddRule({.Topic = "CLIENT.MATCH", .Key = "MOVE", .Seat = Ann, .Code = 409, .Count = 1});
    const int step = Record(uuid).value("step", 0);
    for (int action = 0; action < 400 && Host.Failed.empty(); ++action)
        Host.Player(Ann).PlayOnce();
    ASSERT_EQ(Host.Failed.size(), 1u) << "Ann never finished her turn";
    EXPECT_EQ(ActiveSeat(uuid), Ann) << "the server took the refused move";

    ASSERT_TRUE(Host.RunUntil([&] { return HasButton(Scene(Ann), "Reload"); }, 60 * 3)) << Scene(Ann);
    EXPECT_TRUE(HasText(Scene(Ann), "Something went wrong"));
    EXPECT_TRUE(HasButton(Scene(Ann), "Exit"));
    const size_t fetches = Host.Sent(Ann, "CLIENT.MATCH", "GET").size();
    ASSERT_TRUE(Host.Player(Ann).Tap("Reload"));
    ASSERT_TRUE(Host.RunUntil([&] { return !HasButton(Scene(Ann), "Reload"); }, 60 * 2));
    EXPECT_TRUE(Host.RunUntil([&] { return Host.Sent(Ann, "CLIENT.MATCH", "GET").size() > fetches; }, 60 * 5))
        << "the match was not fetched again";
    Rest(Ann);

    // The reloaded table is the server's: Ann plays her turn again, and both sides agree after it.
    EXPECT_GE(Record(uuid).value("step", 0), step);
    ASSERT_TRUE(PlayTurn(Ann, uuid));
    ASSERT_EQ(ActiveSeat(uuid), Bob);
    ASSERT_TRUE(PlayTurn(Bob, uuid));
    const Json bob = Rest(Bob);
    EXPECT_TRUE(Host.RunUntil([&] { return Bones(Scene(Ann), "board") == Bones(bob, "board"); }, 60 * 3));
    const Json ann = Rest(Ann);
    EXPECT_EQ(Bones(ann, "hand").size(), Bones(bob, "opponent").size());
    EXPECT_EQ(Bones(ann, "opponent").size(), Bones(bob, "hand").size());
    EXPECT_FALSE(HasButton(ann, "Reload"));
    EXPECT_EQ(Host.Server.Refusals.size(), 0u) << "the server refused " << Host.Server.Refusals.front().Key;
    // The refusal itself is reported; nothing else is.
    ExpectCleanRun({"MatchRepository TopicMessageFailureException",
        "MatchRepository ServerErrorMessagingException", "MatchPublishStateError"});
}

// ---- Leaving a match in the middle of something ----

enum class Moment { AvatarWait, BlitzIntro, Animation, Publish };

struct LeaveCase {
    Moment At;
    /// Whether the host switches to the next match or unloads and loads it.
    bool Switch;
};

std::string LeaveCaseName(const LeaveCase& leave)
{
    static const char* const moments[] = {"AvatarWait", "BlitzIntro", "Animation", "Publish"};
    return std::string(leave.Switch ? "SwitchDuring" : "UnloadDuring") + moments[int(leave.At)];
}

class LeavingAMatch : public Scenario, public ::testing::WithParamInterface<LeaveCase> { };

TEST_P(LeavingAMatch, LetsTheNextMatchLoadAndPlaySoundly)
{
    const auto [moment, switching] = GetParam();
    const MatchType type = moment == Moment::BlitzIntro ? MatchType::Blitz : MatchType::Casual;
    MatchSetup first = Setup(type);
    first.Seats = {TestHost::SeatOf(Ann), TestHost::SeatOf(Bob)};
    const std::string firstUuid = Host.Server.CreateMatch(first);
    MatchSetup next = Setup(MatchType::Casual, MatchVariant::Draw);
    next.Seats = first.Seats;
    const std::string nextUuid = Host.Server.CreateMatch(next);

    // Bob waits in the first match; Ann's module loads it and is caught at the moment.
    if (moment == Moment::Publish) {
        // The deal is the first step Ann's module publishes; its answer is held.
        Host.AddRule({.Topic = "CLIENT.MATCH", .Key = "SET", .Seat = Ann, .Code = 0, .Count = 1});
    }
    Host.Load(Bob, firstUuid);
    Host.Load(Ann, firstUuid);
    ASSERT_TRUE(
        Host.RunUntil([&] { return Host.LoadResult(Ann).has_value() && Host.LoadResult(Bob).has_value(); }));
    switch (moment) {
    case Moment::AvatarWait:
        // The table waits at least half a second for the avatars before it deals.
        Host.Step(3);
        ASSERT_TRUE(Bones(Scene(Ann), "hand").empty()) << "already dealt";
        break;
    case Moment::BlitzIntro:
        ASSERT_TRUE(Host.RunUntil([&] { return HasText(Scene(Ann), "BLITZ"); }, 60 * 3)) << Scene(Ann);
        Host.Step(20);
        ASSERT_TRUE(HasText(Scene(Ann), "BLITZ"));
        break;
    case Moment::Animation:
        ASSERT_TRUE(Host.RunUntil([&] { return !Bones(Scene(Ann), "hand").empty(); }, 60 * 5));
        ASSERT_TRUE(Scene(Ann)["animating"].get<bool>()) << "the deal is not shown";
        break;
    case Moment::Publish:
        ASSERT_TRUE(Host.RunUntil([&] { return !Host.Held().empty(); }, 60 * 5)) << "nothing was published";
        break;
    }

    const auto annLoads = Host.Sent(Ann, "CLIENT.GAME_UI", "GAME_LOAD_RESULT").size();
    std::string request;
    if (switching) {
        request = Host.Command(Ann, "SWITCH_MULTIPLAYER_GAME", nextUuid);
    } else {
        Host.Command(Ann, "UNLOAD_GAME");
        Host.Step(30);
        request = Host.Load(Ann, nextUuid);
    }
    Host.Step(10);
    if (moment == Moment::Publish) {
        // The old match's publish is answered late, when the table has moved on.
        EXPECT_EQ(Host.ReleaseHeld(), 1);
    }
    ASSERT_TRUE(Host.RunUntil(
        [&] { return Host.Sent(Ann, "CLIENT.GAME_UI", "GAME_LOAD_RESULT").size() > annLoads; }, 60 * 12));
    const Json result = Host.Sent(Ann, "CLIENT.GAME_UI", "GAME_LOAD_RESULT").back();
    EXPECT_EQ(result.value("replyid", ""), request);
    EXPECT_EQ(result["data"].value("response_code", -1), 0) << result;
    EXPECT_EQ(result.value("mid", ""), nextUuid);

    // Bob follows; the next match is dealt and played by both.
    Host.Command(Bob, "SWITCH_MULTIPLAYER_GAME", nextUuid);
    ASSERT_TRUE(Host.RunUntil([&] { return Bones(Scene(Bob), "hand").size() == 7; }, 60 * 20)) << Scene(Bob);
    EXPECT_TRUE(Host.RunUntil([&] { return Bones(Scene(Ann), "hand").size() == 7; }, 60 * 10))
        << "Ann's table does not show the next match: " << Scene(Ann)["texts"];
    const Json ann = Rest(Ann);
    ASSERT_FALSE(ann.is_null()) << "Ann's table never came to rest";
    EXPECT_TRUE(HasText(ann, "DRAW to 80")) << ann["texts"];
    EXPECT_FALSE(HasText(ann, "BLITZ"));
    EXPECT_FALSE(HasButton(ann, "Reload"));
    ASSERT_TRUE(PlayTurn(ActiveSeat(nextUuid), nextUuid));
    ASSERT_TRUE(PlayTurn(ActiveSeat(nextUuid), nextUuid));
    const Json annAfter = Rest(Ann);
    const Json bobAfter = Rest(Bob);
    ASSERT_FALSE(annAfter.is_null());
    ASSERT_FALSE(bobAfter.is_null());
    EXPECT_EQ(Bones(annAfter, "board"), Bones(bobAfter, "board"));
    for (const Refusal& refusal : Host.Server.Refusals)
        EXPECT_EQ(refusal.MatchUuid, firstUuid)
            << refusal.Key << " of the next match refused: " << refusal.Why;
    ExpectCleanRun();
}

INSTANTIATE_TEST_SUITE_P(AtEachMoment, LeavingAMatch,
    ::testing::Values(LeaveCase {Moment::AvatarWait, true}, LeaveCase {Moment::BlitzIntro, true},
        LeaveCase {Moment::Animation, true}, LeaveCase {Moment::Publish, true},
        LeaveCase {Moment::Animation, false}, LeaveCase {Moment::Publish, false}),
    [](const auto& each) { return LeaveCaseName(each.param); });

} // namespace
} // namespace Kavelo::Hosting
