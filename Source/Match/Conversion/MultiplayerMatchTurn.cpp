/*
 * Builds the pair and refuses a null match, testing the member because the parameter has been
 * moved from.
 */
#include "Match/Conversion/MultiplayerMatchTurn.h"

#include "Runtime/Errors.h"

namespace Kavelo {

MultiplayerMatchTurn::MultiplayerMatchTurn(MultiplayerMatchRef match, Option<GameTurnRef> gameTurn)
    : _match(std::move(match)), _gameTurn(std::move(gameTurn))
{
    if (!_match)
        throw ArgumentNullException("match");
}

} // namespace Kavelo
