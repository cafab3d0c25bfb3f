#pragma once

#include "Match/Chat/ChatRepository.h"
#include "Match/Repositories/MatchRepository.h"
#include "Match/Simulated/MockTopicMessageBridge.h"
#include "Messaging/TopicMessageBus.h"
#include "Models/Match.h"
#include "Tools/Diagnostics/Remote.h"

#include <functional>
#include <memory>

namespace Kavelo {

/// A trail that writes every line to the console and keeps none.
class MockAppStateLogger final : public IAppStateLogger {
public:
    void Log(std::string_view line) override;
};

/// The real bus over a scripted host. The bus holds its bridge, so both live together.
struct MockTopicMessageBus {
    MockTopicMessageBus(float delay, MockTopicMessageBridge::OnSendHandler onSendHandler)
        : Bridge(delay, std::move(onSendHandler))
    {
    }
    MockTopicMessageBridge Bridge;
    TopicMessageBus Bus {Bridge};
};

/// The real match repository over the real bus and a scripted host.
struct MockMatchRepository {
    MockMatchRepository(float delay, MockTopicMessageBridge::OnSendHandler onSendHandler)
        : Tmb(delay, std::move(onSendHandler))
    {
    }
    MockTopicMessageBus Tmb;
    MockAppStateLogger AppStateLogger;
    MatchRepository Repository {Tmb.Bus, AppStateLogger};
};

/// The real chat repository over the real bus and a scripted host.
struct MockChatRepository {
    explicit MockChatRepository(float delay) : Tmb(delay, nullptr) { }
    MockTopicMessageBus Tmb;
    ChatRepository Repository {Tmb.Bus};
};

/// An acknowledgement as the host sends it: CLIENT.ACK OK with {"service": "service"}, no ids.
struct AckTM {
    static TopicMessagePtr FromOk();
};

class TestUtility {
public:
    using BridgeSetup = std::function<void(MockTopicMessageBridge&)>;

    /// A bus over a new scripted host; the setup adds its responders.
    static std::unique_ptr<MockTopicMessageBus> CreateMockTMB(float delay,
        const BridgeSetup& bridgeSetup = nullptr,
        MockTopicMessageBridge::OnSendHandler onSendHandler = nullptr);
    static TopicMessagePtr GetAckOkTM() { return AckTM::FromOk(); }
    /// CLIENT.ACK ERROR with status 500.
    static TopicMessagePtr GetAckErrorTM();
};

/// A match of any kind for tests of what only reads the kind: Fives to Medium, step 0, no dates.
class TestMatch final : public Match {
public:
    TestMatch(std::string matchUuid, MatchType type);
    MatchType Type() const override { return _type; }

private:
    MatchType _type;
};

class MatchTestUtility {
public:
    static constexpr std::string_view LocalUserUuid = "local_user_uuid";
    static constexpr std::string_view MatchUuid = "test_match_uuid";

    /// An open casual match of the local user against one opponent, the local player to move.
    static const std::string& CasualActiveNoDataJson();
    /// The same match carrying a turn record that the local user wrote: the deal.
    static const std::string& CasualActiveWithDataJson();
    static TopicMessageMultiplayerMatchRef GetCasualActiveNoDataTMMatch();
    static TopicMessageMultiplayerMatchRef GetCasualActiveWithDataTMMatch();

    static std::unique_ptr<MockMatchRepository> CreateMockMatchRepo(float delay,
        const TestUtility::BridgeSetup& bridgeSetup = nullptr,
        MockTopicMessageBridge::OnSendHandler onSendHandler = nullptr);
    static std::unique_ptr<MockChatRepository> CreateMockChatRepo(
        float delay, const TestUtility::BridgeSetup& bridgeSetup = nullptr);
};

} // namespace Kavelo
