/*
 * Runs the multiplayer edition on an offscreen stage and plays the host for it: JSON messages go
 * in through one delivery path, and what the edition sends is read back from the host's record.
 * Loading a match against a person is a conversation of command, fetch, answer and load result,
 * while a computer match travels inside its command. Match records take their times from the
 * loop's clock and their step from shared state that a push sets first. The remaining helpers let
 * frames pass, take pictures, and find and tap buttons.
 */
#include "ShownEdition.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/Button.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Simulated/SampleMatches.h"
#include "Match/Wire/MatchMask.h"
#include "Match/Wire/WireDateTime.h"
#include "Runtime/JsonText.h"
#include "UI/AnimationQueue/AnimationQueue.h"

#include <chrono>
#include <gtest/gtest.h>

namespace Kavelo::Testing {

namespace {

using namespace std::chrono_literals;

/// Where the pictures of the screens are kept.
constexpr const char* ShotsFolder = "kavelo-scene-shots";

PlayerRef PlayerOf(std::string uuid, std::string name, PlayerInMatchStatus status, int score, bool online)
{
    return std::make_shared<const Player>(std::make_shared<const User>(std::move(uuid), std::move(name)),
        status, online ? "online" : "", score, 1);
}

} // namespace

ShownEdition::ShownEdition(const ScreenSize& size)
    : Offscreen(Loop.Loop, size),
      Edition(CreateMultiplayerEdition(
          {Loop.Loop, Offscreen.Stage, Preferences, Http, Sound, Haptics, Device, ImageDecoder, ImageAssets},
          Host))
{
    Loop.RunFrames(2);
    // The host greets the module as the player's session.
    Deliver(Command("GAME_READY_ACK"));
}

ShownEdition::~ShownEdition()
{
    // The edition goes first, while the loop, the host and the other members it was built on are
    // still alive, whatever order they are declared in.
    Edition.reset();
}

// One frame follows each message. Effects that take longer need RunUntil, Settle or a run of the
// loop.
void ShownEdition::Deliver(const Json& message)
{
    Edition->ReceiveFromHost(ToJsonText(message));
    Loop.RunFrames(1);
}

Json ShownEdition::Command(const std::string& key, const std::string& requestId, Json data)
{
    return Json {{"topic", "CLIENT.GAME_UI"}, {"key", key}, {"requestid", requestId},
        {"pid", std::string(SampleMatches::LocalUserUuid)}, {"username", "ann"}, {"data", std::move(data)}};
}

// Gives copies in the order of sending, so back() is the latest, and comparing sizes before and
// after a step shows whether something new went out. A message without a topic or key counts as
// having an empty one.
std::vector<Json> ShownEdition::Sent(const std::string& topic, const std::string& key) const
{
    std::vector<Json> found;
    for (const Json& message : Host.Sent)
        if (message.value("topic", "") == topic && message.value("key", "") == key)
            found.push_back(message);
    return found;
}

// The condition is tested before the first frame and once more after the last, so one that already
// holds costs no frame. Each frame counts as a sixtieth of a second: a limit of 2s allows about
// 120.
bool ShownEdition::RunUntil(const std::function<bool()>& condition, Seconds limit)
{
    for (Seconds waited {0}; waited < limit; waited += Seconds(1.0 / 60)) {
        if (condition())
            return true;
        Loop.RunFrames(1);
    }
    return condition();
}

void ShownEdition::Settle()
{
    // The deal waits for the avatars and a moment of its own before its animations are queued.
    // Frames of a thirtieth of a second: every screen is drawn off screen, which takes its time.
    constexpr Seconds frame(1.0 / 30);
    Loop.RunFor(2s, frame);
    const AnimationQueue* queue = Edition->Animations();
    // A playing animation sets the count back to zero, so the queue must rest for a whole second
    // on end, about 30 frames. This bridges short gaps between animations; with no queue, every
    // frame counts as still.
    for (Seconds still {0}; still < 1s;) {
        Loop.RunFrames(1, frame);
        still = queue && queue->IsPlaying() ? Seconds(0) : still + frame;
    }
}

Json ShownEdition::MatchRecord(const PersonMatch& match) const
{
    const UtcTime now = Loop.Loop.UtcNow();
    const std::string local(SampleMatches::LocalUserUuid);
    const std::string opponent(SampleMatches::OpponentUuid);
    PlayersDict players {
        {local, PlayerOf(local, "ann", match.Local, match.LocalScore, true)},
        {opponent,
            PlayerOf(
                opponent, match.OpponentName, match.Opponent, match.OpponentScore, match.OpponentOnline)},
    };
    const auto level =
        match.Type == MatchType::Blitz ? MatchWinScoreLevel::Blitz : MatchWinScoreLevel::Medium;
    // The first time runs ahead of the clock by the step: after a push with step 5 it is five
    // seconds past now, and the record also carries 5 as its step.
    const TopicMessageMultiplayerMatch record(MatchUuid, Option<UtcTime>(now + std::chrono::seconds(Step)),
        Option<UtcTime>(now - 1min), Step,
        MatchMask::GetMask(match.Type, MatchVariant::Fives, level, OpponentType::Random), local, match.Status,
        match.UnreadChats, "chat-1", Nothing(), std::move(players), Nothing());
    Json json = record.ToJson();
    // Only blitz records carry a deadline, counted from the moment the record is built. With 60s
    // left at loading, a screen looked at three seconds later shows 57.
    if (match.Type == MatchType::Blitz) {
        json["server_time"] = WireDateTime::ToJson(Option<UtcTime>(now));
        json["expires"] = WireDateTime::ToJson(
            Option<UtcTime>(now + std::chrono::duration_cast<UtcTime::duration>(match.TurnLeft)));
        json["timeout"] = 45;
    }
    return json;
}

// ASSERT_TRUE returns from this helper only; the calling test runs on after a failed load.
void ShownEdition::LoadMatch(const PersonMatch& match)
{
    Json load = Command("LOAD_MULTIPLAYER_GAME", "load");
    load["mid"] = MatchUuid;
    // Both counts are taken before the delivery, since its frame may already send the fetch, and a
    // later count would then wait for a second one.
    const size_t fetched = Sent("CLIENT.MATCH", "GET").size();
    const size_t answered = Sent("CLIENT.GAME_UI", "GAME_LOAD_RESULT").size();
    Deliver(load);
    ASSERT_TRUE(RunUntil([&] { return Sent("CLIENT.MATCH", "GET").size() > fetched; }, 2s)) << "no fetch";
    const Json fetch = Sent("CLIENT.MATCH", "GET").back();
    // The answer is matched to its fetch by the request's id, and the record is built only now, so
    // its times are fresh.
    Deliver(Json {{"topic", "CLIENT.MATCH"}, {"key", "GET"}, {"code", 0},
        {"replyid", fetch.value("requestid", "")}, {"data", MatchRecord(match)}});
    ASSERT_TRUE(RunUntil([&] { return Sent("CLIENT.GAME_UI", "GAME_LOAD_RESULT").size() > answered; }))
        << "the load was never answered";
}

void ShownEdition::LoadComputerMatch(int playerScore, int computerScore)
{
    const UtcTime now = Loop.Loop.UtcNow();
    const AIMatch match("a1a1a1a1-0000-4000-8000-00000000000a", Option<UtcTime>(now), Option<UtcTime>(now), 0,
        MatchVariant::Fives, MatchWinScoreLevel::Low, AIMatchDifficulty::Two, playerScore, computerScore);
    const Json data =
        MatchConversion::ToTopicMessageMatch(match, Nothing {}, std::string(SampleMatches::LocalUserUuid))
            .ToData();
    const size_t answered = Sent("CLIENT.GAME_UI", "GAME_LOAD_RESULT").size();
    Deliver(Command("LOAD_AI_GAME", "load-ai", data));
    ASSERT_TRUE(RunUntil([&] { return Sent("CLIENT.GAME_UI", "GAME_LOAD_RESULT").size() > answered; }))
        << "the load was never answered";
}

void ShownEdition::Push(const PersonMatch& match, int step)
{
    // Set before the record is built, because MatchRecord reads it; it also stays in force for
    // later records.
    Step = step;
    Deliver(
        Json {{"topic", "CLIENT.MATCH"}, {"key", "DATA"}, {"mid", MatchUuid}, {"data", MatchRecord(match)}});
}

void ShownEdition::Shoot(const std::string& name)
{
    Offscreen.Draw();
    WritePng(Offscreen, ShotsFolder, name + "-" + SizeName(Offscreen.Size));
}

Button* ShownEdition::Control(const std::string& labelOrName)
{
    // A match found by FindButton wins over a node's name. Null means that no such button is on
    // offer, which tests also use to check that one is absent.
    if (Button* button = FindButton(Screen(), labelOrName))
        return button;
    for (Button* button : Screen().Canvas().GetComponentsInChildren<Button>())
        if (button->IsActiveAndEnabled() && button->Owner().Name() == labelOrName)
            return button;
    return nullptr;
}

// True says that a button was found and tapped, not that anything came of it.
bool ShownEdition::TapControl(const std::string& labelOrName)
{
    Button* button = Control(labelOrName);
    if (!button)
        return false;
    Tap(Screen(), Loop, button->Owner());
    return true;
}

} // namespace Kavelo::Testing
