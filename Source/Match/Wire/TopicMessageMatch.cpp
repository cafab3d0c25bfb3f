/*
 * Handles the keys that the kinds of match share. Writing is split in two so that a derived class
 * can put its own keys between the common ones and the turn record, while reading takes both parts
 * in one call. ToString reaches the full derived shape through the virtual ToData.
 */
#include "Match/Wire/TopicMessageMatch.h"

#include "Match/Wire/WireDateTime.h"
#include "Match/Wire/WireReading.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"

namespace Kavelo {

using namespace WireReading;

TopicMessageMatch::TopicMessageMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created,
    std::int32_t step, std::int32_t mask, Option<Kavelo::MatchData> matchData)
    : Uuid(std::move(uuid)), Updated(std::move(updated)), Created(std::move(created)), Mask(mask), Step(step),
      MatchData(std::move(matchData))
{
}

std::string TopicMessageMatch::ToString() const
{
    return ToJsonText(ToData());
}

void TopicMessageMatch::WriteCommonKeys(Json& object) const
{
    object["match_uuid"] = Uuid;
    object["updated"] = WireDateTime::ToJson(Updated);
    object["created"] = WireDateTime::ToJson(Created);
    object["mask"] = Mask;
    object["step"] = Step;
}

void TopicMessageMatch::WriteMatchData(Json& object) const
{
    // The null written for a missing record reads back as no record, because ReadCommonKeys skips
    // null.
    object["match_data"] = MatchData.Select(
        [] { return Json(nullptr); }, [](const Kavelo::MatchData& data) { return data.ToJson(); });
}

void TopicMessageMatch::ReadCommonKeys(const Json& object)
{
    ReadText(object, "match_uuid", Uuid);
    // Both times are assigned even when their key is absent, which clears a time that was set
    // before.
    Updated = WireDateTime::FromJson(object, "updated");
    Created = WireDateTime::FromJson(object, "created");
    ReadInt(object, "mask", Mask);
    ReadInt(object, "step", Step);
    if (auto data = object.find("match_data"); data != object.end() && !data->is_null())
        MatchData = Kavelo::MatchData::FromJson(*data);
}

} // namespace Kavelo
