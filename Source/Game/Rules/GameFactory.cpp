/*
 * Picks an engine by the match's type tag, then confirms the match's real class by a cast before
 * building from it.
 */
#include "Game/Rules/GameFactory.h"

#include "Game/Rules/AIGame.h"
#include "Game/Rules/MultiplayerGame.h"
#include "Models/AIMatch.h"
#include "Models/MultiplayerMatch.h"
#include "Runtime/Errors.h"

namespace Kavelo {

std::unique_ptr<Game> GameFactory::Create(const Match& match)
{
    switch (match.Type()) {
    case MatchType::AI:
        if (const auto* aiMatch = dynamic_cast<const AIMatch*>(&match))
            return std::make_unique<AIGame>(*aiMatch);
        // A tag that disagrees with the class leaves the switch here and ends in the same
        // exception as an unknown type.
        break;
    case MatchType::Casual:
    case MatchType::Blitz:
        if (const auto* multiplayerMatch = dynamic_cast<const MultiplayerMatch*>(&match))
            return std::make_unique<MultiplayerGame>(*multiplayerMatch);
        break;
    default:
        break;
    }
    throw InvalidOperationException("invalid match type/type for game factory");
}

} // namespace Kavelo
