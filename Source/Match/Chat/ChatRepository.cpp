/*
 * Turns two kinds of "CLIENT.CHAT" bus messages into typed unread counts. Each stream maps a
 * message to an Option through a reader function, and WhereSomething then passes on just the
 * values that were read.
 */
#include "Match/Chat/ChatRepository.h"

#include "Messaging/TopicMessage.h"
#include "Runtime/JsonFull.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/Remote.h"
#include "Tools/Functional/WhereSomething.h"

namespace Kavelo {

namespace {

constexpr const char* Origin = "ChatRepository";

Option<std::vector<ChatUnreadCount>> ReadUnreadCounts(const TopicMessagePtr& message)
{
    // An exception must not leave the reader, which runs inside Select; it is logged and becomes
    // Nothing, so one bad message costs only itself.
    try {
        return message->GetDataAs(
            [](const Data& data) { return ChatUnreadCountHelper::ParseFromDictionary(data); });
    } catch (...) {
        Remote::Log(Origin, "Incoming Unread Count", ExceptionExtensions::Log(std::current_exception()));
        return Nothing::Default;
    }
}

Option<MatchChatUnreadCount> ReadChatMessages(const TopicMessagePtr& message)
{
    try {
        return message->GetDataAs([&](const Data& data) {
            // The match uuid comes from the message itself and only the count from its data; a
            // missing key makes at() throw into the catch below.
            return MatchChatUnreadCount(
                message->MatchUuid(), data.at("unread_chat_message_count").get<int>());
        });
    } catch (...) {
        Remote::Log(Origin, "IncomingChats", ExceptionExtensions::Log(std::current_exception()));
        return Nothing::Default;
    }
}

} // namespace

Observable<std::vector<ChatUnreadCount>> ChatRepository::IncomingUnreadCount()
{
    return WhereSomething(_tmb.IncomingMessages("CLIENT.CHAT", "UNREAD_COUNT").Select(&ReadUnreadCounts));
}

Observable<MatchChatUnreadCount> ChatRepository::IncomingChats()
{
    return WhereSomething(_tmb.IncomingMessages("CLIENT.CHAT", "MESSAGES").Select(&ReadChatMessages));
}

} // namespace Kavelo
