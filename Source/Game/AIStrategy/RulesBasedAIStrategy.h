#pragma once

#include "Game/AIStrategy/AIStrategy.h"
#include "Runtime/Random.h"

namespace Kavelo {

/// The lower levels: the best play by simple rules (the highest score in Fives, the heaviest double
/// or bone otherwise), with a chance of a random fitting play instead.
class RulesBasedAIStrategy : public AIStrategy {
public:
    RulesBasedAIStrategy(Game& game, float randomPlayChance);

    std::string ToString() const override;
    std::optional<Play> BestPlay() override;
    std::optional<Play> BestFirstPlay() override;

    float RandomPlayChance() const { return _randomPlayChance; }

private:
    std::optional<Play> Choose();
    std::optional<Play> RuleBestPlay();

    float _randomPlayChance;
    RandomGenerator _random;
};

} // namespace Kavelo
