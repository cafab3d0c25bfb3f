/*
 * Brings every form of TrackEvent down to a name and one JSON value, which Send passes to the
 * repository.
 */
#include "Services/Analytics/MultiplayerAnalytics.h"

#include "Runtime/Console.h"
#include "Runtime/JsonFull.h"
#include "Tools/Diagnostics/Utilities.h"

namespace Kavelo {

void MultiplayerAnalytics::TrackEvent(std::string_view key)
{
    // Null, not an empty object, marks an event without parameters.
    Send(key, nullptr);
}

void MultiplayerAnalytics::TrackEvent(std::string_view key, std::string_view param, std::string_view value)
{
    Data parameters = Data::object();
    parameters[std::string(param)] = std::string(value);
    Send(key, std::move(parameters));
}

void MultiplayerAnalytics::TrackEvent(std::string_view key, const Data& parameters)
{
    Send(key, parameters);
}

void MultiplayerAnalytics::TrackEvent(std::string_view key, const std::vector<std::string>& args)
{
    // Without this case an empty list would send an empty object instead of null.
    if (args.empty()) {
        TrackEvent(key);
        return;
    }
    // Checked before the loop, which reads two texts at a time and would run past the end on an
    // odd count.
    if (args.size() % 2 != 0) {
        Console::Log("AnalyticsManager.TrackEvent Invalid Params " + Utilities::VerboseDescription(args));
        return;
    }
    Data parameters = Data::object();
    // {"a", "1", "b", "2"} becomes a: 1 and b: 2. If a name comes twice, the later value replaces
    // the earlier.
    for (size_t index = 0; index < args.size(); index += 2)
        parameters[args[index]] = args[index + 1];
    Send(key, std::move(parameters));
}

void MultiplayerAnalytics::Send(std::string_view key, Data parameters)
{
    _repository.LogEvent(key, std::move(parameters));
}

} // namespace Kavelo
