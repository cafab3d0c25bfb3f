/*
 * Serves matches without a network: computer-game updates go to the saved-game manager, and
 * multiplayer calls return tasks that finish without work. The manager is held by reference and
 * must outlive this object.
 */
#include "Match/Repositories/SoloMatchRepository.h"

namespace Kavelo {

namespace {

Task<> Done()
{
    co_return;
}

Task<Option<TopicMessageMultiplayerMatchRef>> NoMatch()
{
    co_return Nothing::Default;
}

} // namespace

Task<Option<TopicMessageMultiplayerMatchRef>> SoloMatchRepository::FetchMultiplayerMatch(std::string)
{
    // Callers get the same empty result as from a fetch that found no match.
    return NoMatch();
}

Task<> SoloMatchRepository::ConfirmMatchLoaded(std::string)
{
    return Done();
}

Task<> SoloMatchRepository::UpdateMatch(TopicMessageAIMatchRef match)
{
    // Saving happens before the finished task is returned, so there is nothing to wait for.
    _soloSavedGameManager.SaveGame(*match);
    return Done();
}

Task<> SoloMatchRepository::UpdateMatch(TopicMessageMultiplayerMatchRef)
{
    return Done();
}

Task<> SoloMatchRepository::CompleteTurn(TopicMessageMultiplayerMatchRef)
{
    return Done();
}

Task<> SoloMatchRepository::CompleteMatch(TopicMessageAIMatchRef)
{
    _soloSavedGameManager.DeleteSavedGame();
    return Done();
}

Task<> SoloMatchRepository::CompleteMatch(TopicMessageMultiplayerMatchRef)
{
    return Done();
}

Task<> SoloMatchRepository::AcknowledgeMatchEnd(std::string)
{
    return Done();
}

Task<> SoloMatchRepository::SendEmote(std::string, Emote)
{
    return Done();
}

} // namespace Kavelo
