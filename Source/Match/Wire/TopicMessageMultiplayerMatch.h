#pragma once

#include "Match/Wire/TopicMessageMatch.h"
#include "Models/Emote.h"
#include "Models/MatchEnums.h"
#include "Models/Player.h"

#include <utility>
#include <vector>

namespace Kavelo {

/// Both sides of a multiplayer match, keyed by player uuid in the order of the record. A JSON null
/// player is held as a null pointer.
using PlayersDict = std::vector<std::pair<std::string, PlayerRef>>;

/// A match against another person as the host pushes and returns it, and as the module sends it back
/// with every published turn.
struct TopicMessageMultiplayerMatch final : TopicMessageMatch {
    TopicMessageMultiplayerMatch() = default;
    TopicMessageMultiplayerMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created,
        std::int32_t step, std::int32_t mask, std::string activePlayerUuid, MultiplayerMatchStatus status,
        std::int32_t chatUnreadCount, std::string relatedChatUuid, Option<std::vector<Emote>> emotes,
        Option<PlayersDict> players, Option<Kavelo::MatchData> matchData);

    /// "match_uuid", "updated", "created", "mask", "step", "active_player_uuid", "status",
    /// "unread_chat_message_count", "related_chat_uuid", "emotes", "players", "match_data". The keys
    /// that only the server sends ("server_time", "expires", "timeout") are never written.
    Json ToJson() const;
    /// Lenient like every shape; a player without "player_uuid" makes the whole record unreadable.
    static TopicMessageMultiplayerMatch FromJson(const Json& json);
    Data ToData() const override;

    /// The player to move; "" when it is nobody's turn.
    std::string ActivePlayerUuid;
    /// Passes through unchanged, also outside the enumeration.
    MultiplayerMatchStatus Status = MultiplayerMatchStatus::Matching;
    /// The server's clock when it sent the record; read only.
    Option<UtcTime> ServerTime;
    /// The deadline of the current blitz turn; read only.
    Option<UtcTime> ExpireTime;
    /// The length of one blitz turn in whole seconds; read only.
    std::int32_t TurnDuration = 0;
    std::int32_t ChatUnreadCount = 0;
    std::string RelatedChatUuid;
    Option<std::vector<Emote>> Emotes;
    Option<PlayersDict> Players;
};

using TopicMessageMultiplayerMatchRef = std::shared_ptr<const TopicMessageMultiplayerMatch>;

} // namespace Kavelo
