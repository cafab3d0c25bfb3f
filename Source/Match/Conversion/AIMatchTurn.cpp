/*
 * Builds the pair of an AI match and its optional turn, refusing a null match.
 */
#include "Match/Conversion/AIMatchTurn.h"

#include "Runtime/Errors.h"

namespace Kavelo {

AIMatchTurn::AIMatchTurn(AIMatchRef match, Option<GameTurnRef> gameTurn)
    : _match(std::move(match)), _gameTurn(std::move(gameTurn))
{
    if (!_match)
        throw ArgumentNullException("match");
}

} // namespace Kavelo
