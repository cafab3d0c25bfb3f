/*
 * Plays the developer edition from outside, through a driver process, using taps, drags and typing
 * and reading the scene as JSON. DeveloperSession owns the process and the player that steers it,
 * and finds fields and buttons by the names in the scene. The single test walks one long path in
 * which each step relies on the state the last one left, then starts a second session on the same
 * data directory to see what was kept.
 */
#include "Driver/DriverTesting.h"
#include "Driver/PointerPlayer.h"
#include "Runtime/JsonFull.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Driving;

namespace {

// Compares the whole text; ShowsContaining is the one to use for part of a longer line.
bool Shows(const Json& scene, std::string_view text)
{
    for (const Json& shown : scene["texts"])
        if (shown["text"] == text)
            return true;
    return false;
}

bool ShowsContaining(const Json& scene, std::string_view part)
{
    for (const Json& shown : scene["texts"])
        if (shown["text"].get<std::string>().find(part) != std::string::npos)
            return true;
    return false;
}

int CountAt(const Json& scene, std::string_view place)
{
    int count = 0;
    // The comparison adds 1 for a bone in that place and 0 for another.
    for (const Json& bone : scene["bones"])
        count += bone["place"] == place;
    return count;
}

/// The developer edition as a new user meets it, by finger and keyboard alone.
struct DeveloperSession {
    explicit DeveloperSession(const std::filesystem::path& data)
        : Driver({.DataDirectory = data, .Edition = "developer"}), Player(Driver)
    {
        Player.CheckSavedGame = false;
        // Allows 1200 frames without progress before the player counts as stuck.
        Player.StuckAfterFrames = 60 * 20;
        Player.Step(60);
    }

    /// Taps the named text field and types into it, erasing what it held.
    void Type(const std::string& field, const std::string& text)
    {
        const Json scene = Player.Scene();
        for (const Json& shown : scene["fields"]) {
            if (shown["name"] != field)
                continue;
            const auto [x, y] = Centre(shown["rect"]);
            Player.Press(x, y);
            Player.Release(x, y);
            // Sends one backspace per character held, so a field with "nobody" in it gets six
            // before the new text is typed.
            Driver.Ask(Json {
                {"do", "type"}, {"backspaces", shown["text"].get<std::string>().size()}, {"text", text}});
            return;
        }
        ADD_FAILURE() << "no field " << field << " in " << scene["fields"];
    }

    /// Taps the button and lets the host answer.
    bool Tap(const std::string& label, int nth = 0)
    {
        const Json scene = Player.Scene();
        for (const Json& button : scene["buttons"]) {
            // The counter drops only for buttons with the right label, because the test before it
            // short-circuits. With nth at 1 the first match is passed over and the second is
            // tapped.
            if (button["label"] != label || nth-- > 0)
                continue;
            const auto [x, y] = Centre(button["rect"]);
            Player.Press(x, y);
            Player.Release(x, y);
            Player.Step(45);
            return true;
        }
        return false;
    }

    /// Drags the match list up by most of its height, to the lists below.
    void ScrollList()
    {
        // The button serves as a landmark, so it has to be in the scene. If it is missing, the
        // assertion leaves this helper but not the calling test.
        const Json hide = FindButton(Player.Scene(), "Hide past matches");
        ASSERT_FALSE(hide.is_null());
        const auto [x, y] = Centre(hide["rect"]);
        Player.Press(x, y - 120);
        // Ten moves of 40 carry the finger from 120 above the button to 520 above it, the point of
        // release, which makes a drag of 400.
        for (int i = 1; i <= 10; ++i)
            Player.Move(x, y - 120 - 40.0f * i);
        Player.Release(x, y - 520);
        Player.Step(60);
    }

    // Must be declared before Player, which is built on it.
    DriverProcess Driver;
    PointerPlayer Player;
};

TEST(DeveloperEdition, ANewUserSignsInPlaysAMoveLeavesAndFindsTheirNameAfterARestart)
{
    // Declared outside the inner block so that it outlives the first session; the block ends that
    // session before the second one opens the same directory.
    TestDataDirectory data;
    {
        DeveloperSession session(data.Path);
        auto& player = session.Player;

        // The refused name comes first, and the end of the test checks that it was not remembered.
        session.Type("Username", "nobody");
        ASSERT_TRUE(session.Tap("Log in"));
        EXPECT_TRUE(Shows(player.Scene(), "Username not found")) << player.Scene()["texts"];

        session.Type("Username", "rosa");
        ASSERT_TRUE(session.Tap("Log in"));
        EXPECT_TRUE(Shows(player.Scene(), "Your Matches")) << player.Scene()["texts"];
        ASSERT_TRUE(session.Tap("Log out"));

        // A tester opens the first match on their turn: one before its deal.
        ASSERT_TRUE(session.Tap("tester1"));
        ASSERT_TRUE(Shows(player.Scene(), "Your turn")) << player.Scene()["texts"];
        ASSERT_TRUE(session.Tap("rosa"));
        ASSERT_TRUE(player.PlayUntil([&](const Json&) { return player.Plays >= 1; }, 200)) << player.Scene();
        ASSERT_FALSE(player.Rest().is_null());
        // Leaving brings the menus back, with the match now waiting for the opponent.
        ASSERT_TRUE(player.TapWhenShown("Back"));
        player.Step(90);
        const Json menus = player.Scene();
        ASSERT_TRUE(Shows(menus, "Your Matches")) << menus["texts"];

        // The finished match shows how it ended; a rematch starts a new one of the same kind.
        session.ScrollList();
        EXPECT_TRUE(Shows(player.Scene(), "Their turn")) << player.Scene()["texts"];
        ASSERT_TRUE(Shows(player.Scene(), "Ended")) << "the finished match " << player.Scene()["texts"];
        // The 1 picks the second button labelled "lena".
        ASSERT_TRUE(session.Tap("lena", 1));
        ASSERT_TRUE(player.TapWhenShown("Rematch")) << player.Scene()["texts"];
        // Looks every 30 frames, for at most 1200, until seven bones are in the hand, so the wait
        // ends as soon as the deal is done.
        for (int frames = 0; frames < 60 * 20 && CountAt(player.Scene(), "hand") < 7; frames += 30)
            player.Step(30);
        ASSERT_EQ(CountAt(player.Scene(), "hand"), 7) << "the rematch is dealt";
        ASSERT_FALSE(player.Rest().is_null());
        ASSERT_TRUE(player.TapWhenShown("Back"));
        player.Step(90);
        session.ScrollList();
        ASSERT_TRUE(session.Tap("Hide past matches"));
        // Scrolling looks for the same button again, so its label has to stay after the tap that
        // hides the finished matches.
        session.ScrollList();
        EXPECT_FALSE(Shows(player.Scene(), "Ended")) << player.Scene()["texts"];

        // A message by hand, and its reply; then one whose data is not JSON, and its error.
        ASSERT_TRUE(session.Tap("Messages"));
        // Nothing has been typed here, so the request goes out with what the page's fields hold on
        // opening.
        ASSERT_TRUE(session.Tap("Request"));
        EXPECT_TRUE(ShowsContaining(player.Scene(), "\"key\":\"PING\"")) << player.Scene()["texts"];
        session.Type("Data", "{not json");
        ASSERT_TRUE(session.Tap("Request"));
        // The earlier reply must be gone, which shows that the error took its place.
        EXPECT_FALSE(ShowsContaining(player.Scene(), "\"key\":\"PING\"")) << player.Scene()["texts"];

        // The text after << is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(session.Driver.Errors.empty()) << session.Driver.Errors.front();
        EXPECT_TRUE(session.Driver.Warnings.empty()) << session.Driver.Warnings.front();
        EXPECT_TRUE(session.Driver.Sent.empty()) << "the developer edition's host is scripted inside it";
        EXPECT_TRUE(session.Driver.Ask(Json {{"do", "host"}, {"text", "{}"}}).contains("failed"))
            << "nor does it take messages from outside";
        EXPECT_EQ(session.Driver.Leave(), 0);
    }

    // The tester was still signed in when the first session ended, yet the new one asks for a name
    // again. What lasts is the list of recent names, with rosa in it and the refused name left
    // out.
    DeveloperSession again(data.Path);
    EXPECT_TRUE(Shows(again.Player.Scene(), "Pick a name to play as"));
    ASSERT_FALSE(FindButton(again.Player.Scene(), "rosa").is_null()) << "a recent name";
    EXPECT_TRUE(FindButton(again.Player.Scene(), "nobody").is_null());
    EXPECT_EQ(again.Driver.Leave(), 0);
}

} // namespace
