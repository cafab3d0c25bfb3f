#pragma once

#include "Match/Conversion/AIMatchTurn.h"
#include "Match/Conversion/MultiplayerMatchTurn.h"

#include <functional>

namespace Kavelo {

/// Small steps over a match and its turn, which the match publisher chains: each Where... gives the
/// same pair or nothing, each other step a new pair.
class MatchTurn {
public:
    /// An AI pair for an AI match, a multiplayer pair for a casual or blitz one; a null match or any
    /// other kind is an InvalidOperationException.
    static MatchTurnRef FromMatchAndTurn(const MatchRef& match, GameTurnRef gameTurn);
    static AIMatchTurnRef FromMatchAndTurn(AIMatchRef match, GameTurnRef gameTurn);
    static MultiplayerMatchTurnRef FromMatchAndTurn(MultiplayerMatchRef match, GameTurnRef gameTurn);

    /// The result of the function for the pair's kind; a null pair or any other kind is an
    /// InvalidOperationException.
    template <typename R>
    static R ForAIVsMultiplayer(const MatchTurnRef& matchTurn,
        const std::function<R(const AIMatchTurnRef&)>& forAI,
        const std::function<R(const MultiplayerMatchTurnRef&)>& forMultiplayer)
    {
        if (auto ai = std::dynamic_pointer_cast<const AIMatchTurn>(matchTurn))
            return forAI(ai);
        if (auto multiplayer = std::dynamic_pointer_cast<const MultiplayerMatchTurn>(matchTurn))
            return forMultiplayer(multiplayer);
        ThrowInvalidMatchTurnType();
    }

    static Option<AIMatchTurnRef> WhereAI(const MatchTurnRef& matchTurn);
    static Option<MultiplayerMatchTurnRef> WhereMultiplayer(const MatchTurnRef& matchTurn);

    /// The pair while its turn has a latest state and the predicate holds for it.
    template <typename Pair>
    static Option<std::shared_ptr<const Pair>> WhereGameData(
        const Option<std::shared_ptr<const Pair>>& matchTurn,
        const std::function<bool(const GameData&)>& predicate)
    {
        return matchTurn.Bind(
            [&](const std::shared_ptr<const Pair>& pair) { return WhereGameData(pair, predicate); });
    }
    template <typename Pair>
    static Option<std::shared_ptr<const Pair>> WhereGameData(
        const std::shared_ptr<const Pair>& matchTurn, const std::function<bool(const GameData&)>& predicate)
    {
        return HasLatestGameData(*matchTurn, predicate) ? Option<std::shared_ptr<const Pair>>(matchTurn)
                                                        : Option<std::shared_ptr<const Pair>>();
    }

    template <typename Pair>
    static Option<std::shared_ptr<const Pair>> WhereIsPlayersTurn(
        const std::shared_ptr<const Pair>& matchTurn)
    {
        return WhereGameData(matchTurn, [](const GameData& data) { return data.IsGoodGuysTurn; });
    }
    template <typename Pair>
    static Option<std::shared_ptr<const Pair>> WhereIsOpponentsTurn(
        const std::shared_ptr<const Pair>& matchTurn)
    {
        return WhereGameData(matchTurn, [](const GameData& data) { return !data.IsGoodGuysTurn; });
    }
    template <typename Pair>
    static Option<std::shared_ptr<const Pair>> WhereGameIsOver(const std::shared_ptr<const Pair>& matchTurn)
    {
        return WhereGameData(matchTurn, [](const GameData& data) { return data.IsOver; });
    }
    template <typename Pair>
    static Option<std::shared_ptr<const Pair>> WhereGameIsNotOver(
        const std::shared_ptr<const Pair>& matchTurn)
    {
        return WhereGameData(matchTurn, [](const GameData& data) { return !data.IsOver; });
    }
    /// The pair while the match's step is lower than its turn's latest step (0 without a turn).
    template <typename Pair>
    static Option<std::shared_ptr<const Pair>> WhereMatchBehind(const std::shared_ptr<const Pair>& matchTurn)
    {
        return IsMatchBehind(*matchTurn) ? Option<std::shared_ptr<const Pair>>(matchTurn)
                                         : Option<std::shared_ptr<const Pair>>();
    }

    static Option<AIMatchTurnRef> CopyWithMatch(const AIMatchTurnRef& matchTurn, AIMatchRef match);
    static MultiplayerMatchTurnRef CopyWithMatch(
        const MultiplayerMatchTurnRef& matchTurn, MultiplayerMatchRef match);

    /// Scores and step of the match taken from the latest state; nothing without one.
    static Option<AIMatchTurnRef> SyncGameData(const AIMatchTurnRef& matchTurn);
    static Option<MultiplayerMatchTurnRef> SyncGameData(const MultiplayerMatchTurnRef& matchTurn);
    /// The match updated now, on the main loop's UTC clock.
    static Option<AIMatchTurnRef> AddTimestampToAIMatch(const AIMatchTurnRef& matchTurn);
    static MultiplayerMatchTurnRef SetOpponentAsActive(const MultiplayerMatchTurnRef& matchTurn);
    /// A blitz match marked stale; a casual pair is given back as it is.
    static MultiplayerMatchTurnRef SetExpireTimeStale(const MultiplayerMatchTurnRef& matchTurn);
    /// The match ended from the latest state: the local player won only when strictly ahead.
    static Option<MultiplayerMatchTurnRef> SyncGameOverStatus(const MultiplayerMatchTurnRef& matchTurn);

private:
    [[noreturn]] static void ThrowInvalidMatchTurnType();
    static bool HasLatestGameData(
        const IMatchTurn& matchTurn, const std::function<bool(const GameData&)>& predicate);
    static bool IsMatchBehind(const IMatchTurn& matchTurn);
};

} // namespace Kavelo
