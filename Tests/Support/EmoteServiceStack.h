#pragma once

#include "Match/BlocFixtures.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/MatchBloc.h"
#include "Messaging/LocalUser.h"
#include "Models/Emote.h"
#include "Services/Analytics/IAnalytics.h"
#include "Services/Emotes/EmotesBloc.h"
#include "Services/Emotes/EmotesService.h"
#include "Services/Settings/GameSettings.h"
#include "Services/Settings/GameSettingsRepository.h"
#include "Support/Fakes.h"

#include <memory>
#include <string>
#include <vector>

namespace Kavelo::Testing {

/// The analytics events that reach the sink: "name", or "name param=value" for one parameter.
struct RecordedAnalytics final : IAnalytics {
    void TrackEvent(std::string_view key) override { Events.emplace_back(key); }
    void TrackEvent(std::string_view key, std::string_view param, std::string_view value) override
    {
        Events.push_back(std::string(key) + " " + std::string(param) + "=" + std::string(value));
    }
    void TrackEvent(std::string_view key, const Data&) override { Events.emplace_back(key); }
    void TrackMatchEvent(std::string_view key, const Match&, std::string_view) override
    {
        Events.emplace_back(key);
    }
    std::vector<std::string> Events;
};

/// A blitz match of the local player against "bo", on the local player's turn, last updated at its
/// step, with the emotes that its record carries.
inline std::shared_ptr<const BlitzMatch> BlitzWith(
    const std::string& uuid, int step, std::vector<Emote> emotes = {}, bool muted = false)
{
    return std::make_shared<const BlitzMatch>(uuid, Option<UtcTime>(At(step)), Option<UtcTime>(At(0)), step,
        MatchVariant::Draw, MatchWinScoreLevel::Blitz, OpponentType::Challenge, MultiplayerMatchStatus::Open,
        muted, 0, "c2",
        emotes.empty() ? Option<std::vector<Emote>>() : Option<std::vector<Emote>>(std::move(emotes)),
        PlayerCalled("me"), Option<PlayerRef>(PlayerCalled("bo")), MultiplayerMatch::WhoseTurn::LocalPlayer,
        At(60), Seconds(30));
}

/// The emote state and service of a multiplayer game scene over a match repository of the test's
/// kind, with the rest in memory: the settings on a bus that reaches no host, the signed-in player
/// "me", the current-match holder and an analytics sink that records. Remote warnings are captured.
/// The test starts the service; a loop that the service waits on must be built before this.
template <typename MatchRepository>
struct EmoteServiceStack {
    RemoteCapture Warnings;
    FakeBus Bus;
    GameSettingsRepository SettingsRepository {Bus};
    GameSettings Settings {SettingsRepository};
    LocalUser User {std::make_shared<const Kavelo::User>(LocalUuid, "me")};
    MatchBloc Matches;
    CurrentMatch Current {User, Matches};
    MatchRepository Repository;
    RecordedAnalytics Analytics;
    EmotesBloc Bloc;
    EmotesService Service {Analytics, Current, Bloc, Settings, User, Matches, Repository};
};

} // namespace Kavelo::Testing
