#pragma once

#include "Messaging/TopicMessage.h"
#include "Runtime/Errors.h"

namespace Kavelo {

/// A failed exchange with the host. The message of each kind is its own type name, so that every
/// logger that prints a message prints which failure it was.
class MessagingException : public Exception {
protected:
    using Exception::Exception;
};

/// The host could not be reached in time, or at all.
class NetworkMessagingException : public MessagingException {
protected:
    using MessagingException::MessagingException;
};

class TimeoutMessagingException : public NetworkMessagingException {
public:
    TimeoutMessagingException() : NetworkMessagingException("TimeoutMessagingException") { }
};

class NoConnectionMessagingException : public NetworkMessagingException {
public:
    NoConnectionMessagingException() : NetworkMessagingException("NoConnectionMessagingException") { }
};

/// The server failed on the request, or answered with a code that names no status.
class ServerErrorMessagingException : public MessagingException {
public:
    explicit ServerErrorMessagingException(TopicMessage reply)
        : MessagingException("ServerErrorMessagingException"), Reply(std::move(reply))
    {
    }
    TopicMessage Reply;
};

/// The server refused the request with a status, such as not the player's turn.
class TopicMessageFailureException : public MessagingException {
public:
    explicit TopicMessageFailureException(TopicMessage reply);
    static TopicMessageFailureException FromStatus(TopicMessageStatus status)
    {
        return TopicMessageFailureException(TopicMessage::FailureFromStatus(status));
    }
    TopicMessageStatus Status() const { return Reply.Status(); }
    TopicMessage Reply;
};

} // namespace Kavelo
