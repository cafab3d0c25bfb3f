#pragma once

#include "Match/Wire/TopicMessageMatch.h"
#include "Models/MatchEnums.h"

namespace Kavelo {

/// A match against the computer as the module sends it for saving.
struct TopicMessageAIMatch final : TopicMessageMatch {
    TopicMessageAIMatch() = default;
    TopicMessageAIMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created, std::int32_t step,
        std::int32_t mask, std::string localUserUuid, AIMatchDifficulty difficulty, std::int32_t playerScore,
        std::int32_t aiScore, Option<Kavelo::MatchData> matchData);

    /// "match_uuid", "updated", "created", "mask", "step", "player_uuid", "player_score", "ai_score",
    /// "difficulty", "match_data".
    Json ToJson() const;
    /// Lenient like every shape: absent keys keep their defaults, unknown keys are ignored.
    static TopicMessageAIMatch FromJson(const Json& json);
    Data ToData() const override;

    /// The local user who plays the computer.
    std::string LocalUserUuid;
    std::int32_t PlayerScore = 0;
    std::int32_t AIScore = 0;
    /// Passes through unchanged, also outside the enumeration.
    AIMatchDifficulty Difficulty = AIMatchDifficulty::One;
};

using TopicMessageAIMatchRef = std::shared_ptr<const TopicMessageAIMatch>;

} // namespace Kavelo
