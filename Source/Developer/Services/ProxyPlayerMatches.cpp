/*
 * Reads a match list in two steps: FromJson parses the host's JSON into wire records, and
 * FromTMMatches converts those for one local user. Active and past matches take the same path
 * through ReadMatches and ToMatches and stay apart throughout.
 */
#include "Developer/Services/ProxyPlayerMatches.h"

#include "Match/Conversion/MatchConversion.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"

namespace Kavelo {

namespace {

std::vector<TopicMessageMultiplayerMatch> ReadMatches(const Json& json, const char* key)
{
    std::vector<TopicMessageMultiplayerMatch> matches;
    const auto found = json.find(key);
    if (found == json.end() || !found->is_array())
        return matches;
    for (const auto& entry : *found)
        matches.push_back(TopicMessageMultiplayerMatch::FromJson(entry));
    return matches;
}

std::vector<MultiplayerMatchRef> ToMatches(
    const std::vector<TopicMessageMultiplayerMatch>& tmMatches, const std::string& localUserUuid)
{
    std::vector<MultiplayerMatchRef> matches;
    matches.reserve(tmMatches.size());
    // The conversion yields a turn as the local user sees it; only the match inside that turn is
    // kept.
    for (const auto& tmMatch : tmMatches)
        matches.push_back(MatchConversion::ToMatchTurn(tmMatch, localUserUuid)->MultiplayerMatch());
    return matches;
}

} // namespace

ProxyPlayerTMMatches ProxyPlayerTMMatches::FromJson(const Json& json)
{
    // An array or a number at the top is refused here, whereas an object with neither key gives
    // two empty lists.
    if (!json.is_object())
        throw FormatException("a match list that is not an object");
    return {ReadMatches(json, "active_matches"), ReadMatches(json, "past_matches")};
}

ProxyPlayerMatches ProxyPlayerMatches::FromTMMatches(
    const ProxyPlayerTMMatches& tmMatches, const std::string& localUserUuid)
{
    return {
        ToMatches(tmMatches.ActiveMatches, localUserUuid), ToMatches(tmMatches.PastMatches, localUserUuid)};
}

} // namespace Kavelo
