#pragma once

#include "Game/Serialization/GameTurn.h"
#include "Match/Conversion/AIMatchTurn.h"
#include "Match/Conversion/MultiplayerMatchTurn.h"
#include "Match/Wire/TopicMessageAIMatch.h"
#include "Match/Wire/TopicMessageMultiplayerMatch.h"

#include <string>

namespace Kavelo {

/// Server records to models with their turns, and back; always from the local player's side, who is
/// the match's local player and the game state's GoodGuy.
class MatchConversion {
public:
    static TopicMessageAIMatch ToTopicMessageMatch(
        const AIMatch& match, Option<MatchData> matchData, const std::string& localUserUuid);
    /// The muted bit is never written; the emotes are those of the match (none in any copy).
    static TopicMessageMultiplayerMatch ToTopicMessageMatch(
        const MultiplayerMatch& match, Option<MatchData> matchData);
    static TopicMessageAIMatch ToTopicMessageMatch(
        const AIMatchTurn& matchTurn, const std::string& localUserUuid);
    static TopicMessageMultiplayerMatch ToTopicMessageMatch(
        const MultiplayerMatchTurn& matchTurn, const std::string& localUserUuid);

    /// The record as a model with its turn. A multiplayer record of the AI kind, one in which the
    /// local user does not play, an unreadable event and any other kind of record are errors.
    static MatchTurnRef ToMatchTurn(const TopicMessageMatch& tmMatch, const std::string& localUserUuid);
    static AIMatchTurnRef ToMatchTurn(const TopicMessageAIMatch& tmMatch, const std::string& localUserUuid);
    static MultiplayerMatchTurnRef ToMatchTurn(
        const TopicMessageMultiplayerMatch& tmMatch, const std::string& localUserUuid);

    /// Nothing when the record carries no events.
    static Option<GameTurnRef> GetGameTurn(
        const TopicMessageMatch& tmMatch, const std::string& localUserUuid);
    /// Nothing for no turn; the local user becomes the creator, which must not be empty.
    static Option<MatchData> ToMatchData(
        const Option<GameTurnRef>& gameTurn, const std::string& localUserUuid);
    /// The opponent's turn is mirrored so that it reads from the local player's side.
    static Option<GameTurnRef> ToGameTurn(const MatchData& matchData, const std::string& localUserUuid);
    /// A FormatException for a state the table cannot show: a boneyard space in a hand or an arm,
    /// the same bone twice, or a boneyard that is neither empty nor full size.
    static GameEvent ToGameEvent(const MatchDataEvent& matchDataEvent);
    static MatchDataEvent ToMatchDataEvent(const GameEvent& gameEvent);

    static AIMatchRef GetMatch(const TopicMessageAIMatch& tmMatch);
    static MultiplayerMatchRef GetMatch(
        const TopicMessageMultiplayerMatch& tmMatch, const std::string& localUserUuid);
    /// The uuid of the player to move, or "" when there is none.
    static std::string GetActivePlayerUuid(const MultiplayerMatch& match);
    static PlayersDict GetPlayersDict(const MultiplayerMatch& match);
};

} // namespace Kavelo
