/*
 * Builds matches against the computer and derives changed copies of them. The shorter constructors
 * delegate to the full one, filling in a new uuid, the time, step 0 and a 0-0 score.
 */
#include "Models/AIMatch.h"

#include "Runtime/MainLoop.h"
#include "Runtime/Random.h"

namespace Kavelo {

AIMatch::AIMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created, int step,
    MatchVariant variant, MatchWinScoreLevel winScoreLevel, AIMatchDifficulty difficulty, int playerScore,
    int aiScore)
    : Match(std::move(uuid), updated, created, step, variant, winScoreLevel), _difficulty(difficulty),
      _playerScore(playerScore), _aiScore(aiScore)
{
}

AIMatch::AIMatch(
    MatchVariant variant, MatchWinScoreLevel winScoreLevel, AIMatchDifficulty difficulty, UtcTime now)
    : AIMatch(NewUuid(), now, now, 0, variant, winScoreLevel, difficulty, 0, 0)
{
}

namespace {

// TryCurrent may give null when no main loop runs, hence the system clock as fallback.
UtcTime UtcNow()
{
    if (const MainLoop* loop = MainLoop::TryCurrent())
        return loop->UtcNow();
    return std::chrono::system_clock::now();
}

} // namespace

AIMatch::AIMatch(MatchVariant variant, MatchWinScoreLevel winScoreLevel, AIMatchDifficulty difficulty)
    : AIMatch(variant, winScoreLevel, difficulty, UtcNow())
{
}

// With only playerScore given as 3, a 2-1 match at step 7 becomes 3-1, still at step 7 and with
// its old update time: callers must pass a new time themselves.
std::shared_ptr<const AIMatch> AIMatch::CopyWith(
    Option<UtcTime> updated, Option<int> playerScore, Option<int> aiScore, Option<int> step) const
{
    auto copy = std::make_shared<AIMatch>(*this);
    copy->_updated = updated.OrElse(_updated);
    copy->_playerScore = playerScore.GetOrElse(_playerScore);
    copy->_aiScore = aiScore.GetOrElse(_aiScore);
    copy->_step = step.GetOrElse(_step);
    return copy;
}

} // namespace Kavelo
