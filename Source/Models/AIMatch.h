#pragma once

#include "Models/Match.h"

namespace Kavelo {

/// A match against the computer. It carries its own uuid like any other match.
class AIMatch final : public Match {
public:
    AIMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created, int step,
        MatchVariant variant, MatchWinScoreLevel winScoreLevel, AIMatchDifficulty difficulty, int playerScore,
        int aiScore);
    /// The one match the module makes on its own: a new uuid, created and updated now, step 0, 0-0.
    AIMatch(
        MatchVariant variant, MatchWinScoreLevel winScoreLevel, AIMatchDifficulty difficulty, UtcTime now);
    /// The same, at the main loop's UTC time (the machine's when no loop runs).
    AIMatch(MatchVariant variant, MatchWinScoreLevel winScoreLevel, AIMatchDifficulty difficulty);
    AIMatch(const AIMatch& copyFrom) = default;

    MatchType Type() const override { return MatchType::AI; }
    AIMatchDifficulty Difficulty() const { return _difficulty; }
    /// The local player's score.
    int PlayerScore() const { return _playerScore; }
    /// The computer's score.
    int AIScore() const { return _aiScore; }

    /// A copy in which each given value replaces its field.
    std::shared_ptr<const AIMatch> CopyWith(Option<UtcTime> updated = {}, Option<int> playerScore = {},
        Option<int> aiScore = {}, Option<int> step = {}) const;

private:
    AIMatchDifficulty _difficulty = AIMatchDifficulty::One;
    int _playerScore = 0;
    int _aiScore = 0;
};

} // namespace Kavelo
