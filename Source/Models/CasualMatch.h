/*
 * Declares the clockless match, a MultiplayerMatch with its own type tag and copying methods,
 * which leave the object they are called on unchanged.
 */
#pragma once

#include "Models/MultiplayerMatch.h"

namespace Kavelo {

/// A match against another person without a clock.
class CasualMatch final : public MultiplayerMatch {
public:
    CasualMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created, int step,
        MatchVariant variant, MatchWinScoreLevel winScoreLevel, Kavelo::OpponentType opponentType,
        MultiplayerMatchStatus status, bool isMuted, int chatUnreadCount, std::string relatedChatUuid,
        Option<std::vector<Emote>> emotes, PlayerRef localPlayer, Option<PlayerRef> opponentPlayer,
        WhoseTurn whoseTurn);
    // Defaulted, since this class has no state of its own; the base class's copy constructor
    // decides what is carried over.
    CasualMatch(const CasualMatch& copyFrom) = default;

    MatchType Type() const override { return MatchType::Casual; }

    std::shared_ptr<const CasualMatch> CopyWith(Option<int> localPlayerScore = {},
        Option<int> opponentPlayerScore = {}, Option<PlayerInMatchStatus> localPlayerStatus = {},
        Option<PlayerInMatchStatus> opponentPlayerStatus = {}, Option<MultiplayerMatchStatus> status = {},
        Option<int> step = {}) const;
    std::shared_ptr<const CasualMatch> CopyWithZeroUnreadCount() const;
    // Returned as the base type, unlike the other two copies, so a caller needing CasualMatch
    // members has to cast.
    std::shared_ptr<const MultiplayerMatch> CopyWithOpponentAsActivePlayer() const;
};

} // namespace Kavelo
