/*
 * Checks what the analytics services send over the message bus and when the interstitial tracker
 * asks for an advertisement break. The HostAnalytics cases call MultiplayerAnalytics and read back
 * the messages collected by FakeBus. The Interstitials cases put a match into MatchBloc, report
 * turns or dealt hands to the tracker, and then read its flag. The count of casual turns is kept
 * in preferences rather than in the tracker, so it is checked there and carries over from one
 * tracker to the next.
 */
#include "Match/BlocFixtures.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/MatchBloc.h"
#include "Messaging/LocalUser.h"
#include "Models/MatchExtensions.h"
#include "Runtime/JsonFull.h"
#include "Services/Analytics/AnalyticsKey.h"
#include "Services/Analytics/InterstitialTracker.h"
#include "Services/Analytics/MultiplayerAnalytics.h"
#include "Services/Analytics/SoloAnalytics.h"
#include "Services/Settings/GameSettings.h"
#include "Services/Settings/GameSettingsRepository.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

// Members are built in the order they are declared, so the loop and the bus exist before the
// analytics that takes the bus, and they are destroyed after it.
struct HostAnalytics : ::testing::Test {
    TestLoop Test;
    FakeBus Bus;
    MultiplayerAnalytics Analytics {Bus};

    // A missing message makes at() throw, which fails the test instead of reading past the end.
    // The message must carry a payload, because the pointer is dereferenced unchecked.
    const Data& SentData(size_t index = 0) const { return *Bus.Sent.at(index).Payload(); }
};

} // namespace

TEST_F(HostAnalytics, EveryEventIsOneOneWayMessageToTheHost)
{
    // These calls go through three overloads: a bare name, a name with one key and value, and a
    // name with a ready-made Data object.
    Analytics.TrackEvent(AnalyticsKey::EmoteSpamLimit);
    Analytics.TrackEvent(AnalyticsKey::EmoteSent, AnalyticsKey::EmoteKey, "thumbs_up");
    Analytics.TrackEvent(AnalyticsKey::SoloGetMultiplayer, Data {{"source", "menu"}});
    ASSERT_EQ(Bus.Sent.size(), 3u);
    const auto& message = Bus.Sent[0];
    EXPECT_EQ(message.Topic(), "CLIENT.ANALYTICS");
    EXPECT_EQ(message.Key(), "LOG_EVENT");
    EXPECT_EQ(message.Version(), 0);
    EXPECT_EQ(message.Code(), 0);
    EXPECT_FALSE(message.Ack());
    EXPECT_EQ(message.RequestId(), "");
    EXPECT_EQ(message.ReplyId(), "");
    EXPECT_EQ(message.MatchUuid(), "");
    // Without parameters "params" is null, not an empty object.
    EXPECT_EQ(SentData(0).dump(), R"({"name":"emote_spam_limit","params":null})");
    EXPECT_EQ(SentData(1).dump(), R"({"name":"emote_sent","params":{"emote_key":"thumbs_up"}})");
    EXPECT_EQ(SentData(2).dump(), R"({"name":"solo_get_multiplayer","params":{"source":"menu"}})");
}

TEST_F(HostAnalytics, TextPairsBecomeParametersAndAnOddListSendsNothing)
{
    Analytics.TrackEvent(
        "settings_haptics", std::vector<std::string> {"haptics_enabled", "true", "level", "2"});
    // An empty list has an even length, so this event is still sent, with null parameters. The
    // three strings of the next call leave "c" without a partner, so nothing is sent and one
    // console line is written instead.
    Analytics.TrackEvent("solo_game_complete", std::vector<std::string> {});
    Analytics.TrackEvent("broken", std::vector<std::string> {"a", "b", "c"});
    ASSERT_EQ(Bus.Sent.size(), 2u);
    EXPECT_EQ(
        SentData(0).dump(), R"({"name":"settings_haptics","params":{"haptics_enabled":"true","level":"2"}})");
    EXPECT_EQ(SentData(1)["params"], nullptr);
    ASSERT_EQ(Test.Console.Lines.size(), 1u);
    // Calling rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(Test.Console.Lines[0].rfind("AnalyticsManager.TrackEvent Invalid Params ", 0), 0u);
    EXPECT_NE(Test.Console.Lines[0].find("c"), std::string::npos);
}

TEST_F(HostAnalytics, AMatchEventCarriesTheMatchsParameters)
{
    Analytics.TrackMatchEvent(AnalyticsKey::MatchCompletedAI, *Computer(), AnalyticsKey::MatchDetailWin);
    Analytics.TrackMatchEvent(
        AnalyticsKey::MatchCompletedBlitz, *Blitz("b-1", MultiplayerMatchStatus::Open), "");
    ASSERT_EQ(Bus.Sent.size(), 2u);
    // The expected score and difficulty are computed by MatchExtensions, so this checks that the
    // event uses those helpers, not which values they give.
    EXPECT_EQ(SentData(0)["params"],
        (Data {{"match_type", "AIMatch"}, {"match_variant", "Fives"},
            {"match_win_score", std::to_string(MatchExtensions::WinScore(*Computer()))},
            {"match_difficulty", MatchExtensions::DifficultyName(*Computer())}, {"match_detail", "win"}}));
    const auto& blitz = SentData(1)["params"];
    EXPECT_EQ(blitz["match_type"], "BlitzMatch");
    EXPECT_EQ(blitz["match_variant"], "Draw");
    // A blitz match has no difficulty, and the empty detail passed above leaves its key out
    // instead of sending an empty string.
    EXPECT_FALSE(blitz.contains("match_difficulty"));
    EXPECT_FALSE(blitz.contains("match_detail"));
}

TEST(SoloAnalytics, DropsEveryEvent)
{
    SoloAnalytics analytics;
    // Calling through the interface resolves the overloads as code that holds an IAnalytics would.
    IAnalytics& sink = analytics;
    EXPECT_NO_THROW(sink.TrackEvent("solo_game_start"));
    EXPECT_NO_THROW(sink.TrackMatchEvent("solo_game_start", *Computer(), "Rematch"));
}

namespace {

/// The tracker of a game scene over the current match, with the host's interstitial frequency.
struct Interstitials : ::testing::Test {
    TestLoop Test;
    RemoteCapture Warnings;
    FakeBus Bus;
    GameSettingsRepository Repository {Bus};
    GameSettings Settings {Repository};
    LocalUser User;
    MatchBloc Matches;
    CurrentMatch Current {User, Matches};
    MemoryPreferences Preferences;
    InterstitialTracker Tracker {Current, Settings, Preferences};

    // The settings are started before a test body runs, so a frequency delivered by SetFrequency
    // meets settings that are already running.
    Interstitials() { Settings.Start(); }

    // The previous match is cleared before the new one is loaded, so a test can call this
    // repeatedly to switch matches.
    void Show(MatchRef match)
    {
        Matches.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
        Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(std::move(match)));
    }
    // The value arrives as a bus message, so it takes the route through the repository and the
    // settings before the tracker sees it.
    void SetFrequency(int frequency)
    {
        Bus.Deliver("CLIENT.GAME_SETTINGS", "DATA", Data {{"casual_moves_per_interstitial", frequency}});
    }
    // An absent key reads as 0 here. A test that must tell "not stored" from "stored as zero" has
    // to ask HasKey.
    int Counter() const { return Preferences.GetInt(InterstitialTracker::CasualTurnCounterKey).value_or(0); }
};

} // namespace

TEST_F(Interstitials, CasualTurnsAreCountedUntilTheFrequencyIsReached)
{
    SetFrequency(3);
    Show(Casual());
    Tracker.OnTurnComplete();
    Tracker.OnTurnComplete();
    EXPECT_EQ(Counter(), 2);
    EXPECT_FALSE(Tracker.NeedsToShowInterstitial());
    // With a frequency of 3, the first two turns store 1 and 2. The third raises the flag and
    // leaves the stored count at 2; CasualInterstitialShown then sets it back to 0.
    Tracker.OnTurnComplete();
    EXPECT_TRUE(Tracker.NeedsToShowInterstitial());
    EXPECT_EQ(Counter(), 2);

    Tracker.CasualInterstitialShown();
    EXPECT_FALSE(Tracker.NeedsToShowInterstitial());
    EXPECT_EQ(Counter(), 0);
    Tracker.OnTurnComplete();
    EXPECT_EQ(Counter(), 1);
}

TEST_F(Interstitials, TheDefaultFrequencyRaisesTheFlagAtTheSeventhTurnAndTheCountSurvivesTheTracker)
{
    Show(Casual());
    for (int turn = 1; turn <= 6; ++turn)
        Tracker.OnTurnComplete();
    EXPECT_FALSE(Tracker.NeedsToShowInterstitial());
    // A new scene starts from the stored count.
    InterstitialTracker next {Current, Settings, Preferences};
    // Six turns were stored through the first tracker, so a single turn on the second one is the
    // seventh.
    next.OnTurnComplete();
    EXPECT_TRUE(next.NeedsToShowInterstitial());
}

TEST_F(Interstitials, BlitzAndComputerMatchesNeverTouchTheCounter)
{
    // At a frequency of 1 the first counted turn would raise the flag, so a flag that stays down
    // shows that the turn was not counted.
    SetFrequency(1);
    Show(Blitz("b-1", MultiplayerMatchStatus::Open));
    Tracker.OnTurnComplete();
    Show(Computer());
    Tracker.OnTurnComplete();
    EXPECT_FALSE(Tracker.NeedsToShowInterstitial());
    EXPECT_FALSE(Preferences.HasKey(InterstitialTracker::CasualTurnCounterKey));
}

TEST_F(Interstitials, AgainstTheComputerTheyComeAtTheStartOfRounds)
{
    const struct {
        MatchVariant Variant;
        int Round;
        bool Due;
    } cases[] = {
        {MatchVariant::Fives, 1, false},
        {MatchVariant::Fives, 2, true},
        {MatchVariant::Draw, 3, true},
        {MatchVariant::Block, 2, true},
        {MatchVariant::Block, 3, false},
        {MatchVariant::Block, 4, true},
    };
    for (const auto& [variant, round, due] : cases) {
        // The id combines variant and round, which makes each row a different match.
        Show(std::make_shared<const AIMatch>(
            "ai-" + std::to_string(int(variant)) + "-" + std::to_string(round), Option<UtcTime>(At(1)),
            Option<UtcTime>(At(0)), 0, variant, MatchWinScoreLevel::Low, AIMatchDifficulty::One, 0, 0));
        // Clears what the previous row left behind. Without it, the flag from Block round 2 could
        // still be up in round 3, which expects none.
        Tracker.AIInterstitialShown();
        Tracker.OnHandDealt(round);
        EXPECT_EQ(Tracker.NeedsToShowInterstitial(), due) << int(variant) << " round " << round;
    }
    EXPECT_TRUE(Warnings.Records.empty());
    // The end of the game clears a pending flag.
    Tracker.OnGameWon();
    // The last row, Block round 4, left the flag raised, so it was OnGameWon that lowered it.
    EXPECT_FALSE(Tracker.NeedsToShowInterstitial());
}

TEST_F(Interstitials, ACasualMatchIgnoresTheComputersRounds)
{
    Show(Casual());
    // Round 2 raises the flag in a Fives or Block match against the computer, as the table above
    // shows.
    Tracker.OnHandDealt(2);
    EXPECT_FALSE(Tracker.NeedsToShowInterstitial());
    SetFrequency(1);
    Tracker.OnTurnComplete();
    Tracker.OnGameWon(); // only a computer match clears it here
    EXPECT_TRUE(Tracker.NeedsToShowInterstitial());
}
