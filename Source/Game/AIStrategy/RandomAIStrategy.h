#pragma once

#include "Game/AIStrategy/AIStrategy.h"

namespace Kavelo {

/// Always a random fitting play. No level uses it; it serves as a yardstick.
class RandomAIStrategy : public AIStrategy {
public:
    using AIStrategy::AIStrategy;

    std::string ToString() const override { return "<RandomAIStrategy>"; }
    std::optional<Play> BestPlay() override
    {
        CalculateAvailablePlays();
        return RandomPlay();
    }
    std::optional<Play> BestFirstPlay() override
    {
        CalculateAvailablePlaysForFirstMove();
        return RandomPlay();
    }
};

} // namespace Kavelo
