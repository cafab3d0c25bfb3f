/*
 * Implements the match without a clock, adding no fields to MultiplayerMatch. Each change starts
 * from a full copy, so holders of the old pointer never see it.
 */
#include "Models/CasualMatch.h"

namespace Kavelo {

CasualMatch::CasualMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created, int step,
    MatchVariant variant, MatchWinScoreLevel winScoreLevel, Kavelo::OpponentType opponentType,
    MultiplayerMatchStatus status, bool isMuted, int chatUnreadCount, std::string relatedChatUuid,
    Option<std::vector<Emote>> emotes, PlayerRef localPlayer, Option<PlayerRef> opponentPlayer,
    WhoseTurn whoseTurn)
    : MultiplayerMatch(std::move(uuid), updated, created, step, variant, winScoreLevel, opponentType, status,
          isMuted, chatUnreadCount, std::move(relatedChatUuid), std::move(emotes), std::move(localPlayer),
          std::move(opponentPlayer), whoseTurn)
{
}

std::shared_ptr<const CasualMatch> CasualMatch::CopyWith(Option<int> localPlayerScore,
    Option<int> opponentPlayerScore, Option<PlayerInMatchStatus> localPlayerStatus,
    Option<PlayerInMatchStatus> opponentPlayerStatus, Option<MultiplayerMatchStatus> status,
    Option<int> step) const
{
    // The copy is made as a CasualMatch, not as the base, so Type still answers Casual afterwards.
    auto copy = std::make_shared<CasualMatch>(*this);
    CopyTo(
        *copy, localPlayerScore, opponentPlayerScore, localPlayerStatus, opponentPlayerStatus, status, step);
    return copy;
}

std::shared_ptr<const CasualMatch> CasualMatch::CopyWithZeroUnreadCount() const
{
    auto copy = std::make_shared<CasualMatch>(*this);
    // Only the last argument carries a value, the new unread count; the empty options before it
    // hold the places of the scores, statuses and step.
    CopyTo(*copy, {}, {}, {}, {}, {}, {}, 0);
    return copy;
}

std::shared_ptr<const MultiplayerMatch> CasualMatch::CopyWithOpponentAsActivePlayer() const
{
    auto copy = std::make_shared<CasualMatch>(*this);
    // Written directly because CopyWith has no parameter for the turn; scores and step are not
    // touched here.
    copy->_turn = WhoseTurn::Opponent;
    return copy;
}

} // namespace Kavelo
