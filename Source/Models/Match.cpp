/*
 * Defines how a match is built, compared and printed; copies and kind-specific data are left to
 * derived classes.
 */
#include "Models/Match.h"

#include <fmt/format.h>
#include <typeinfo>

namespace Kavelo {

Match::Match(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created, int step,
    MatchVariant variant, MatchWinScoreLevel winScoreLevel)
    : _uuid(std::move(uuid)), _updated(updated), _created(created), _step(step), _variant(variant),
      _winScoreLevel(winScoreLevel)
{
}

bool Match::operator==(const Match& other) const
{
    if (this == &other)
        return true;
    // typeid sees the concrete class behind the reference, so a casual and a blitz match sharing a
    // uuid differ here though Equals accepts them. Step and scores play no part: two snapshots of
    // one match are equal.
    return typeid(*this) == typeid(other) && _uuid == other._uuid;
}

std::string Match::ToString() const
{
    return fmt::format(
        "{0} {1} {2} {3} {4}", _uuid, EnumName(Type()), _step, EnumName(_variant), EnumName(_winScoreLevel));
}

} // namespace Kavelo
