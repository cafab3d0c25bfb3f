#pragma once

#include "Models/MultiplayerMatch.h"

namespace Kavelo {

/// A match against another person with a clock on every turn.
class BlitzMatch final : public MultiplayerMatch {
public:
    BlitzMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created, int step,
        MatchVariant variant, MatchWinScoreLevel winScoreLevel, Kavelo::OpponentType opponentType,
        MultiplayerMatchStatus status, bool isMuted, int chatUnreadCount, std::string relatedChatUuid,
        Option<std::vector<Emote>> emotes, PlayerRef localPlayer, Option<PlayerRef> opponentPlayer,
        WhoseTurn whoseTurn, UtcTime expireTime, Seconds turnDuration);
    /// Every field but the emotes; the expiry is fresh again in the copy.
    BlitzMatch(const BlitzMatch& copyFrom);

    MatchType Type() const override { return MatchType::Blitz; }

    /// Set after the local player ended a turn, until the server sends a fresh expiry.
    bool HasStaleExpireTime() const { return _hasStaleExpireTime; }
    /// The server's deadline of the current turn.
    UtcTime ExpireTime() const { return _expireTime; }
    Seconds TurnDuration() const { return _turnDuration; }

    std::shared_ptr<const BlitzMatch> CopyWith(Option<int> localPlayerScore = {},
        Option<int> opponentPlayerScore = {}, Option<PlayerInMatchStatus> localPlayerStatus = {},
        Option<PlayerInMatchStatus> opponentPlayerStatus = {}, Option<MultiplayerMatchStatus> status = {},
        Option<int> step = {}) const;
    std::shared_ptr<const BlitzMatch> CopyWithZeroUnreadCount() const;
    std::shared_ptr<const BlitzMatch> CopyWithOpponentAsActivePlayer() const;
    std::shared_ptr<const BlitzMatch> CopyWithStaleExpireTime() const;

private:
    bool _hasStaleExpireTime = false;
    UtcTime _expireTime;
    Seconds _turnDuration {0};
};

} // namespace Kavelo
