/*
 * Sends a user name to the host and reduces the reply to the user inside the returned player.
 * Lookup builds the request, and the static coroutine ReadUser waits for the answer and unwraps it
 * through UserWrapper.
 */
#include "Developer/Services/ProxyUserRepository.h"

#include "Match/Wire/PlayerJsonConverter.h"
#include "Messaging/MessagingExceptions.h"
#include "Runtime/Console.h"
#include "Runtime/JsonFull.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/InstanceTracker.h"

namespace Kavelo {

ProxyUserRepository::UserWrapper ProxyUserRepository::UserWrapper::FromJson(const Json& json)
{
    const auto found = json.find("player");
    if (found == json.end())
        return {};
    return {PlayerJsonConverter::ReadJson(*found)};
}

ProxyUserRepository::ProxyUserRepository(ITopicMessageBus& tmb) : _tmb(tmb)
{
    InstanceTracker::Register(*this);
}

ProxyUserRepository::~ProxyUserRepository()
{
    InstanceTracker::Deregister(*this);
}

Task<std::shared_ptr<const User>> ProxyUserRepository::Lookup(std::string username)
{
    Data data = Data::object();
    data["username"] = std::move(username);
    return ReadUser(_tmb.RequestReply(TopicMessage(
        Topic, "LOOKUP", 0, 0, {}, {}, {}, false, std::make_shared<const Data>(std::move(data)))));
}

Task<std::shared_ptr<const User>> ProxyUserRepository::ReadUser(Task<TopicMessagePtr> reply)
{
    TopicMessagePtr message;
    // Only the wait is guarded. The rethrow keeps the exception's own type, so a caller can still
    // read the status from it.
    try {
        message = co_await reply;
    } catch (const MessagingException& failure) {
        Console::Log(ExceptionExtensions::Log(failure));
        throw;
    }
    const auto wrapper = message->GetDataAs(&UserWrapper::FromJson);
    // Null arises in two ways: the reply gives no wrapper at all, or the wrapper holds no player.
    co_return wrapper.Select([] { return std::shared_ptr<const User>(); },
        [](const UserWrapper& found) { return found.Player ? found.Player->UserRef() : nullptr; });
}

} // namespace Kavelo
