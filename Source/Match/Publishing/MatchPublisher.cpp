/*
 * Turns a game turn into an outgoing match message and a matching local update. The three public
 * methods differ only in the kind they pass to Publish, which pairs the turn with the held match
 * and branches by match type. Each branch runs the pair through a chain of filters and copying
 * steps. A pair that drops out along the way is neither sent nor applied locally; one that comes
 * through is both.
 */
#include "Match/Publishing/MatchPublisher.h"

#include "Game/Serialization/GameTurnExtensions.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Conversion/MatchTurn.h"

namespace Kavelo {

Unit MatchPublisher::PublishPartialTurn(const GameTurnRef& gameTurn)
{
    return Publish(gameTurn, Kind::PartialTurn);
}

Unit MatchPublisher::PublishTurn(const GameTurnRef& gameTurn)
{
    return Publish(gameTurn, Kind::Turn);
}

Unit MatchPublisher::PublishCompletedMatch(const GameTurnRef& gameTurn)
{
    return Publish(gameTurn, Kind::CompletedMatch);
}

Unit MatchPublisher::Publish(const GameTurnRef& gameTurn, Kind kind)
{
    if (!gameTurn)
        return {};
    _currentMatch.Match().IfSomething([&](const MatchRef& held) {
        // A turn of another match than the one shown is never sent.
        const bool ofHeldMatch = GameTurnExtensions::LatestGameEvent(*gameTurn).Select([] { return false; },
            [&](const GameEvent& latest) { return latest.MatchUuid() == held->Uuid(); });
        // A turn without any event names no match and is dropped here too.
        if (!ofHeldMatch)
            return;
        MatchTurn::ForAIVsMultiplayer<void>(
            MatchTurn::FromMatchAndTurn(held, gameTurn),
            [&](const AIMatchTurnRef& ai) { PublishAI(ai, kind); },
            [&](const MultiplayerMatchTurnRef& multiplayer) { PublishMultiplayer(multiplayer, kind); });
    });
    return {};
}

void MatchPublisher::PublishAI(const AIMatchTurnRef& matchTurn, Kind kind)
{
    // A computer match's partial and finished turns both store the game; only the finished game
    // completes it.
    const auto filtered = kind == Kind::CompletedMatch ? MatchTurn::WhereGameIsOver(matchTurn)
                                                       : MatchTurn::WhereGameIsNotOver(matchTurn);
    // There is no step comparison here, unlike in the multiplayer chains, so the same computer
    // game can be stored again with a fresh timestamp.
    const auto published =
        filtered.Bind([](const AIMatchTurnRef& mt) { return MatchTurn::SyncGameData(mt); })
            .Bind([](const AIMatchTurnRef& mt) { return MatchTurn::AddTimestampToAIMatch(mt); });
    published.IfSomething([&](const AIMatchTurnRef& mt) {
        auto tmMatch = std::make_shared<const TopicMessageAIMatch>(
            MatchConversion::ToTopicMessageMatch(*mt, _localUser.Uuid()));
        auto send = kind == Kind::CompletedMatch ? _matchRepository.CompleteMatch(std::move(tmMatch))
                                                 : _matchRepository.UpdateMatch(std::move(tmMatch));
        // The local update uses the same synced copy that went into the message and does not wait
        // for the send to finish.
        _matchUpdater.UpdateMatch(*mt);
        _sends.Start(AwaitSend(std::move(send)));
    });
}

void MatchPublisher::PublishMultiplayer(const MultiplayerMatchTurnRef& matchTurn, Kind kind)
{
    using MT = MultiplayerMatchTurnRef;
    Option<MT> published;
    switch (kind) {
    // Goes out while the player still has to move and the held match lags. With the match at step
    // 5 and the turn at step 7, it is sent as step 7; once the held match is at 7 too, 7 < 7 fails
    // and the same turn is dropped.
    case Kind::PartialTurn:
        published = MatchTurn::WhereGameIsNotOver(matchTurn)
                        .Bind([](const MT& mt) { return MatchTurn::WhereIsPlayersTurn(mt); })
                        .Bind([](const MT& mt) { return MatchTurn::WhereMatchBehind(mt); })
                        .Bind([](const MT& mt) { return MatchTurn::SyncGameData(mt); });
        break;
    // Needs a latest state that has passed the turn to the opponent. WhereMatchBehind must come
    // before SyncGameData, which makes both steps equal and would leave nothing to pass the test.
    case Kind::Turn:
        // The opponent is made active before the expiry is marked stale: the copy would lose the mark.
        published = MatchTurn::WhereGameIsNotOver(matchTurn)
                        .Bind([](const MT& mt) { return MatchTurn::WhereIsOpponentsTurn(mt); })
                        .Bind([](const MT& mt) { return MatchTurn::WhereMatchBehind(mt); })
                        .Bind([](const MT& mt) { return MatchTurn::SyncGameData(mt); })
                        .Map([](const MT& mt) { return MatchTurn::SetOpponentAsActive(mt); })
                        .Map([](const MT& mt) { return MatchTurn::SetExpireTimeStale(mt); });
        break;
    // Whose turn the final state shows is not tested. SyncGameOverStatus comes last and works on
    // the copy that already carries the final scores and step.
    case Kind::CompletedMatch:
        published = MatchTurn::WhereGameIsOver(matchTurn)
                        .Bind([](const MT& mt) { return MatchTurn::WhereMatchBehind(mt); })
                        .Bind([](const MT& mt) { return MatchTurn::SyncGameData(mt); })
                        .Bind([](const MT& mt) { return MatchTurn::SyncGameOverStatus(mt); });
        break;
    }
    published.IfSomething([&](const MT& mt) {
        auto tmMatch = std::make_shared<const TopicMessageMultiplayerMatch>(
            MatchConversion::ToTopicMessageMatch(*mt, _localUser.Uuid()));
        auto send = kind == Kind::PartialTurn ? _matchRepository.UpdateMatch(std::move(tmMatch))
            : kind == Kind::Turn              ? _matchRepository.CompleteTurn(std::move(tmMatch))
                                              : _matchRepository.CompleteMatch(std::move(tmMatch));
        _matchUpdater.UpdateMatch(*mt);
        _sends.Start(AwaitSend(std::move(send)));
    });
}

// Takes the task by value so that the coroutine frame owns it until the send ends.
Task<> MatchPublisher::AwaitSend(Task<> send)
{
    try {
        co_await send;
    } catch (...) {
        // The publish status has recorded the outcome already; the local update stays either way.
    }
}

} // namespace Kavelo
