/*
 * Forwards each repository operation to another repository held by reference. Because that one is
 * reached through the same interface, decorators can be stacked, and a call passes from the
 * outermost inwards while its task or stream comes back out. A decorator adds its behaviour around
 * a call to this class's version of the operation.
 */
#pragma once

#include "Match/Repositories/IMatchRepository.h"

namespace Kavelo {

/// The base of the repository's decorators: every operation goes to the wrapped repository with the
/// same arguments and its result comes back unchanged; a decorator overrides only what it adds to.
class MatchRepositoryWrapperBase : public IMatchRepository {
public:
    // The wrapped repository is not owned and must outlive the decorator.
    explicit MatchRepositoryWrapperBase(IMatchRepository& underlying) : _underlying(underlying) { }

    // The three push streams and the load confirmation are final, so decorators cannot change
    // them; one that needs the pushes subscribes to the wrapped stream instead.
    Observable<TopicMessageMultiplayerMatchRef> IncomingMatchData() final
    {
        return _underlying.IncomingMatchData();
    }
    Observable<Emote> IncomingEmotes() final { return _underlying.IncomingEmotes(); }
    Observable<std::string> IncomingMatchHints() final { return _underlying.IncomingMatchHints(); }
    Task<> ConfirmMatchLoaded(std::string matchUuid) final
    {
        return _underlying.ConfirmMatchLoaded(std::move(matchUuid));
    }

    Task<Option<TopicMessageMultiplayerMatchRef>> FetchMultiplayerMatch(std::string matchUuid) override
    {
        return _underlying.FetchMultiplayerMatch(std::move(matchUuid));
    }
    void ResetBlitzTimer(std::string matchUuid) override
    {
        _underlying.ResetBlitzTimer(std::move(matchUuid));
    }
    // Overriding one overload hides the other when called through the decorator's own type, unless
    // a using-declaration brings it back; calls through the interface are not affected.
    Task<> UpdateMatch(TopicMessageAIMatchRef match) override
    {
        return _underlying.UpdateMatch(std::move(match));
    }
    Task<> UpdateMatch(TopicMessageMultiplayerMatchRef match) override
    {
        return _underlying.UpdateMatch(std::move(match));
    }
    Task<> CompleteTurn(TopicMessageMultiplayerMatchRef match) override
    {
        return _underlying.CompleteTurn(std::move(match));
    }
    Task<> CompleteMatch(TopicMessageAIMatchRef match) override
    {
        return _underlying.CompleteMatch(std::move(match));
    }
    Task<> CompleteMatch(TopicMessageMultiplayerMatchRef match) override
    {
        return _underlying.CompleteMatch(std::move(match));
    }
    Task<> AcknowledgeMatchEnd(std::string matchUuid) override
    {
        return _underlying.AcknowledgeMatchEnd(std::move(matchUuid));
    }
    Task<> SendEmote(std::string matchUuid, Emote emote) override
    {
        return _underlying.SendEmote(std::move(matchUuid), std::move(emote));
    }

protected:
    // Gives a decorator the wrapped repository directly, for uses such as subscribing in its
    // constructor.
    IMatchRepository& Underlying() const { return _underlying; }

private:
    IMatchRepository& _underlying;
};

} // namespace Kavelo
