#pragma once

#include "Match/Screens/GameUIRepository.h"
#include "Match/Simulated/TestUtility.h"
#include "Runtime/JsonFull.h"

#include <memory>
#include <string>
#include <vector>

namespace Kavelo::Testing {

/// The host's screens over the real bus and the simulated bridge; every message that reaches the
/// host is kept as the JSON text it receives.
struct HostMessages {
    std::vector<std::string> Sent;
    std::unique_ptr<MockTopicMessageBus> Tmb =
        TestUtility::CreateMockTMB(0, nullptr, [this](const TopicMessage& m) { Sent.push_back(m.ToJson()); });
    GameUIRepository Screens {Tmb->Bus};

    /// The keys of the messages sent, in order.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& text : Sent)
            keys.push_back(Json::parse(text).at("key").get<std::string>());
        return keys;
    }
};

/// The whole text of a message on "CLIENT.GAME_UI" or "CLIENT.MATCH" as the host reads it.
inline std::string HostJson(const std::string& topic, const std::string& key, const std::string& data,
    const std::string& matchUuid = "", const std::string& replyId = "")
{
    return R"({"topic":")" + topic + R"(","key":")" + key + R"(","ver":0,"code":0,"data":)" + data +
        R"(,"mid":")" + matchUuid + R"(","requestid":"","replyid":")" + replyId + R"("})";
}

} // namespace Kavelo::Testing
