/*
 * Assembles the fixtures for running the message and match layers against a scripted host. The
 * factories build a real bus or repository on the heap, let the caller's setup script its bridge,
 * and only then hand it over, so responders are in place before the first request. Sample matches
 * are written to text once and read back through the wire parser, so tests receive a record that
 * has passed through the same form as a host message.
 */
#include "Match/Simulated/TestUtility.h"

#include "Match/Simulated/SampleMatches.h"
#include "Runtime/Console.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"

namespace Kavelo {

void MockAppStateLogger::Log(std::string_view line)
{
    Console::Log(line);
}

TopicMessagePtr AckTM::FromOk()
{
    // Read like a message from the host, so its ids stay absent and are written as null.
    return TopicMessage::FromJson(
        R"({"topic":"CLIENT.ACK","key":"OK","ver":0,"code":0,"data":{"service":"service"}})")
        .ValueUnsafe();
}

TopicMessagePtr TestUtility::GetAckErrorTM()
{
    return TopicMessage::FromJson(R"({"topic":"CLIENT.ACK","key":"ERROR","ver":0,"code":500,"data":{}})")
        .ValueUnsafe();
}

std::unique_ptr<MockTopicMessageBus> TestUtility::CreateMockTMB(
    float delay, const BridgeSetup& bridgeSetup, MockTopicMessageBridge::OnSendHandler onSendHandler)
{
    auto tmb = std::make_unique<MockTopicMessageBus>(delay, std::move(onSendHandler));
    // An empty setup is skipped, as calling an empty std::function throws. The bridge then has no
    // responders and echoes each request.
    if (bridgeSetup)
        bridgeSetup(tmb->Bridge);
    return tmb;
}

// The two absent values and the step of 0 are fixed; only the id and the kind vary.
TestMatch::TestMatch(std::string matchUuid, MatchType type)
    : Match(std::move(matchUuid), Nothing(), Nothing(), 0, MatchVariant::Fives, MatchWinScoreLevel::Medium),
      _type(type)
{
}

const std::string& MatchTestUtility::CasualActiveNoDataJson()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::string text = SampleMatches::CasualMatch(MatchUuid, 0).ToString();
    return text;
}

const std::string& MatchTestUtility::CasualActiveWithDataJson()
{
    // A count of 1 gives the deal alone, at step 1.
    static const std::string text = SampleMatches::CasualMatch(MatchUuid, 1).ToString();
    return text;
}

TopicMessageMultiplayerMatchRef MatchTestUtility::GetCasualActiveNoDataTMMatch()
{
    // The text is shared but parsed anew on each call, so every caller gets a record of its own.
    return std::make_shared<const TopicMessageMultiplayerMatch>(
        TopicMessageMultiplayerMatch::FromJson(ParseJson(CasualActiveNoDataJson())));
}

TopicMessageMultiplayerMatchRef MatchTestUtility::GetCasualActiveWithDataTMMatch()
{
    return std::make_shared<const TopicMessageMultiplayerMatch>(
        TopicMessageMultiplayerMatch::FromJson(ParseJson(CasualActiveWithDataJson())));
}

std::unique_ptr<MockMatchRepository> MatchTestUtility::CreateMockMatchRepo(float delay,
    const TestUtility::BridgeSetup& bridgeSetup, MockTopicMessageBridge::OnSendHandler onSendHandler)
{
    auto repo = std::make_unique<MockMatchRepository>(delay, std::move(onSendHandler));
    if (bridgeSetup)
        bridgeSetup(repo->Tmb.Bridge);
    return repo;
}

std::unique_ptr<MockChatRepository> MatchTestUtility::CreateMockChatRepo(
    float delay, const TestUtility::BridgeSetup& bridgeSetup)
{
    auto repo = std::make_unique<MockChatRepository>(delay);
    if (bridgeSetup)
        bridgeSetup(repo->Tmb.Bridge);
    return repo;
}

} // namespace Kavelo
