/*
 * Reads a JSON object of chat uuids and counts into a list, all or nothing.
 */
#include "Match/Chat/ChatUnreadCount.h"

#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"

namespace Kavelo {

std::vector<ChatUnreadCount> ChatUnreadCountHelper::ParseFromDictionary(const Data& dictionary)
{
    if (!dictionary.is_object())
        throw FormatException("Unread counts are not an object");
    std::vector<ChatUnreadCount> counts;
    for (const auto& [chatUuid, count] : dictionary.items()) {
        // One bad entry rejects the whole object. Negative integers pass here; ChatBloc ignores
        // those.
        if (!count.is_number_integer())
            throw FormatException("Unread count of " + chatUuid + " is not an integer");
        counts.emplace_back(chatUuid, count.get<int>());
    }
    return counts;
}

} // namespace Kavelo
