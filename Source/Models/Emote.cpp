/*
 * Validates, serialises and prints emotes. ToJson and FromJson must use the same keys, some of
 * which differ from the member names: the sender travels as "player_uuid" and the match step as
 * "step".
 */
#include "Models/Emote.h"

#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"

#include <fmt/format.h>

namespace Kavelo {

Emote::Emote(
    std::string emoteKey, std::string matchUuid, int matchStep, std::string senderUuid, std::string uuid)
    : _emoteKey(std::move(emoteKey)), _matchStep(matchStep), _matchUuid(std::move(matchUuid)),
      _senderUuid(std::move(senderUuid)), _uuid(std::move(uuid))
{
    // The checks read the members because the parameters have already been moved from.
    if (_emoteKey.empty())
        throw ArgumentNullException("emoteKey");
    if (_matchUuid.empty())
        throw ArgumentNullException("matchUuid");
    if (_senderUuid.empty())
        throw ArgumentNullException("senderUuid");
}

Json Emote::ToJson() const
{
    return Json {{"emote_key", _emoteKey}, {"step", _matchStep}, {"match_uuid", _matchUuid},
        {"player_uuid", _senderUuid}, {"uuid", _uuid}};
}

Data Emote::ToData() const
{
    return ToJson();
}

Emote Emote::FromJson(const Json& json)
{
    // Starting from the default constructor bypasses the required-field checks: an empty object
    // yields an emote with empty texts and step 0, not an ArgumentNullException.
    Emote emote;
    emote._emoteKey = json.value("emote_key", std::string());
    emote._matchStep = json.value("step", 0);
    emote._matchUuid = json.value("match_uuid", std::string());
    emote._senderUuid = json.value("player_uuid", std::string());
    emote._uuid = json.value("uuid", std::string());
    return emote;
}

std::string Emote::ToString() const
{
    return fmt::format("<Emote {0} Step:{1} UUID:{2}>", _emoteKey, _matchStep, _uuid);
}

} // namespace Kavelo
