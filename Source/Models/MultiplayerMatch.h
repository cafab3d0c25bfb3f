#pragma once

#include "Models/Emote.h"
#include "Models/Match.h"
#include "Models/Player.h"

#include <vector>

namespace Kavelo {

/// A match against another person: casual or blitz. The players are shared between copies; the
/// emotes travel only with the match that arrived with them, never with a copy.
class MultiplayerMatch : public Match {
public:
    enum class WhoseTurn { Nobody = 0, LocalPlayer = 1, Opponent = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(WhoseTurn, Nobody, LocalPlayer, Opponent)

    MultiplayerMatchStatus Status() const { return _status; }
    Kavelo::OpponentType OpponentType() const { return _opponentType; }
    /// The local player muted this opponent.
    bool IsMuted() const { return _isMuted; }
    int ChatUnreadCount() const { return _chatUnreadCount; }
    const std::string& RelatedChatUuid() const { return _relatedChatUuid; }
    const PlayerRef& LocalPlayer() const { return _localPlayer; }
    /// Nothing while the match waits for an opponent.
    const Option<PlayerRef>& OpponentPlayer() const { return _opponentPlayer; }
    WhoseTurn Turn() const { return _turn; }
    /// Nothing in every copy.
    const Option<std::vector<Emote>>& Emotes() const { return _emotes; }

    bool IsLocalPlayersTurn() const { return _turn == WhoseTurn::LocalPlayer; }
    /// The player to move; nothing, with a warning, when it is nobody's turn.
    Option<PlayerRef> ActivePlayer() const;
    /// The player waiting; nothing, with a warning, when it is nobody's turn.
    Option<PlayerRef> InactivePlayer() const;

    /// "{match} {status} Player:{local} Opponent:{opponent}".
    std::string ToString() const override;

protected:
    MultiplayerMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created, int step,
        MatchVariant variant, MatchWinScoreLevel winScoreLevel, Kavelo::OpponentType opponentType,
        MultiplayerMatchStatus status, bool isMuted, int chatUnreadCount, std::string relatedChatUuid,
        Option<std::vector<Emote>> emotes, PlayerRef localPlayer, Option<PlayerRef> opponentPlayer,
        WhoseTurn whoseTurn);
    /// Every field but the emotes; the players are shared.
    MultiplayerMatch(const MultiplayerMatch& copyFrom);

    /// Fills a fresh copy: new players with the given scores and statuses, and the given status, step
    /// and unread count.
    void CopyTo(MultiplayerMatch& copy, Option<int> localPlayerScore, Option<int> opponentPlayerScore,
        Option<PlayerInMatchStatus> localPlayerStatus, Option<PlayerInMatchStatus> opponentPlayerStatus,
        Option<MultiplayerMatchStatus> status, Option<int> step, Option<int> chatUnreadCount = {}) const;

    Kavelo::OpponentType _opponentType = Kavelo::OpponentType::Unknown;
    MultiplayerMatchStatus _status = MultiplayerMatchStatus::Matching;
    bool _isMuted = false;
    int _chatUnreadCount = 0;
    std::string _relatedChatUuid;
    Option<std::vector<Emote>> _emotes;
    PlayerRef _localPlayer;
    Option<PlayerRef> _opponentPlayer;
    WhoseTurn _turn = WhoseTurn::Nobody;
};

} // namespace Kavelo
