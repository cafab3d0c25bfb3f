#pragma once

#include "Messaging/PlatformClientSession.h"
#include "Messaging/TopicMessageStatus.h"
#include "Runtime/Json.h"
#include "Tools/Functional/Option.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Kavelo {

struct ClientInfoState;
class MessagingException;

/// The envelope of every message between the module and the host: one JSON object. A message never
/// changes after it is made; CopyWith makes a new one.
///
/// Text fields read from the host may be absent; they are written back as JSON null, and read as "".
class TopicMessage {
public:
    /// A message to send. Topic and key are upper-cased; absent data is an empty object.
    TopicMessage(std::string_view topic, std::string_view key, int version = 0, int code = 0,
        std::string_view replyId = {}, std::string_view requestId = {}, std::string_view matchUuid = {},
        bool ack = false, std::shared_ptr<const Data> data = nullptr);

    /// The message that stands for a failed reply: CLIENT.ACK ERROR with the status as code.
    static TopicMessage FailureFromStatus(TopicMessageStatus status);

    const std::string& Topic() const { return Text(_topic); }
    const std::string& Key() const { return Text(_key); }
    int Version() const { return _version; }
    int Code() const { return _code; }
    /// The payload; null only for a message read without "data".
    const std::shared_ptr<const Data>& Payload() const { return _data; }
    bool Ack() const { return _ack; }
    const std::string& MatchUuid() const { return Text(_matchUuid); }
    const std::string& RequestId() const { return Text(_requestId); }
    const std::string& ReplyId() const { return Text(_replyId); }
    /// Whether the message carried a request id or a match uuid at all (an empty one counts).
    bool HasRequestId() const { return _requestId.has_value(); }
    bool HasMatchUuid() const { return _matchUuid.has_value(); }
    /// The session fields of a message read from the host; empty otherwise.
    const PlatformClientSession& Session() const { return _session; }

    /// "TOPIC:KEY", for log texts.
    std::string TopicKeyPair() const { return Topic() + ":" + Key(); }

    TopicMessageStatus Status() const { return StatusFromCode(_code); }
    bool IsSuccess() const { return Status() == TopicMessageStatus::Success; }
    bool IsError() const { return Status() == TopicMessageStatus::ServerError; }
    bool IsNonErrorFailure() const { return !IsSuccess() && !IsError(); }
    /// The failure that a reply with this status stands for; null on success.
    std::exception_ptr GetException() const;

    /// A copy through the plain form (so without ack and session), with each given field replaced.
    TopicMessage CopyWith(std::optional<std::string> requestId,
        std::optional<std::string> replyId = std::nullopt,
        std::optional<std::string> matchUuid = std::nullopt,
        std::shared_ptr<const Data> data = nullptr) const;

    /// The plain form: topic, key, ver, code, data, mid, requestid, replyid.
    Json ToJsonObject() const;
    std::string ToJson() const;
    std::string ToString() const { return ToJson(); }
    /// Reads the plain form; nothing for the JSON null, and nothing with a remote warning when the text
    /// is not such a message.
    static Option<std::shared_ptr<const TopicMessage>> FromJson(std::string_view json);

    /// The host form: the plain form followed by a new "id" and the client's identity. Nothing, with
    /// a remote warning, when the message cannot be written.
    Option<std::string> ToHostJson(std::string_view localUserUuid, const ClientInfoState& client) const;
    /// Reads the host form, session fields included.
    static Option<std::shared_ptr<const TopicMessage>> FromHostJson(std::string_view json);

    static bool TopicKeyMatchesPattern(std::string_view topic, std::string_view key,
        std::string_view topicPattern, std::string_view keyPattern);
    bool MatchesTopicKeyPattern(std::string_view topicPattern, std::string_view keyPattern) const
    {
        return TopicKeyMatchesPattern(Topic(), Key(), topicPattern, keyPattern);
    }

    /// The payload read by the reader; nothing when there is no payload, or when the reader fails,
    /// which is also written to the remote warning log.
    template <typename Reader>
    auto GetDataAs(Reader&& read) const -> Option<std::decay_t<std::invoke_result_t<Reader, const Data&>>>
    {
        using T = std::decay_t<std::invoke_result_t<Reader, const Data&>>;
        Option<T> result;
        ReadData([&](const Data& data) { result = Option<T>(read(data)); });
        return result;
    }

private:
    TopicMessage() = default;
    static const std::string& Text(const std::optional<std::string>& text);
    static TopicMessage FromJsonObject(const Json& object);
    void ReadData(const std::function<void(const Data&)>& read) const;

    std::optional<std::string> _topic;
    std::optional<std::string> _key;
    int _version = 0;
    int _code = 0;
    std::shared_ptr<const Data> _data;
    bool _ack = false;
    std::optional<std::string> _matchUuid;
    std::optional<std::string> _requestId;
    std::optional<std::string> _replyId;
    PlatformClientSession _session;
};

} // namespace Kavelo
