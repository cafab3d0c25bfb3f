#pragma once

#include "Runtime/Json.h"
#include "Tools/Functional/Option.h"

#include <string>
#include <vector>

namespace Kavelo {

/// One recorded rule event as it travels: the state right after it in its compact text form, its
/// four-letter key and its match.
struct MatchDataEvent {
    /// Each text is required, tested in this order (ArgumentNullException naming it).
    MatchDataEvent(std::string matchUuid, std::string eventKey, std::string serializedGameData);

    /// {"g", "e", "matchUUID"}.
    Json ToJson() const;
    /// Lenient: absent keys stay empty; a value of the wrong kind is an error of the JSON library.
    static MatchDataEvent FromJson(const Json& json);
    std::string ToString() const;

    std::string SerializedGameData;
    std::string EventKey;
    std::string MatchUuid;

private:
    MatchDataEvent() = default;
};

/// The turn record that a match carries: who wrote it, whether the writer is still playing it, and
/// its events in rising step order.
struct MatchData {
    /// The creator must not be empty (ArgumentNullException naming "creatorUuid").
    MatchData(std::string creatorUuid, bool isTurnOpen, std::vector<MatchDataEvent> gameEvents);

    /// {"id", "o", "ges"}.
    Json ToJson() const;
    /// Lenient: {} reads as no creator, a closed turn and no events.
    static MatchData FromJson(const Json& json);
    std::string ToString() const;

    /// No record, or a record without events: either way there is no turn.
    static bool IsNullOrEmpty(const Option<MatchData>& matchData)
    {
        return matchData.Select(
            [] { return true; }, [](const MatchData& data) { return data.MatchDataEvents.empty(); });
    }

    std::string CreatorUuid;
    bool IsTurnOpen = false;
    std::vector<MatchDataEvent> MatchDataEvents;

private:
    MatchData() = default;
};

} // namespace Kavelo
