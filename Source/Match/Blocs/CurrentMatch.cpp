/*
 * Asks the match bloc anew on every call, so each answer follows the match held at that moment.
 */
#include "Match/Blocs/CurrentMatch.h"

#include "Models/MatchExtensions.h"

namespace Kavelo {

std::string CurrentMatch::MatchUuid() const
{
    return MatchExtensions::GetMatchUuid(Match());
}

std::string CurrentMatch::OpponentName() const
{
    return MatchExtensions::GetOpponentName(Match());
}

std::string CurrentMatch::OpponentUuid() const
{
    return MatchExtensions::GetOpponentUuid(Match());
}

} // namespace Kavelo
