#pragma once

#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Loading/MatchLoadReply.h"
#include "Messaging/LocalUser.h"
#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Kavelo {

/// Carries out the host's load and switch requests: checks that each fits the loader's state, pushes
/// its event and answers the host once with "GAME_LOAD_RESULT". Every request carries its own reply, so
/// requests may overlap.
class MatchLoader {
public:
    MatchLoader(MatchLoaderBloc& matchLoaderBloc, CurrentMatch& currentMatch,
        GameUIRepository& gameUIRepository, LocalUser& localUser)
        : _gameUIRepository(gameUIRepository), _matchLoaderBloc(matchLoaderBloc), _currentMatch(currentMatch),
          _localUser(localUser)
    {
    }

    void LoadAIMatch(TopicMessageAIMatchRef aiMatch, std::string replyId);
    void SwitchAIMatch(TopicMessageAIMatchRef aiMatch, std::string replyId);
    void LoadMultiplayerMatch(std::string matchUuid, std::string replyId);
    void SwitchMultiplayerMatch(std::string matchUuid, std::string replyId);

private:
    enum class Request { Load, Switch };
    using EventPtr = MatchLoaderBloc::EventPtr;

    std::shared_ptr<MatchLoadReply> MakeReply(const std::string& matchUuid, std::string replyId);
    /// Answers at once a request that does not fit the loader's state; true when it fits.
    bool PreCheck(MatchLoadReply& reply, Request request) const;
    void Outcome(MatchLoadReply& reply, const MatchLoaderBloc::StatePtr& state) const;

    static Task<> LoadMatch(MatchLoader* self, std::shared_ptr<MatchLoadReply> reply, EventPtr event);
    static Task<> UnloadNextFrame(MatchLoader* self);

    GameUIRepository& _gameUIRepository;
    MatchLoaderBloc& _matchLoaderBloc;
    CurrentMatch& _currentMatch;
    LocalUser& _localUser;
    TaskScope _tasks;
};

} // namespace Kavelo
