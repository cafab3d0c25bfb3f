/*
 * Turns a match into event parameters and passes them to the edition's own TrackEvent, so a
 * subclass decides only how an event is sent.
 */
#include "Services/Analytics/Analytics.h"

#include "Models/MatchExtensions.h"
#include "Runtime/JsonFull.h"
#include "Runtime/TypeName.h"
#include "Services/Analytics/AnalyticsKey.h"

#include <string>

namespace Kavelo {

Data Analytics::GetParamsForMatch(const Match& match)
{
    Data parameters = Data::object();
    parameters[std::string(AnalyticsKey::MatchType)] = TypeNameOfObject(match);
    parameters[std::string(AnalyticsKey::MatchVariant)] = MatchExtensions::VariantName(match);
    // Written as text because parameters are an object of text values.
    parameters[std::string(AnalyticsKey::MatchWinScore)] = std::to_string(MatchExtensions::WinScore(match));
    // Only a match against the computer has a difficulty; for others the key is absent, not empty.
    if (const auto* computer = dynamic_cast<const AIMatch*>(&match))
        parameters[std::string(AnalyticsKey::MatchDifficulty)] = MatchExtensions::DifficultyName(*computer);
    return parameters;
}

void Analytics::TrackMatchEvent(std::string_view eventKey, const Match& match, std::string_view detail)
{
    Data parameters = GetParamsForMatch(match);
    // An empty detail adds no key.
    if (!detail.empty())
        parameters[std::string(AnalyticsKey::MatchDetail)] = std::string(detail);
    TrackEvent(eventKey, parameters);
}

} // namespace Kavelo
