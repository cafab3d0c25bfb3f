/*
 * Lets a test play the far side of the match repository by hand. Requests and most one-way
 * operations hand back a task on a completion source kept here, so code that awaits one stays
 * suspended until the test resolves it. Calls keeps the operations in order with their keys, the
 * match objects go into lists beside it, and a fetch is kept apart in Fetches and FetchReplies.
 * Server pushes are played through Pushed. The trail class at the end collects log lines.
 */
#pragma once

#include "Match/Repositories/IMatchRepository.h"
#include "Runtime/Subject.h"
#include "Runtime/Task.h"
#include "Tools/Diagnostics/Remote.h"

#include <deque>
#include <string>
#include <vector>

namespace Kavelo::Testing {

/// A match repository whose requests the test answers: every request waits until the test resolves
/// it, in any order. One-way operations are only recorded.
class FakeMatchRepository final : public IMatchRepository {
public:
    // Step stays 0 for operations that name a match only by uuid. Resolving Reply completes the
    // task that the caller was given.
    struct Call {
        std::string Key;
        int Step = 0;
        std::string MatchUuid;
        CompletionSource<> Reply;
    };

    Observable<TopicMessageMultiplayerMatchRef> IncomingMatchData() override { return Pushed.AsObservable(); }
    Observable<Emote> IncomingEmotes() override { return _emotes.AsObservable(); }
    Observable<std::string> IncomingMatchHints() override { return _hints.AsObservable(); }

    Task<Option<TopicMessageMultiplayerMatchRef>> FetchMultiplayerMatch(std::string matchUuid) override
    {
        Fetches.push_back(matchUuid);
        // Answer takes its source by value, so the coroutine's frame has a copy while the test
        // resolves the one in the deque. This works only as long as copies share one state.
        return Answer(FetchReplies.emplace_back());
    }
    Task<> ConfirmMatchLoaded(std::string matchUuid) override { return Record("GAME_LOADED", 0, matchUuid); }
    // The interface returns nothing here, so the task is dropped; the call still shows in Calls.
    void ResetBlitzTimer(std::string matchUuid) override { (void)Record("RESET_TIMER", 0, matchUuid); }
    Task<> UpdateMatch(TopicMessageAIMatchRef match) override
    {
        SentAI.push_back(match);
        return Record("SAVE_AI_MATCH", match->Step, match->Uuid);
    }
    Task<> UpdateMatch(TopicMessageMultiplayerMatchRef match) override
    {
        // UpdateMatch, CompleteTurn and CompleteMatch all append here, so only the key in Calls
        // tells them apart.
        SentMultiplayer.push_back(match);
        return Record("SET", match->Step, match->Uuid);
    }
    Task<> CompleteTurn(TopicMessageMultiplayerMatchRef match) override
    {
        SentMultiplayer.push_back(match);
        return Record("MOVE", match->Step, match->Uuid);
    }
    Task<> CompleteMatch(TopicMessageAIMatchRef match) override
    {
        SentAI.push_back(match);
        return Record("COMPLETE_AI_MATCH", match->Step, match->Uuid);
    }
    Task<> CompleteMatch(TopicMessageMultiplayerMatchRef match) override
    {
        SentMultiplayer.push_back(match);
        return Record("COMPLETE", match->Step, match->Uuid);
    }
    Task<> AcknowledgeMatchEnd(std::string matchUuid) override
    {
        return Record("ACKNOWLEDGE_END", 0, matchUuid);
    }
    // Which emote was sent is not kept.
    Task<> SendEmote(std::string matchUuid, Emote) override { return Record("EMOTE", 0, matchUuid); }

    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& call : Calls)
            keys.push_back(call.Key);
        return keys;
    }

    // Appending to a deque leaves references to its elements valid, so a test may hold one Call
    // while more arrive.
    std::deque<Call> Calls;
    std::vector<std::string> Fetches;
    std::deque<CompletionSource<Option<TopicMessageMultiplayerMatchRef>>> FetchReplies;
    std::vector<TopicMessageAIMatchRef> SentAI;
    std::vector<TopicMessageMultiplayerMatchRef> SentMultiplayer;
    Subject<TopicMessageMultiplayerMatchRef> Pushed;

private:
    Task<> Record(std::string key, int step, std::string matchUuid)
    {
        auto& call = Calls.emplace_back(Call {std::move(key), step, std::move(matchUuid), {}});
        return call.Reply.GetTask();
    }
    static Task<Option<TopicMessageMultiplayerMatchRef>> Answer(
        CompletionSource<Option<TopicMessageMultiplayerMatchRef>> reply)
    {
        co_return co_await reply.GetTask();
    }

    // No member emits on these two, so their observables carry no values.
    Subject<Emote> _emotes;
    Subject<std::string> _hints;
};

/// Keeps the diagnostic trail.
class MemoryTrail final : public IAppStateLogger {
public:
    // Copies the text, since the view need not outlive the call.
    void Log(std::string_view line) override { Lines.emplace_back(line); }
    std::vector<std::string> Lines;
};

} // namespace Kavelo::Testing
