/*
 * Implements the timed match against a person, whose changes are made by copying the object,
 * altering the copy while it is still private, and returning it as const. All these copies go
 * through the copy constructor below, which decides what survives a change.
 */
#include "Models/BlitzMatch.h"

namespace Kavelo {

BlitzMatch::BlitzMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created, int step,
    MatchVariant variant, MatchWinScoreLevel winScoreLevel, Kavelo::OpponentType opponentType,
    MultiplayerMatchStatus status, bool isMuted, int chatUnreadCount, std::string relatedChatUuid,
    Option<std::vector<Emote>> emotes, PlayerRef localPlayer, Option<PlayerRef> opponentPlayer,
    WhoseTurn whoseTurn, UtcTime expireTime, Seconds turnDuration)
    : MultiplayerMatch(std::move(uuid), updated, created, step, variant, winScoreLevel, opponentType, status,
          isMuted, chatUnreadCount, std::move(relatedChatUuid), std::move(emotes), std::move(localPlayer),
          std::move(opponentPlayer), whoseTurn),
      _expireTime(expireTime), _turnDuration(turnDuration)
{
}

// _hasStaleExpireTime is left out on purpose of the initialisers and so falls back to false, while
// the old deadline and turn duration are carried over.
BlitzMatch::BlitzMatch(const BlitzMatch& copyFrom)
    : MultiplayerMatch(copyFrom), _expireTime(copyFrom._expireTime), _turnDuration(copyFrom._turnDuration)
{
}

std::shared_ptr<const BlitzMatch> BlitzMatch::CopyWith(Option<int> localPlayerScore,
    Option<int> opponentPlayerScore, Option<PlayerInMatchStatus> localPlayerStatus,
    Option<PlayerInMatchStatus> opponentPlayerStatus, Option<MultiplayerMatchStatus> status,
    Option<int> step) const
{
    auto copy = std::make_shared<BlitzMatch>(*this);
    CopyTo(
        *copy, localPlayerScore, opponentPlayerScore, localPlayerStatus, opponentPlayerStatus, status, step);
    return copy;
}

std::shared_ptr<const BlitzMatch> BlitzMatch::CopyWithZeroUnreadCount() const
{
    auto copy = std::make_shared<BlitzMatch>(*this);
    // The six empty options stand in for scores, player statuses, match status and step, so that 0
    // lands in the unread count's place.
    CopyTo(*copy, {}, {}, {}, {}, {}, {}, 0);
    return copy;
}

std::shared_ptr<const BlitzMatch> BlitzMatch::CopyWithOpponentAsActivePlayer() const
{
    auto copy = std::make_shared<BlitzMatch>(*this);
    copy->_turn = WhoseTurn::Opponent;
    return copy;
}

// Make this copy last: calling CopyWithOpponentAsActivePlayer on its result would clear the mark
// again. The expiry value itself stays as it was.
std::shared_ptr<const BlitzMatch> BlitzMatch::CopyWithStaleExpireTime() const
{
    auto copy = std::make_shared<BlitzMatch>(*this);
    copy->_hasStaleExpireTime = true;
    return copy;
}

} // namespace Kavelo
