#pragma once

#include "Match/Screens/MatchLoadResponseCode.h"
#include "Match/Screens/PlatformClientRect.h"
#include "Messaging/ITopicMessageBus.h"
#include "Models/AIMatch.h"
#include "Models/Match.h"
#include "Models/MultiplayerMatch.h"
#include "Models/User.h"
#include "Tools/Functional/Option.h"

#include <string>

namespace Kavelo {

/// Asks the host for the screens that are the host's own (share, chat, statistics, prompts,
/// interstitials, rating, the next-game cell, leaving the game), answers its load requests and
/// forwards rematch and play-again. Every message is one-way: it leaves before the call returns and
/// nothing is awaited or retried.
class GameUIRepository {
public:
    explicit GameUIRepository(ITopicMessageBus& tmb) : _tmb(tmb) { }

    void ExitGame();
    void RealtimeMatchStatus(const std::string& matchUuid, MultiplayerMatchStatus matchStatus);
    /// The loaded match without its turn. A null match or one of another kind is an
    /// InvalidOperationException, and nothing is sent.
    void GameLoadSuccess(const std::string& replyId, const MatchRef& match, const std::string& localUserUuid);
    void GameLoadFail(
        const std::string& replyId, MatchLoadResponseCode responseCode, const std::string& matchUuid);
    /// Absent ratios are written as null.
    void UpdateNextGameCell(bool emotesAvailable, bool emotesEnabled, Option<float> gameFooterHeightRatio,
        bool isChatAvailable, Option<float> messagingButtonsHeightRatio, bool showInterstitial,
        bool showNextGameCell, bool showRateUs, const std::string& replyId);
    void RequestInterstitial();
    void RequestRateUs();
    void PromptDeleteAIMatch(const AIMatch& aiMatch);
    void PromptResignMultiplayerMatch(const MultiplayerMatch& mpMatch);
    void PromptMuteOpponent(const User& user);
    void ShowChat();
    void ShowEmotes();
    void ShowStatsVsOpponent(const MultiplayerMatch& mpMatch);
    /// Without a measured button, "button-rect" is null.
    void ShowShare(const std::string& matchUuid, const std::string& message,
        const Option<PlatformClientRect>& shareButtonRect);
    void BlitzTimeoutReport();
    void RematchMultiplayer(const MultiplayerMatch& mpMatch);
    void DeclineRematchMultiplayer(const MultiplayerMatch& mpMatch);
    /// The match's shape without a player or a turn.
    void RematchAI(const AIMatch& aiMatch);
    void PlayAgain(const Match& match);

private:
    void Send(std::string_view topic, std::string_view key, const std::string& matchUuid = {},
        const std::string& replyId = {}, std::shared_ptr<const Data> data = nullptr);

    ITopicMessageBus& _tmb;
};

} // namespace Kavelo
