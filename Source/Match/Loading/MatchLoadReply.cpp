/*
 * Settles a load reply: each outcome returns if one is already recorded, and otherwise records
 * itself before calling the repository, so a call that comes back here during the send finds the
 * reply resolved.
 */
#include "Match/Loading/MatchLoadReply.h"

namespace Kavelo {

void MatchLoadReply::Succeed(const MatchRef& match)
{
    if (IsResolved())
        return;
    _result = ResultType::Success;
    _gameUIRepository.GameLoadSuccess(_replyId, match, _localUserUuid);
}

void MatchLoadReply::Fail(MatchLoadResponseCode code)
{
    if (IsResolved())
        return;
    _result = ResultType::Error;
    _gameUIRepository.GameLoadFail(_replyId, code, _matchUuid);
}

void MatchLoadReply::Timeout()
{
    if (IsResolved())
        return;
    _result = ResultType::Timeout;
    _gameUIRepository.GameLoadFail(_replyId, MatchLoadResponseCode::Timeout, _matchUuid);
}

} // namespace Kavelo
