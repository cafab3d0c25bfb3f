/*
 * Keeps the ids needed to answer one host request along with the outcome so far. The result leaves
 * Incomplete once and is never reset, so callers may report an outcome without checking first
 * whether another one came earlier.
 */
#pragma once

#include "Match/Screens/GameUIRepository.h"
#include "Match/Screens/MatchLoadResponseCode.h"
#include "Models/Match.h"

#include <string>

namespace Kavelo {

/// One pending answer to a host load request: whichever outcome comes first is sent, exactly once.
class MatchLoadReply {
public:
    enum class ResultType { Incomplete = 0, Success = 1, Timeout = 2, Error = 3 };

    MatchLoadReply(GameUIRepository& gameUIRepository, std::string matchUuid, std::string replyId,
        std::string localUserUuid)
        : _gameUIRepository(gameUIRepository), _matchUuid(std::move(matchUuid)), _replyId(std::move(replyId)),
          _localUserUuid(std::move(localUserUuid))
    {
    }

    const std::string& MatchUuid() const { return _matchUuid; }
    ResultType Result() const { return _result; }
    bool IsResolved() const { return _result != ResultType::Incomplete; }

    void Succeed(const MatchRef& match);
    void Fail(MatchLoadResponseCode code);
    void Timeout();

private:
    GameUIRepository& _gameUIRepository;
    // Sent with a failure, and compared by the loader with the match that a state speaks of.
    std::string _matchUuid;
    std::string _replyId;
    std::string _localUserUuid;
    ResultType _result = ResultType::Incomplete;
};

} // namespace Kavelo
