/*
 * Runs GameSettings over two repositories: one fed by messages on a fake bus, the other by
 * preferences held in memory. A host message passes through the repository into the state, then
 * out to the process-wide AudioHaptics and ServerUrls values and to OnStateUpdated. UpdateState
 * goes the other way, and the bus tests look for its message in Bus.Sent. In the solo tests
 * InitSoloSettings copies the preferences to the audio values and leaves the state alone. Since
 * those process-wide values outlive a test, each fixture sets the audio values it depends on
 * before the test body runs.
 */
#include "Match/BlocFixtures.h"
#include "Runtime/JsonFull.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Settings/GameSettings.h"
#include "Services/Settings/GameSettingsRepository.h"
#include "Services/Settings/SoloGameSettings.h"
#include "Services/Settings/SoloGlobals.h"
#include "Support/Fakes.h"
#include "Tools/Constants/ServerUrls.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

/// The multiplayer settings, with the host on the other side of a bus.
struct HostSettings : ::testing::Test {
    // Members are destroyed in reverse order, so Listening goes before the Applied list its
    // callback writes to, and Settings goes before the repository and bus beneath it.
    TestLoop Test;
    RemoteCapture Warnings;
    FakeBus Bus;
    GameSettingsRepository Repository {Bus};
    GameSettings Settings {Repository};
    std::vector<GameSettingsState> Applied;
    // Subscribed before Start, so an update published by Start itself would be counted too. Tests
    // that expect an exact number of entries rely on there being none.
    Subscription Listening = Settings.OnStateUpdated.Subscribe(
        [this](const GameSettingsState& state) { Applied.push_back(state); });

    HostSettings()
    {
        // These values are shared by the whole process. They are set to differ from AllSettings (1
        // against 0.25, High against Low), so a setting that was not applied shows up.
        AudioHaptics::SetAudioVolume(1);
        AudioHaptics::SetHapticsFrequency(HapticsFrequency::High);
        Settings.Start();
    }
    // Host messages overwrite the server addresses, and without the reset the next test would
    // start with the example ones.
    ~HostSettings() override { ServerUrls::Reset(); }

    // The tests check the result straight after this call without running a frame, so they need
    // the delivery to be handled before Deliver returns.
    void FromHost(Data data) { Bus.Deliver("CLIENT.GAME_SETTINGS", "DATA", std::move(data)); }
};

// Each setting that the state also holds differs here from its default, for example 4 moves
// against 7 and theme 1 (Color) against Black. The volume 0.25 is exact in binary, so comparing it
// with == is sound.
Data AllSettings()
{
    return Data {{"apitoril_url", "https://api.example.test"}, {"audio_volume", 0.25},
        {"cdn_url", "https://cdn.example.test/domino"}, {"emotes_enabled_globally", false},
        {"haptics_frequency", 1}, {"casual_moves_per_interstitial", 4}, {"pip_theme", 1},
        {"spinner_highlight_enabled", false}};
}

} // namespace

TEST_F(HostSettings, StartWithTheDefaults)
{
    const auto& state = Settings.State();
    EXPECT_EQ(state, GameSettingsState::GetDefault());
    EXPECT_EQ(state.AudioVolume, 1.0f);
    EXPECT_TRUE(state.EmotesEnabledGlobally);
    EXPECT_EQ(state.InterstitialFrequency, 7);
    EXPECT_EQ(state.HapticsFrequency, HapticsFrequency::High);
    EXPECT_EQ(state.HapticsLevel, 1.0f);
    EXPECT_EQ(state.PipTheme, PipTheme::Black);
    EXPECT_TRUE(state.SpinnerHighlightEnabled);
    // The bones are coloured until settings are applied, although the default theme is black.
    EXPECT_TRUE(Settings.ColoredPips());
    // Only the theme differs from AllSettings. Black is also the default theme, so the switch to
    // false comes from applying the message and not from a new theme value.
    auto black = AllSettings();
    black["pip_theme"] = 0;
    FromHost(black);
    EXPECT_FALSE(Settings.ColoredPips());
}

TEST_F(HostSettings, TheHostsSettingsAreAppliedAndNotSentBack)
{
    FromHost(AllSettings());
    const auto& state = Settings.State();
    EXPECT_EQ(state.AudioVolume, 0.25f);
    EXPECT_FALSE(state.EmotesEnabledGlobally);
    EXPECT_EQ(state.InterstitialFrequency, 4);
    EXPECT_EQ(state.HapticsFrequency, HapticsFrequency::Low);
    EXPECT_EQ(state.HapticsLevel, 1.0f); // the module's own
    EXPECT_EQ(state.PipTheme, PipTheme::Color);
    EXPECT_FALSE(state.SpinnerHighlightEnabled);
    EXPECT_TRUE(Settings.ColoredPips());
    EXPECT_EQ(AudioHaptics::AudioVolume(), 0.25f);
    EXPECT_EQ(AudioHaptics::HapticsFrequency(), HapticsFrequency::Low);
    EXPECT_EQ(ServerUrls::ApiTorilUrl, "https://api.example.test");
    EXPECT_EQ(ServerUrls::CdnUrl, "https://cdn.example.test/domino");
    // Eight keys arrive in one message but make one update, so subscribers do not see a
    // half-applied state.
    ASSERT_EQ(Applied.size(), 1u);
    EXPECT_EQ(Applied[0], state);
    // Sending the host's own values back to it would start an echo between the two sides.
    EXPECT_TRUE(Bus.Sent.empty());
}

TEST_F(HostSettings, AnUndefinedHapticsFrequencyOrPipThemeKeepsTheCurrentOne)
{
    // The rows share one Settings object, so their order matters. Row one keeps High, the default,
    // because 5 is undefined, and sets Color. Row two sets Never and keeps that Color because 7 is
    // undefined. Row three keeps Never and sets Black.
    const struct {
        int Haptics;
        int Pips;
        HapticsFrequency ExpectedHaptics;
        PipTheme ExpectedPips;
    } cases[] = {
        {5, 1, HapticsFrequency::High, PipTheme::Color},
        {0, 7, HapticsFrequency::Never, PipTheme::Color},
        {-1, 0, HapticsFrequency::Never, PipTheme::Black},
    };
    for (const auto& row : cases) {
        auto data = AllSettings();
        data["haptics_frequency"] = row.Haptics;
        data["pip_theme"] = row.Pips;
        FromHost(data);
        EXPECT_EQ(Settings.State().HapticsFrequency, row.ExpectedHaptics) << row.Haptics;
        EXPECT_EQ(Settings.State().PipTheme, row.ExpectedPips) << row.Pips;
    }
    EXPECT_TRUE(Bus.Sent.empty());
}

TEST_F(HostSettings, AKeyTheHostLeavesOutReadsAsZeroFalseOrEmpty)
{
    // A message replaces the settings as a whole and is not a patch: the volume falls from 1 to 0
    // because its key is absent.
    FromHost(Data {{"haptics_frequency", 2}});
    const auto& state = Settings.State();
    EXPECT_EQ(state.AudioVolume, 0.0f);
    EXPECT_FALSE(state.EmotesEnabledGlobally);
    EXPECT_EQ(state.InterstitialFrequency, 0);
    EXPECT_FALSE(state.SpinnerHighlightEnabled);
    EXPECT_EQ(state.PipTheme, PipTheme::Black); // 0 names a theme
    EXPECT_EQ(ServerUrls::ApiTorilUrl, "");
    EXPECT_EQ(AudioHaptics::AudioVolume(), 0.0f);
}

TEST_F(HostSettings, AMessageThatCannotBeReadIsDroppedAndReported)
{
    // The first message has text where a number belongs, the second is an array instead of an
    // object. Neither is applied in part, and each gives one warning.
    FromHost(Data {{"audio_volume", "loud"}});
    FromHost(Data::array({1, 2}));
    EXPECT_TRUE(Applied.empty());
    EXPECT_EQ(Settings.State(), GameSettingsState::GetDefault());
    EXPECT_EQ(Warnings.Types(), (std::vector<std::string> {"IncomingGameSettings", "IncomingGameSettings"}));
    // Other keys of the topic are not settings.
    Bus.Deliver("CLIENT.GAME_SETTINGS", "OTHER", AllSettings());
    EXPECT_TRUE(Applied.empty());
}

TEST_F(HostSettings, AChangeInTheModuleSendsAllThreeOutgoingKeys)
{
    FromHost(AllSettings());
    // The host's settings went in first, so the 0.25 and 1 in the outgoing payload must come from
    // the kept state and not from the defaults. Fields not named in the update stay as they were.
    Settings.UpdateState({.SpinnerHighlightEnabled = true});
    EXPECT_TRUE(Settings.State().SpinnerHighlightEnabled);
    EXPECT_EQ(Settings.State().AudioVolume, 0.25f);
    ASSERT_EQ(Bus.Sent.size(), 1u);
    const auto& message = Bus.Sent[0];
    EXPECT_EQ(message.Topic(), "CLIENT.GAME_SETTINGS");
    EXPECT_EQ(message.Key(), "DATA");
    EXPECT_EQ(message.Version(), 0);
    EXPECT_EQ(message.MatchUuid(), "");
    EXPECT_EQ(*message.Payload(),
        (Data {{"audio_volume", 0.25f}, {"haptics_frequency", 1}, {"spinner_highlight_enabled", true}}));
    // One update for the host's message and one for the local change.
    EXPECT_EQ(Applied.size(), 2u);
}

TEST_F(HostSettings, DisposingEndsTheHostSubscription)
{
    Settings.Dispose();
    FromHost(AllSettings());
    EXPECT_TRUE(Applied.empty());
}

namespace {

struct SoloSettings : ::testing::Test {
    MemoryPreferences Preferences;
    SoloGameSettings Solo {Preferences};
    GameSettings Settings {Solo};

    SoloSettings()
    {
        // Volume 1, Low and level 0.5 all differ from the 0.3, Never and 0 that the first
        // InitSoloSettings must produce, so values left in place cannot pass.
        AudioHaptics::SetAudioVolume(1);
        AudioHaptics::SetHapticsFrequency(HapticsFrequency::Low);
        AudioHaptics::SetHapticsLevel(0.5f);
    }
};

} // namespace

TEST_F(SoloSettings, ReadTheStoredPreferencesOrTheDefaults)
{
    EXPECT_EQ(Solo.GetSoundVolume(), 1.0f);
    EXPECT_TRUE(Solo.GetHapticsEnabled());
    EXPECT_EQ(Solo.GetPipsType(), PipTheme::Color);
    // An unset game mode reads as Nothing, unlike the other preferences, which fall back to a
    // concrete default.
    EXPECT_TRUE(Solo.GetMatchVariant().IsNothing());
    EXPECT_EQ(Solo.GetWinScore(MatchVariant::Draw), MatchWinScoreLevel::Medium);
    EXPECT_EQ(Solo.GetDifficulty(MatchVariant::Block), AIMatchDifficulty::Two);

    Solo.SetSoundVolume(0.5f);
    Solo.SetHapticsEnabled(false);
    Solo.SetPipsType(PipTheme::Black);
    Solo.SetGameMode(MatchVariant::Block);
    Solo.SetWinScore(MatchVariant::Draw, MatchWinScoreLevel::High);
    Solo.SetDifficulty(MatchVariant::Fives, AIMatchDifficulty::Four);

    // Reading the store directly pins the key names and number codes. Changing either would cut
    // players off from choices saved earlier.
    EXPECT_EQ(Preferences.GetFloat("SoloSoundVolume"), 0.5f);
    EXPECT_EQ(Preferences.GetInt("SoloHapticsEnabled"), 0);
    EXPECT_EQ(Preferences.GetInt("SoloPips"), 0);
    EXPECT_EQ(Preferences.GetString("SoloGameMode"), "Block");
    EXPECT_EQ(Preferences.GetInt("DrawSoloWinScore"), 3);
    // The stored number is not the one in the name: Four is saved as 3.
    EXPECT_EQ(Preferences.GetInt("FivesSoloDifficulty"), 3);
    // Each variant keeps its own choice.
    EXPECT_EQ(Solo.GetWinScore(MatchVariant::Draw), MatchWinScoreLevel::High);
    EXPECT_EQ(Solo.GetWinScore(MatchVariant::Fives), MatchWinScoreLevel::Medium);
    EXPECT_EQ(Solo.GetDifficulty(MatchVariant::Fives), AIMatchDifficulty::Four);
    EXPECT_EQ(Solo.GetMatchVariant(), Option<MatchVariant>(MatchVariant::Block));
    // A value other than 0 and 1 still reads as enabled, so the getter cannot be a comparison with
    // 1.
    Preferences.SetInt("SoloHapticsEnabled", 3);
    EXPECT_TRUE(Solo.GetHapticsEnabled());
}

TEST_F(SoloSettings, AreAppliedWithoutABusAndWithoutTouchingTheState)
{
    int updates = 0;
    auto listening = Settings.OnStateUpdated.Subscribe([&](const GameSettingsState&) { ++updates; });
    Preferences.SetFloat("SoloSoundVolume", 0.3f);
    Preferences.SetInt("SoloHapticsEnabled", 0);
    Preferences.SetInt("SoloPips", 1);

    Settings.Start(); // nothing to follow in the solo edition
    Settings.InitSoloSettings();
    EXPECT_EQ(AudioHaptics::AudioVolume(), 0.3f);
    EXPECT_EQ(AudioHaptics::HapticsFrequency(), HapticsFrequency::Never);
    EXPECT_EQ(AudioHaptics::HapticsLevel(), 0.0f);
    EXPECT_TRUE(Settings.ColoredPips());

    // The preferences are not watched. A new value takes effect at the next InitSoloSettings,
    // which sets both the frequency and the level.
    Preferences.SetInt("SoloHapticsEnabled", 1);
    Settings.InitSoloSettings();
    EXPECT_EQ(AudioHaptics::HapticsFrequency(), HapticsFrequency::High);
    EXPECT_EQ(AudioHaptics::HapticsLevel(), AudioHaptics::HapticsLevelScale * 1.0f);

    // The state still says Black while ColoredPips is true, so in solo play the applied theme and
    // the state can differ.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Settings.State(), GameSettingsState::GetDefault());
    // A change in the developer settings is applied; there is no host to send it to.
    Settings.UpdateState({.PipTheme = PipTheme::Black});
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Settings.ColoredPips());
}
