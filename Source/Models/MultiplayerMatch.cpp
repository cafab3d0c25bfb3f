/*
 * Holds what casual and blitz matches share: the two players, whose turn it is and the status. A
 * changed match is made in two steps, first the copy constructor, which shares the players, then
 * CopyTo, which replaces them and the changed values in the copy while this match stays as it was.
 */
#include "Models/MultiplayerMatch.h"

#include "Runtime/Errors.h"
#include "Tools/Diagnostics/Remote.h"

#include <fmt/format.h>

namespace Kavelo {

MultiplayerMatch::MultiplayerMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created,
    int step, MatchVariant variant, MatchWinScoreLevel winScoreLevel, Kavelo::OpponentType opponentType,
    MultiplayerMatchStatus status, bool isMuted, int chatUnreadCount, std::string relatedChatUuid,
    Option<std::vector<Emote>> emotes, PlayerRef localPlayer, Option<PlayerRef> opponentPlayer,
    WhoseTurn whoseTurn)
    : Match(std::move(uuid), updated, created, step, variant, winScoreLevel), _opponentType(opponentType),
      _status(status), _isMuted(isMuted), _chatUnreadCount(chatUnreadCount),
      _relatedChatUuid(std::move(relatedChatUuid)), _emotes(std::move(emotes)),
      _localPlayer(std::move(localPlayer)), _opponentPlayer(std::move(opponentPlayer)), _turn(whoseTurn)
{
    // Tests the member, because the parameter has been moved from by now. Other methods here and
    // in MatchExtensions dereference the local player without a check and rely on this.
    if (!_localPlayer)
        throw ArgumentNullException("localPlayer");
}

// Written out so that _emotes can be left off and start empty. A new field must be added here by
// hand, or copies silently get its default.
MultiplayerMatch::MultiplayerMatch(const MultiplayerMatch& copyFrom)
    : Match(copyFrom), _opponentType(copyFrom._opponentType), _status(copyFrom._status),
      _isMuted(copyFrom._isMuted), _chatUnreadCount(copyFrom._chatUnreadCount),
      _relatedChatUuid(copyFrom._relatedChatUuid), _localPlayer(copyFrom._localPlayer),
      _opponentPlayer(copyFrom._opponentPlayer), _turn(copyFrom._turn)
{
}

Option<PlayerRef> MultiplayerMatch::ActivePlayer() const
{
    switch (_turn) {
    case WhoseTurn::Opponent:
        // May be nothing without a log entry, when the match has no opponent yet; only a turn of
        // Nobody is logged.
        return _opponentPlayer;
    case WhoseTurn::LocalPlayer:
        return _localPlayer;
    case WhoseTurn::Nobody:
        break;
    }
    Remote::Log(*this, "WhoseTurn is Nobody", _uuid);
    return {};
}

Option<PlayerRef> MultiplayerMatch::InactivePlayer() const
{
    // The mirror of ActivePlayer; a change to the turn values must be made in both.
    switch (_turn) {
    case WhoseTurn::Opponent:
        return _localPlayer;
    case WhoseTurn::LocalPlayer:
        return _opponentPlayer;
    case WhoseTurn::Nobody:
        break;
    }
    Remote::Log(*this, "WhoseTurn is Nobody", _uuid);
    return {};
}

void MultiplayerMatch::CopyTo(MultiplayerMatch& copy, Option<int> localPlayerScore,
    Option<int> opponentPlayerScore, Option<PlayerInMatchStatus> localPlayerStatus,
    Option<PlayerInMatchStatus> opponentPlayerStatus, Option<MultiplayerMatchStatus> status, Option<int> step,
    Option<int> chatUnreadCount) const
{
    // Puts a new player in the copy instead of changing the shared one, which other matches may
    // hold.
    copy._localPlayer = _localPlayer->CopyWith(localPlayerScore, localPlayerStatus);
    // An absent opponent stays absent, and the score and status given for it are then ignored.
    copy._opponentPlayer = _opponentPlayer.Map([&](const PlayerRef& opponent) {
        return opponent->CopyWith(opponentPlayerScore, opponentPlayerStatus);
    });
    // An omitted value falls back to this match's value, not to what the copy held. The turn is
    // not touched here.
    copy._status = status.GetOrElse(_status);
    copy._step = step.GetOrElse(_step);
    copy._chatUnreadCount = chatUnreadCount.GetOrElse(_chatUnreadCount);
}

std::string MultiplayerMatch::ToString() const
{
    // The qualified call picks the base version; a plain ToString() would call this override again
    // without end.
    return fmt::format("{0} {1} Player:{2} Opponent:{3}", Match::ToString(), EnumName(_status),
        _localPlayer->ToString(), _opponentPlayer.ToString());
}

} // namespace Kavelo
