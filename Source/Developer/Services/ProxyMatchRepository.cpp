/*
 * Turns each match command into one bus request and reads the reply in a coroutine. The public
 * methods choose a key and a JSON body, send them through RequestReply and pass the pending reply
 * to one of four static readers: ReadMatchList, ReadMatch, LogRefusal or PushReply. The reader
 * decides what comes back and where a failure ends. The first two let it through, LogRefusal
 * absorbs a messaging refusal, and PushReply drops a standard exception thrown by the wait.
 */
#include "Developer/Services/ProxyMatchRepository.h"

#include "Messaging/MessagingExceptions.h"
#include "Runtime/Console.h"
#include "Runtime/JsonFull.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/InstanceTracker.h"

namespace Kavelo {

namespace {

TopicMessage Request(std::string_view topic, std::string_view key, std::string_view matchUuid, Data data)
{
    return TopicMessage(
        topic, key, 0, 0, {}, {}, matchUuid, false, std::make_shared<const Data>(std::move(data)));
}

TopicMessageMultiplayerMatchRef ReadMatchData(const Data& data)
{
    return std::make_shared<const TopicMessageMultiplayerMatch>(TopicMessageMultiplayerMatch::FromJson(data));
}

Data MaskData(int matchMask)
{
    Data data = Data::object();
    data["mask"] = matchMask;
    return data;
}

} // namespace

ProxyMatchRepository::ProxyMatchRepository(ITopicMessageBus& tmb) : _tmb(tmb)
{
    InstanceTracker::Register(*this);
}

ProxyMatchRepository::~ProxyMatchRepository()
{
    InstanceTracker::Deregister(*this);
}

Task<ProxyPlayerMatches> ProxyMatchRepository::FetchMatchList(std::string localUserUuid)
{
    return ReadMatchList(
        _tmb.RequestReply(Request(MatchListTopic, "LIST", {}, Data::object())), std::move(localUserUuid));
}

// The reply and the uuid are taken by value, so the coroutine's frame owns both across the wait,
// and being static it touches no member of the repository afterwards.
Task<ProxyPlayerMatches> ProxyMatchRepository::ReadMatchList(
    Task<TopicMessagePtr> reply, std::string localUserUuid)
{
    const auto message = co_await reply;
    const auto tmMatches = message->GetDataAs(&ProxyPlayerTMMatches::FromJson);
    co_return tmMatches.Select([] { return ProxyPlayerMatches::Empty(); },
        [&](const ProxyPlayerTMMatches& matches) {
            return ProxyPlayerMatches::FromTMMatches(matches, localUserUuid);
        });
}

Task<Option<TopicMessageMultiplayerMatchRef>> ProxyMatchRepository::StartMatch(
    std::string opponentUuid, int matchMask)
{
    Data data = MaskData(matchMask);
    // A single opponent still travels as an array: opponent "u1" with mask 5 gives {"mask": 5,
    // "challenged_players": ["u1"]}.
    data["challenged_players"] = Json::array({opponentUuid});
    return ReadMatch(_tmb.RequestReply(Request(MatchTopic, "CREATE", {}, std::move(data))));
}

Task<Option<TopicMessageMultiplayerMatchRef>> ProxyMatchRepository::JoinRandomMatch(int matchMask)
{
    return ReadMatch(_tmb.RequestReply(Request(MatchTopic, "JOIN_RANDOM", {}, MaskData(matchMask))));
}

Task<Option<TopicMessageMultiplayerMatchRef>> ProxyMatchRepository::ReadMatch(Task<TopicMessagePtr> reply)
{
    const auto message = co_await reply;
    co_return message->GetDataAs(&ReadMatchData);
}

Task<> ProxyMatchRepository::AcceptMatch(std::string matchUuid)
{
    return LogRefusal(_tmb.RequestReply(Request(MatchTopic, "ACCEPT", matchUuid, Data::object())));
}

Task<> ProxyMatchRepository::QuitMatch(std::string matchUuid)
{
    return LogRefusal(_tmb.RequestReply(Request(MatchTopic, "QUIT", matchUuid, Data::object())));
}

Task<> ProxyMatchRepository::HideMatches(std::vector<MultiplayerMatchRef> matches)
{
    Json uuids = Json::array();
    // An empty list of matches still sends a request, with an empty array.
    for (const auto& match : matches)
        uuids.push_back(match->Uuid());
    Data data = Data::object();
    data["match_uuids"] = std::move(uuids);
    return LogRefusal(_tmb.RequestReply(Request(MatchTopic, "HIDE_MATCHES", {}, std::move(data))));
}

Task<> ProxyMatchRepository::LogRefusal(Task<TopicMessagePtr> reply)
{
    // After a refusal the task completes normally, so a caller that awaits it cannot tell a
    // refused request from an accepted one.
    try {
        co_await reply;
    } catch (const MessagingException& failure) {
        Console::Log(ExceptionExtensions::Log(failure));
    }
}

void ProxyMatchRepository::MockPushMatchData(std::string matchUuid)
{
    // Nobody awaits this task, so the scope keeps it. It receives the bus as a pointer and not the
    // repository.
    _tasks.Start(PushReply(&_tmb, _tmb.RequestReply(Request(MatchTopic, "GET", matchUuid, Data::object()))));
}

Task<> ProxyMatchRepository::PushReply(ITopicMessageBus* tmb, Task<TopicMessagePtr> reply)
{
    // Declared outside the try so that the catch covers the wait alone, not the hand-over to the
    // subscribers below.
    TopicMessagePtr message;
    try {
        message = co_await reply;
    } catch (const std::exception&) {
        co_return;
    }
    // Without its ids the reply reads as a message the host pushed of its own accord.
    tmb->MockMessageReceived(
        std::make_shared<const TopicMessage>(message->CopyWith("", "", std::nullopt, nullptr)));
}

} // namespace Kavelo
