#pragma once

#include "App/AppLifetimeScope.h"
#include "App/GameLifetimeScope.h"
#include "EditionFixture.h"
#include "Match/Wire/TopicMessageMultiplayerMatch.h"
#include "Models/AIMatch.h"
#include "Runtime/JsonFull.h"
#include "Scenes/SceneTesting.h"
#include "Support/RecordingHostChannel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kavelo::Testing {

/// How a match against a person stands when the host hands it over.
struct PersonMatch {
    MatchType Type = MatchType::Casual;
    MultiplayerMatchStatus Status = MultiplayerMatchStatus::Open;
    PlayerInMatchStatus Local = PlayerInMatchStatus::InProgress;
    PlayerInMatchStatus Opponent = PlayerInMatchStatus::InProgress;
    int LocalScore = 0;
    int OpponentScore = 0;
    std::string OpponentName = "tester2";
    bool OpponentOnline = true;
    int UnreadChats = 0;
    /// For a blitz match: how long the current turn (or the wait for the opponent) has left.
    Seconds TurnLeft {40};
};

/// The multiplayer edition as a player sees it: its real roots drawn with the real renderer at one
/// screen size, on the manual clock, with a host that the test scripts by hand.
struct ShownEdition {
    explicit ShownEdition(const ScreenSize& size);
    ~ShownEdition();
    ShownEdition(const ShownEdition&) = delete;
    ShownEdition& operator=(const ShownEdition&) = delete;

    AppLifetimeScope& Root() const { return static_cast<AppLifetimeScope&>(*Edition); }
    GameLifetimeScope& Game() const { return *Root().Game(); }
    Stage& Screen() { return Offscreen.Stage; }

    /// The host sends one message; it is handled in the next frame.
    void Deliver(const Json& message);
    /// A command on "CLIENT.GAME_UI" from the signed-in player's session.
    static Json Command(
        const std::string& key, const std::string& requestId = "", Json data = Json::object());
    /// The messages sent to the host so far on a topic with a key.
    std::vector<Json> Sent(const std::string& topic, const std::string& key) const;
    /// Runs frames until the condition holds, at most for the time given; whether it came to hold.
    bool RunUntil(const std::function<bool()>& condition, Seconds limit = Seconds(20));
    /// Runs until the animation queue is empty and has been for a moment.
    void Settle();

    /// The record of a match against a person as the server would send it.
    Json MatchRecord(const PersonMatch& match) const;
    /// The host opens a match against a person: the module fetches it and the host answers with it.
    /// Returns once the load is answered.
    void LoadMatch(const PersonMatch& match);
    /// The host opens a computer match with the scores given.
    void LoadComputerMatch(int playerScore = 0, int computerScore = 0);
    /// The host pushes a newer record of the open match.
    void Push(const PersonMatch& match, int step);

    /// Draws the screen as it stands and keeps it as a picture named after the state and the size.
    void Shoot(const std::string& name);
    /// The button that a finger would reach, by its words or, for an icon, by its name.
    Button* Control(const std::string& labelOrName);
    bool TapControl(const std::string& labelOrName);

    static constexpr const char* MatchUuid = "c0c0c0c0-0000-4000-8000-00000000000c";

    MemoryPreferences Preferences;
    TestLoop Loop;
    OffscreenStage Offscreen;
    MemoryHttp Http;
    MemorySoundPlayer Sound;
    MemoryHaptics Haptics;
    StillDevice Device;
    MemoryImageDecoder ImageDecoder;
    MemoryImageAssets ImageAssets;
    RecordingHostChannel Host;
    std::unique_ptr<HostedEdition> Edition;
    int Step = 0;
};

} // namespace Kavelo::Testing
