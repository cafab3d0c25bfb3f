/*
 * Drives a blitz and a casual match through their notable moments and saves a PNG of one seat's
 * screen at each. Fixed numbers of steps let a view appear or settle before a shot, and conditions
 * are awaited where the moment can vary. Little is asserted beyond reaching those moments.
 */
#include "Host/ScenarioFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Kavelo::Hosting {
namespace {

/// The screens of the multiplayer scenarios as pictures, for a person to look at. Not run by
/// default: --gtest_also_run_disabled_tests --gtest_filter='*Screens*'.
class ScenarioScreens : public Scenario {
protected:
    void SetUp() override { std::filesystem::create_directories(Folder); }

    // Checks only that the driver's answer reports no failure, and lets the test go on if it does.
    // Both tests write to one folder, so picture names must differ between them.
    void Shoot(int seat, const std::string& name)
    {
        const std::string path = (Folder / (name + ".png")).string();
        const Json answer = Host.Driver(seat).Ask(Json {{"do", "screenshot"}, {"path", path}});
        EXPECT_FALSE(answer.contains("failed")) << answer;
    }

    const std::filesystem::path Folder = "/tmp/kavelo-mp-shots";
};

TEST_F(ScenarioScreens, DISABLED_OfAWaitingAndATimedOutBlitzMatch)
{
    MatchSetup setup = Setup(MatchType::Blitz);
    setup.WaitForOpponent = true;
    setup.Seats = {TestHost::SeatOf(Ann), TestHost::SeatOf(Bob)};
    // StartMatch would wait for Bob's hand, so the match is created on the server directly and Ann
    // loads it alone.
    const std::string uuid = Host.Server.CreateMatch(setup);
    Host.Load(Ann, uuid);
    Host.Step(60 * 3);
    Shoot(Ann, "waiting");
    Host.Step(60);
    Shoot(Ann, "waiting-later");
    for (Delivery& delivery : Host.Server.Join(uuid))
        Host.Push(TestHost::SeatOfUuid(delivery.PlayerUuid), delivery.Message);
    Host.Load(Bob, uuid);
    ASSERT_TRUE(Host.RunUntil([&] { return HasText(Scene(Bob), "BLITZ"); }, 60 * 10));
    Host.Step(60);
    Shoot(Bob, "blitz-intro");
    Host.Step(60 * 4);
    Shoot(Ann, "blitz-bars");
    Host.Player(Ann).Tap("Emotes");
    Host.Step(30);
    Shoot(Ann, "emote-picker");
    Host.Player(Ann).Tap("Good game!");
    Host.Step(20);
    Shoot(Ann, "emote-sent");
    Host.Step(10);
    Shoot(Bob, "emote-received");
    // Ann lets her turn run out.
    Host.Step(60 * 40);
    // Since Bob's intro appeared, 60 + 240 + 30 + 20 + 10 + 2400 = 2760 steps have gone by, 46 s
    // at 60 a second, against a turn of 60 s.
    Shoot(Ann, "blitz-bars-late");
    ASSERT_TRUE(Host.RunUntil([&] { return HasButton(Scene(Ann), "Play Again"); }, 60 * 40));
    Host.Step(60 * 3);
    Shoot(Ann, "game-over-blitz-lost");
    Shoot(Bob, "game-over-blitz-won");
}

TEST_F(ScenarioScreens, DISABLED_OfACasualMatch)
{
    const std::string uuid = StartMatch(Setup(MatchType::Casual));
    const std::string chat = Record(uuid).value("related_chat_uuid", "");
    Host.Push(Bob,
        Json {{"topic", "CLIENT.CHAT"}, {"key", "UNREAD_COUNT"}, {"ver", 0}, {"code", 0}, {"requestid", ""},
            {"replyid", ""}, {"data", Json {{chat, 3}}}});
    Host.Step(40);
    Shoot(Bob, "chat-badge");
    Host.Unfocus(Bob);
    Host.Step(10);
    Shoot(Bob, "paused");
    Host.Focus(Bob);
    Host.Player(Ann).Tap("Menu");
    Host.Step(30);
    Shoot(Ann, "game-menu");
    Host.Player(Ann).Tap("Close");
    Host.Step(30);

    // With Count 1 the rule is used up by one MOVE. A turn may take several actions before it
    // sends one, hence the loop until Host.Failed has an entry.
    Host.AddRule({.Topic = "CLIENT.MATCH", .Key = "MOVE", .Seat = Ann, .Code = 409, .Count = 1});
    for (int action = 0; action < 400 && Host.Failed.empty(); ++action)
        Host.Player(Ann).PlayOnce();
    Host.Step(60);
    Shoot(Ann, "reload-prompt");
    Host.Player(Ann).Tap("Reload");
    Host.Step(60 * 3);
    Host.Player(Ann).Rest();

    ASSERT_TRUE(Host.Player(Ann).TapWhenShown("Menu")) << Labels(Scene(Ann));
    Host.Step(30);
    ASSERT_TRUE(Host.Player(Ann).TapWhenShown("Resign")) << Labels(Scene(Ann));
    ASSERT_TRUE(Host.RunUntil([&] { return HasButton(Scene(Bob), "Rematch"); }, 60 * 20));
    Host.Step(60 * 3);
    Shoot(Ann, "game-over-casual-lost");
    Shoot(Bob, "game-over-casual-won");

    Host.Command(Ann, "UNLOAD_GAME");
    Host.Step(60 * 2);
    Shoot(Ann, "unloaded");
    // No match was created under this uuid, so the load has nothing to find.
    Host.Load(Ann, "5e7e7e7e-0000-4000-8000-999999999999");
    Host.Step(60 * 5);
    Shoot(Ann, "load-failed");
}

} // namespace
} // namespace Kavelo::Hosting
