#pragma once

#include "Game/AIStrategy/AIStrategy.h"
#include "Models/MatchEnums.h"

#include <memory>

namespace Kavelo {

class Game;

/// The computer opponent of each variant and level.
class AIStrategyFactory {
public:
    /// Any pair outside the table is an InvalidOperationException.
    static std::unique_ptr<AIStrategy> Create(Game& game, MatchVariant variant, AIMatchDifficulty difficulty);
};

} // namespace Kavelo
