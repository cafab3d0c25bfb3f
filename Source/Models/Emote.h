#pragma once

#include "Runtime/Json.h"

#include <string>

namespace Kavelo {

/// One emote sent during a blitz match: which emote, at which step of which match, from whom, and its
/// own id. Immutable.
class Emote {
public:
    /// For the JSON reader.
    Emote() = default;
    /// The key, match and sender are required (ArgumentNullException); the uuid may be empty.
    Emote(
        std::string emoteKey, std::string matchUuid, int matchStep, std::string senderUuid, std::string uuid);

    const std::string& EmoteKey() const { return _emoteKey; }
    int MatchStep() const { return _matchStep; }
    const std::string& MatchUuid() const { return _matchUuid; }
    const std::string& SenderUuid() const { return _senderUuid; }
    const std::string& Uuid() const { return _uuid; }

    /// {"emote_key", "step", "match_uuid", "player_uuid", "uuid"}.
    Json ToJson() const;
    /// Absent keys keep their empty values; a value of the wrong type is an error of the JSON library.
    static Emote FromJson(const Json& json);
    /// The message payload.
    Data ToData() const;

    /// "<Emote {key} Step:{step} UUID:{uuid}>".
    std::string ToString() const;

    bool operator==(const Emote& other) const = default;

private:
    std::string _emoteKey;
    int _matchStep = 0;
    std::string _matchUuid;
    std::string _senderUuid;
    std::string _uuid;
};

} // namespace Kavelo
