#pragma once

#include "Game/Serialization/GameTurn.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Conversion/AIMatchTurn.h"
#include "Match/Conversion/MultiplayerMatchTurn.h"
#include "Match/Loading/MatchUpdater.h"
#include "Match/Repositories/IMatchRepository.h"
#include "Messaging/LocalUser.h"
#include "Runtime/Task.h"
#include "Tools/Functional/Option.h"

namespace Kavelo {

/// Turns the local player's turn record into the match message that the servers expect, sends it and
/// updates the current match at once, without waiting for the reply. Each kind of publish runs the
/// turn through fixed filters that decide whether anything is sent at all.
class MatchPublisher {
public:
    MatchPublisher(CurrentMatch& currentMatch, LocalUser& localUser, IMatchRepository& matchRepository,
        MatchUpdater& matchUpdater)
        : _currentMatch(currentMatch), _localUser(localUser), _matchRepository(matchRepository),
          _matchUpdater(matchUpdater)
    {
    }

    /// The player's turn is still open: "SAVE_AI_MATCH" or "SET".
    Unit PublishPartialTurn(const GameTurnRef& gameTurn);
    /// The turn passed to the opponent: "SAVE_AI_MATCH" or "MOVE".
    Unit PublishTurn(const GameTurnRef& gameTurn);
    /// The game is over: "COMPLETE_AI_MATCH" or "COMPLETE".
    Unit PublishCompletedMatch(const GameTurnRef& gameTurn);

private:
    enum class Kind { PartialTurn, Turn, CompletedMatch };

    Unit Publish(const GameTurnRef& gameTurn, Kind kind);
    void PublishAI(const AIMatchTurnRef& matchTurn, Kind kind);
    void PublishMultiplayer(const MultiplayerMatchTurnRef& matchTurn, Kind kind);
    static Task<> AwaitSend(Task<> send);

    CurrentMatch& _currentMatch;
    LocalUser& _localUser;
    IMatchRepository& _matchRepository;
    MatchUpdater& _matchUpdater;
    TaskScope _sends;
};

} // namespace Kavelo
