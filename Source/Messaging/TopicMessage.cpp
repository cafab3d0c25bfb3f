#include "Messaging/TopicMessage.h"

#include "Messaging/ClientInfo.h"
#include "Messaging/MessagingExceptions.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Runtime/Random.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/Remote.h"

#include <algorithm>
#include <cctype>

namespace Kavelo {

namespace {

constexpr std::string_view Origin = "TopicMessage";

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    std::transform(
        upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}

Json NullableText(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json(nullptr);
}

/// A text field: absent and null stay absent; any other kind of value is not a message.
void ReadText(const Json& object, const char* key, std::optional<std::string>& into)
{
    auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return;
    into = found->get<std::string>();
}

void ReadText(const Json& object, const char* key, std::string& into)
{
    std::optional<std::string> text;
    ReadText(object, key, text);
    if (text)
        into = std::move(*text);
}

void ReadInt(const Json& object, const char* key, int& into)
{
    auto found = object.find(key);
    if (found != object.end() && !found->is_null())
        into = found->get<int>();
}

std::string FullText(const std::exception& error)
{
    return ErrorTypeName(error) + ": " + error.what();
}

} // namespace

TopicMessage::TopicMessage(std::string_view topic, std::string_view key, int version, int code,
    std::string_view replyId, std::string_view requestId, std::string_view matchUuid, bool ack,
    std::shared_ptr<const Data> data)
    : _topic(UpperCase(topic)), _key(UpperCase(key)), _version(version), _code(code),
      _data(data ? std::move(data) : std::make_shared<const Data>(Data::object())), _ack(ack),
      _matchUuid(std::string(matchUuid)), _requestId(std::string(requestId)), _replyId(std::string(replyId))
{
}

TopicMessage TopicMessage::FailureFromStatus(TopicMessageStatus status)
{
    return TopicMessage("CLIENT.ACK", "ERROR", 0, int(status));
}

const std::string& TopicMessage::Text(const std::optional<std::string>& text)
{
    static const std::string empty;
    return text ? *text : empty;
}

std::exception_ptr TopicMessage::GetException() const
{
    switch (Status()) {
    case TopicMessageStatus::Success:
        return nullptr;
    case TopicMessageStatus::ServerError:
    case TopicMessageStatus::Unknown:
        return std::make_exception_ptr(ServerErrorMessagingException(*this));
    case TopicMessageStatus::NetworkTimeout:
        return std::make_exception_ptr(TimeoutMessagingException());
    case TopicMessageStatus::NetworkUnavailable:
        return std::make_exception_ptr(NoConnectionMessagingException());
    default:
        return std::make_exception_ptr(TopicMessageFailureException(*this));
    }
}

TopicMessage TopicMessage::CopyWith(std::optional<std::string> requestId, std::optional<std::string> replyId,
    std::optional<std::string> matchUuid, std::shared_ptr<const Data> data) const
{
    auto copy = FromJsonObject(ToJsonObject());
    if (requestId)
        copy._requestId = std::move(requestId);
    if (replyId)
        copy._replyId = std::move(replyId);
    if (matchUuid)
        copy._matchUuid = std::move(matchUuid);
    if (data)
        copy._data = std::move(data);
    return copy;
}

Json TopicMessage::ToJsonObject() const
{
    Json object = Json::object();
    object["topic"] = NullableText(_topic);
    object["key"] = NullableText(_key);
    object["ver"] = _version;
    object["code"] = _code;
    object["data"] = _data ? *_data : Json(nullptr);
    object["mid"] = NullableText(_matchUuid);
    object["requestid"] = NullableText(_requestId);
    object["replyid"] = NullableText(_replyId);
    return object;
}

std::string TopicMessage::ToJson() const
{
    return ToJsonText(ToJsonObject());
}

TopicMessage TopicMessage::FromJsonObject(const Json& object)
{
    if (!object.is_object())
        throw FormatException("a topic message is a JSON object");
    TopicMessage message;
    ReadText(object, "topic", message._topic);
    ReadText(object, "key", message._key);
    ReadInt(object, "ver", message._version);
    ReadInt(object, "code", message._code);
    if (auto data = object.find("data"); data != object.end() && !data->is_null()) {
        if (!data->is_object())
            throw FormatException("the data of a topic message is a JSON object");
        message._data = std::make_shared<const Data>(*data);
    }
    if (auto ack = object.find("ack"); ack != object.end() && !ack->is_null())
        message._ack = ack->get<bool>();
    ReadText(object, "mid", message._matchUuid);
    ReadText(object, "requestid", message._requestId);
    ReadText(object, "replyid", message._replyId);
    return message;
}

Option<std::shared_ptr<const TopicMessage>> TopicMessage::FromJson(std::string_view json)
{
    try {
        auto object = ParseJson(json);
        if (object.is_null())
            return Nothing();
        return std::make_shared<const TopicMessage>(FromJsonObject(object));
    } catch (const std::exception& e) {
        Remote::Log(Origin, FullText(e), "Error Deserializing topic message: " + std::string(json));
        return Nothing();
    }
}

Option<std::string> TopicMessage::ToHostJson(
    std::string_view localUserUuid, const ClientInfoState& client) const
{
    try {
        auto object = ToJsonObject();
        object["id"] = NewUuid();
        object["build"] = client.AppBuild;
        object["pkey"] = client.ProductKey;
        object["clientid"] = client.ClientId;
        object["cip"] = client.ClientIp;
        object["pid"] = std::string(localUserUuid);
        return ToJsonText(object);
    } catch (const std::exception& e) {
        Remote::Log(Origin, FullText(e), "Error Serializing topic message");
        return Nothing();
    }
}

Option<std::shared_ptr<const TopicMessage>> TopicMessage::FromHostJson(std::string_view json)
{
    try {
        auto object = ParseJson(json);
        if (object.is_null())
            return Nothing();
        auto message = FromJsonObject(object);
        auto& session = message._session;
        ReadText(object, "pid", session.LocalUserUuid);
        ReadText(object, "username", session.LocalUserUsername);
        ReadInt(object, PlatformClientSession::AppBuildKey, session.AppBuild);
        ReadText(object, PlatformClientSession::AppVersionKey, session.AppVersion);
        ReadText(object, PlatformClientSession::UdidKey, session.Udid);
        ReadText(object, PlatformClientSession::ProductKeyKey, session.ProductKey);
        ReadText(object, PlatformClientSession::ClientIdKey, session.ClientId);
        ReadText(object, PlatformClientSession::ClientIpKey, session.ClientIp);
        return std::make_shared<const TopicMessage>(std::move(message));
    } catch (const std::exception& e) {
        Remote::Log(Origin, FullText(e), "Error Deserializing topic message: " + std::string(json));
        return Nothing();
    }
}

bool TopicMessage::TopicKeyMatchesPattern(
    std::string_view topic, std::string_view key, std::string_view topicPattern, std::string_view keyPattern)
{
    return (topicPattern == "*" || topicPattern == topic) && (keyPattern == "*" || keyPattern == key);
}

void TopicMessage::ReadData(const std::function<void(const Data&)>& read) const
{
    if (!_data)
        return;
    try {
        read(*_data);
    } catch (const std::exception& e) {
        Remote::Log(Origin, ExceptionExtensions::Log(e), "");
    }
}

TopicMessageFailureException::TopicMessageFailureException(TopicMessage reply)
    : MessagingException(
          std::string("TopicMessageFailureException Status:") + std::string(StatusName(reply.Status()))),
      Reply(std::move(reply))
{
}

} // namespace Kavelo
