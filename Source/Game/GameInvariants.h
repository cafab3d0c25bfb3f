#pragma once

#include "Game/GameData.h"

#include <string>
#include <vector>

namespace Kavelo {

/// What must hold for every state of a game played by the rules, whatever the variant: every bone of
/// the set is in exactly one place (a hand, the board, the boneyard, or set aside), hands and arms hold
/// no stand-ins, the boneyard has no slots or all 14, and the numbers are within their limits.
class GameInvariants {
public:
    /// One line for every violation; empty when the state is sound.
    static std::vector<std::string> Violations(const GameData& gameData);
};

} // namespace Kavelo
