#pragma once

#include "Runtime/Json.h"

#include <string>
#include <vector>

namespace Kavelo {

/// The unread messages of one chat, as the host pushes them.
struct ChatUnreadCount {
    ChatUnreadCount(std::string chatUuid, int unreadCount)
        : ChatUuid(std::move(chatUuid)), UnreadCount(unreadCount)
    {
    }
    std::string ChatUuid;
    int UnreadCount;
    bool operator==(const ChatUnreadCount&) const = default;
};

/// The unread messages of the chat of one match.
struct MatchChatUnreadCount {
    MatchChatUnreadCount(std::string matchUuid, int unreadCount)
        : MatchUuid(std::move(matchUuid)), UnreadCount(unreadCount)
    {
    }
    std::string MatchUuid;
    int UnreadCount;
    bool operator==(const MatchChatUnreadCount&) const = default;
};

namespace ChatUnreadCountHelper {
/// One count for each entry of an object of chat uuids and integer counts, in the object's order; any
/// other shape is a FormatException.
std::vector<ChatUnreadCount> ParseFromDictionary(const Data& dictionary);
} // namespace ChatUnreadCountHelper

} // namespace Kavelo
