#pragma once

#include "Match/Repositories/IMatchRepository.h"
#include "Match/Solo/SoloSavedGameManager.h"
#include "Runtime/Subject.h"

namespace Kavelo {

/// The match service of the solo edition: the one computer game is kept on the device, and every
/// multiplayer operation is accepted without doing anything.
class SoloMatchRepository final : public IMatchRepository {
public:
    explicit SoloMatchRepository(SoloSavedGameManager& soloSavedGameManager)
        : _soloSavedGameManager(soloSavedGameManager)
    {
    }

    Observable<TopicMessageMultiplayerMatchRef> IncomingMatchData() override
    {
        return _matchData.AsObservable();
    }
    Observable<Emote> IncomingEmotes() override { return _emotes.AsObservable(); }
    Observable<std::string> IncomingMatchHints() override { return _matchHints.AsObservable(); }

    Task<Option<TopicMessageMultiplayerMatchRef>> FetchMultiplayerMatch(std::string matchUuid) override;
    Task<> ConfirmMatchLoaded(std::string matchUuid) override;
    void ResetBlitzTimer(std::string) override { }
    /// Every step of the game replaces the saved game.
    Task<> UpdateMatch(TopicMessageAIMatchRef match) override;
    Task<> UpdateMatch(TopicMessageMultiplayerMatchRef match) override;
    Task<> CompleteTurn(TopicMessageMultiplayerMatchRef match) override;
    /// A finished game is no longer saved.
    Task<> CompleteMatch(TopicMessageAIMatchRef match) override;
    Task<> CompleteMatch(TopicMessageMultiplayerMatchRef match) override;
    Task<> AcknowledgeMatchEnd(std::string matchUuid) override;
    Task<> SendEmote(std::string matchUuid, Emote emote) override;

private:
    Subject<TopicMessageMultiplayerMatchRef> _matchData;
    Subject<Emote> _emotes;
    Subject<std::string> _matchHints;
    SoloSavedGameManager& _soloSavedGameManager;
};

} // namespace Kavelo
