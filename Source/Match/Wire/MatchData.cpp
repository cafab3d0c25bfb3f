/*
 * Turns recorded events, and the turn record that holds them, into JSON and back. The public
 * constructors refuse empty required texts, whereas the FromJson readers start from a default
 * object and fill in what is present, so a record that was read can hold empty fields which a
 * constructor would reject. MatchData nests the event conversions inside its own.
 */
#include "Match/Wire/MatchData.h"

#include "Match/Wire/WireReading.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/Remote.h"

namespace Kavelo {

using namespace WireReading;

namespace {

/// The text form of a record; a failure is reported and then raised again.
template <typename Record>
std::string TextOf(const Record& record)
{
    try {
        return ToJsonText(record.ToJson());
    } catch (const std::exception& e) {
        Remote::Log(record, ExceptionExtensions::Log(e), "");
        // A bare throw keeps the exception's own type for the caller.
        throw;
    }
}

} // namespace

MatchDataEvent::MatchDataEvent(std::string matchUuid, std::string eventKey, std::string serializedGameData)
    : SerializedGameData(std::move(serializedGameData)), EventKey(std::move(eventKey)),
      MatchUuid(std::move(matchUuid))
{
    // The members are tested because the parameters have already been moved from.
    if (MatchUuid.empty())
        throw ArgumentNullException("matchUuid");
    if (EventKey.empty())
        throw ArgumentNullException("eventKey");
    if (SerializedGameData.empty())
        throw ArgumentNullException("serializedGameData");
}

Json MatchDataEvent::ToJson() const
{
    // The game state goes in as a string, so JSON inside it travels as escaped text and not as a
    // nested object.
    return Json {{"g", SerializedGameData}, {"e", EventKey}, {"matchUUID", MatchUuid}};
}

MatchDataEvent MatchDataEvent::FromJson(const Json& json)
{
    RequireObject(json, "a game event");
    MatchDataEvent event;
    ReadText(json, "g", event.SerializedGameData);
    ReadText(json, "e", event.EventKey);
    ReadText(json, "matchUUID", event.MatchUuid);
    return event;
}

std::string MatchDataEvent::ToString() const
{
    return TextOf(*this);
}

MatchData::MatchData(std::string creatorUuid, bool isTurnOpen, std::vector<MatchDataEvent> gameEvents)
    : CreatorUuid(std::move(creatorUuid)), IsTurnOpen(isTurnOpen), MatchDataEvents(std::move(gameEvents))
{
    // An empty event list is accepted here; IsNullOrEmpty then reports such a record as no turn.
    if (CreatorUuid.empty())
        throw ArgumentNullException("creatorUuid");
}

Json MatchData::ToJson() const
{
    Json events = Json::array();
    for (const auto& event : MatchDataEvents)
        events.push_back(event.ToJson());
    return Json {{"id", CreatorUuid}, {"o", IsTurnOpen}, {"ges", std::move(events)}};
}

MatchData MatchData::FromJson(const Json& json)
{
    RequireObject(json, "a turn record");
    MatchData data;
    ReadText(json, "id", data.CreatorUuid);
    ReadBool(json, "o", data.IsTurnOpen);
    if (auto events = json.find("ges"); events != json.end() && !events->is_null()) {
        if (!events->is_array())
            throw FormatException("\"ges\" is not an array");
        data.MatchDataEvents.reserve(events->size());
        // Nothing catches an exception from an event, so one unreadable event fails the whole
        // record.
        for (const auto& event : *events)
            data.MatchDataEvents.push_back(MatchDataEvent::FromJson(event));
    }
    return data;
}

std::string MatchData::ToString() const
{
    return TextOf(*this);
}

} // namespace Kavelo
