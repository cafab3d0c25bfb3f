#pragma once

#include "Match/Conversion/MatchConversion.h"
#include "Match/Simulated/SampleMatches.h"
#include "Match/Simulated/TestUtility.h"
#include "Match/Wire/MatchMask.h"
#include "Messaging/TopicMessage.h"
#include "Runtime/JsonFull.h"
#include "Support/Fakes.h"

#include <memory>
#include <string>
#include <vector>

namespace Kavelo::Testing {

inline const std::string SampleLocalUuid {SampleMatches::LocalUserUuid};

/// A match of the local user against the sample opponent, as the host lists it.
inline TopicMessageMultiplayerMatch ListedMatch(std::string uuid, bool localPlayersTurn = true,
    MultiplayerMatchStatus status = MultiplayerMatchStatus::Open, MatchType type = MatchType::Casual)
{
    auto match = SampleMatches::CasualMatch(uuid, 0);
    match.ActivePlayerUuid =
        std::string(localPlayersTurn ? SampleMatches::LocalUserUuid : SampleMatches::OpponentUuid);
    match.Status = status;
    match.Mask = MatchMask::GetMask(type, MatchVariant::Fives,
        type == MatchType::Blitz ? MatchWinScoreLevel::Blitz : MatchWinScoreLevel::Medium,
        OpponentType::Random);
    return match;
}

/// The listed match as the developer menus hold it.
inline MultiplayerMatchRef ModelMatch(std::string uuid, bool localPlayersTurn = true,
    MultiplayerMatchStatus status = MultiplayerMatchStatus::Open, MatchType type = MatchType::Casual)
{
    return MatchConversion::GetMatch(
        ListedMatch(std::move(uuid), localPlayersTurn, status, type), SampleLocalUuid);
}

/// The reply to a request, with the given code and data.
inline TopicMessage Reply(const TopicMessage& request, int code, Data data = Data::object())
{
    return TopicMessage(request.Topic(), request.Key(), 0, code, {}, {}, request.MatchUuid(), false,
        std::make_shared<const Data>(std::move(data)));
}

inline Data MatchListData(const std::vector<TopicMessageMultiplayerMatch>& active,
    const std::vector<TopicMessageMultiplayerMatch>& past)
{
    Data data = Data::object();
    data["active_matches"] = Json::array();
    for (const auto& match : active)
        data["active_matches"].push_back(match.ToJson());
    data["past_matches"] = Json::array();
    for (const auto& match : past)
        data["past_matches"].push_back(match.ToJson());
    return data;
}

/// A player as the host's look-up answers: the player's and the user's keys in one object.
inline Data LookupData(const std::string& uuid, const std::string& username)
{
    Data data = Data::object();
    data["player"] = {{"player_uuid", uuid}, {"username", username}, {"status", 0}, {"score", 0}};
    return data;
}

/// The real bus over a scripted host that records every request it answers, on a manual clock.
struct ScriptedHost {
    explicit ScriptedHost(float delay = 0.1f)
        : Tmb(TestUtility::CreateMockTMB(
              delay, nullptr, [this](const TopicMessage& m) { Sent.push_back(m); }))
    {
    }

    void Answer(const std::string& topic, const std::string& key, MockTopicMessageBridge::Responder func)
    {
        Tmb->Bridge.ReplaceRequestReplyResponder(topic, key, std::move(func));
    }
    void AnswerWithCode(
        const std::string& topic, const std::string& key, int code, Data data = Data::object())
    {
        Answer(topic, key, [code, data](const TopicMessage& request) { return Reply(request, code, data); });
    }
    /// The keys of the messages sent, requests and one-way messages alike, in order.
    std::vector<std::string> SentKeys() const
    {
        std::vector<std::string> keys;
        for (const auto& message : Sent)
            keys.push_back(message.Key());
        return keys;
    }
    std::string SentData(size_t index) const { return Sent.at(index).Payload()->dump(); }

    TestLoop Test;
    std::vector<TopicMessage> Sent;
    std::unique_ptr<MockTopicMessageBus> Tmb;
    ITopicMessageBus& Bus() { return Tmb->Bus; }
};

} // namespace Kavelo::Testing
