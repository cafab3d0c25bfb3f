#pragma once

#include "Match/Wire/TopicMessageAIMatch.h"
#include "Match/Wire/TopicMessageMultiplayerMatch.h"
#include "Models/Emote.h"
#include "Runtime/Observable.h"
#include "Runtime/Task.h"
#include "Tools/Functional/Option.h"

#include <string>

namespace Kavelo {

/// The match service: what the host pushes about matches, and the operations that fetch a match,
/// report the module's state of it and publish its turns. Each edition wraps it in decorators.
///
/// The request/reply operations fail with their last failure once the retries are used up; the
/// one-way operations send before they return and complete at once.
class IMatchRepository {
public:
    virtual ~IMatchRepository() = default;

    /// Multiplayer matches pushed with "DATA"; records that cannot be read are dropped.
    virtual Observable<TopicMessageMultiplayerMatchRef> IncomingMatchData() = 0;
    /// Emotes pushed with "BROADCAST_EMOTE".
    virtual Observable<Emote> IncomingEmotes() = 0;
    /// The match uuid of every "HINT".
    virtual Observable<std::string> IncomingMatchHints() = 0;

    /// "GET": nothing when the reply holds no readable match, or another match.
    virtual Task<Option<TopicMessageMultiplayerMatchRef>> FetchMultiplayerMatch(std::string matchUuid) = 0;
    /// "GAME_LOADED"; the reply is ignored.
    virtual Task<> ConfirmMatchLoaded(std::string matchUuid) = 0;
    /// "RESET_TIMER", one-way.
    virtual void ResetBlitzTimer(std::string matchUuid) = 0;
    /// "SAVE_AI_MATCH", one-way.
    virtual Task<> UpdateMatch(TopicMessageAIMatchRef match) = 0;
    /// "SET": an open turn.
    virtual Task<> UpdateMatch(TopicMessageMultiplayerMatchRef match) = 0;
    /// "MOVE": a closed turn.
    virtual Task<> CompleteTurn(TopicMessageMultiplayerMatchRef match) = 0;
    /// "COMPLETE_AI_MATCH", one-way.
    virtual Task<> CompleteMatch(TopicMessageAIMatchRef match) = 0;
    /// "COMPLETE": the finished game.
    virtual Task<> CompleteMatch(TopicMessageMultiplayerMatchRef match) = 0;
    /// "ACKNOWLEDGE_END", one-way.
    virtual Task<> AcknowledgeMatchEnd(std::string matchUuid) = 0;
    /// "EMOTE"; the reply is ignored.
    virtual Task<> SendEmote(std::string matchUuid, Emote emote) = 0;
};

} // namespace Kavelo
