/*
 * Sorts the host's commands by key and passes each to the match loader or, for an unload, straight
 * to the bloc. The ids a command needs are checked before any of this, so a command that throws
 * has started nothing. A key outside the five named below is ignored.
 */
#include "Match/Loading/MatchLoadListener.h"

#include "Runtime/Errors.h"

namespace Kavelo {

namespace {

TopicMessageAIMatchRef ReadAIMatch(const TopicMessage& tm)
{
    const auto match = tm.GetDataAs([](const Data& data) {
        return std::make_shared<const TopicMessageAIMatch>(TopicMessageAIMatch::FromJson(data));
    });
    // When no match comes out of the message, this throws while the loader's argument is still
    // being built, so the loader is not called.
    return match.Select(
        [&]() -> TopicMessageAIMatchRef { throw Exception("Invalid AI Match format in " + tm.Key()); },
        [](const TopicMessageAIMatchRef& read) { return read; });
}

} // namespace

void MatchLoadListener::HandleLoadMatchMessage(const TopicMessage& tm)
{
    const auto& key = tm.Key();
    const bool multiplayer = key == "LOAD_MULTIPLAYER_GAME" || key == "SWITCH_MULTIPLAYER_GAME";
    // A request that cannot be answered, or a multiplayer one that names no match, is dropped: the
    // error goes to the console and nothing is loaded.
    if (!tm.HasRequestId() && (multiplayer || key == "LOAD_AI_GAME" || key == "SWITCH_AI_GAME"))
        throw ArgumentNullException("replyId", "A load request without \"requestid\" cannot be answered");
    // Computer matches need no match id here, as their uuid is part of the message data.
    if (multiplayer && !tm.HasMatchUuid())
        throw ArgumentNullException("matchUuid", "A multiplayer load request without \"mid\" names no match");
    if (key == "LOAD_AI_GAME")
        _matchLoadTracker.LoadAIMatch(ReadAIMatch(tm), tm.RequestId());
    else if (key == "SWITCH_AI_GAME")
        _matchLoadTracker.SwitchAIMatch(ReadAIMatch(tm), tm.RequestId());
    else if (key == "LOAD_MULTIPLAYER_GAME")
        _matchLoadTracker.LoadMultiplayerMatch(tm.MatchUuid(), tm.RequestId());
    else if (key == "SWITCH_MULTIPLAYER_GAME")
        _matchLoadTracker.SwitchMultiplayerMatch(tm.MatchUuid(), tm.RequestId());
    else if (key == "UNLOAD_GAME")
        _matchLoaderBloc.PushEvent(std::make_shared<MatchLoaderBloc::Unload>());
}

} // namespace Kavelo
