#pragma once

#include "Match/Chat/ChatUnreadCount.h"
#include "Messaging/ITopicMessageBus.h"
#include "Runtime/Observable.h"

#include <vector>

namespace Kavelo {

/// The chat counts that the host pushes on "CLIENT.CHAT".
class ChatRepository {
public:
    explicit ChatRepository(ITopicMessageBus& tmb) : _tmb(tmb) { }

    /// Every "UNREAD_COUNT": the counts of all the player's chats. Unreadable messages are dropped.
    Observable<std::vector<ChatUnreadCount>> IncomingUnreadCount();
    /// Every "MESSAGES": the count of the chat of the message's match. Unreadable messages are dropped.
    Observable<MatchChatUnreadCount> IncomingChats();

private:
    ITopicMessageBus& _tmb;
};

} // namespace Kavelo
