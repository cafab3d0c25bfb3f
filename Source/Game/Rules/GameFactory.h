#pragma once

#include "Game/Rules/Game.h"
#include "Models/Match.h"

#include <memory>

namespace Kavelo {

/// Makes the rules engine for a match: against the computer, or against another person.
class GameFactory {
public:
    /// Any other kind of match is an InvalidOperationException.
    static std::unique_ptr<Game> Create(const Match& match);
};

} // namespace Kavelo
