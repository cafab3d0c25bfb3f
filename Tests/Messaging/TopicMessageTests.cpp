/*
 * Checks how a message is built, read, written, matched and turned into an exception. There are
 * two written forms: the plain one with eight keys, and the host form, which appends the client's
 * identity and a fresh id. Reading never throws on bad text but gives Nothing and leaves a
 * warning, which the tests count through a RemoteCapture. A message that was read keeps what the
 * host left out as null, whereas a constructed one writes empty values.
 */
#include "Messaging/ClientInfo.h"
#include "Messaging/MessagingExceptions.h"
#include "Messaging/TopicMessage.h"
#include "Messaging/TopicMessagePtr.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

// Gives null for text that can't be read, so a test that dereferences the result without a check
// must pass valid text.
TopicMessagePtr Read(std::string_view json)
{
    return TopicMessage::FromHostJson(json).GetOrElse(nullptr);
}

} // namespace

TEST(TopicMessage, PlainFormHasTheEightKeysInOrder)
{
    // The constructor puts topic and key into capitals. Reading from the host does not, so the two
    // ways of making a message can differ in whether they match a pattern.
    TopicMessage message("client.match", "get", 2, 0, {}, {}, "m1", true);
    EXPECT_EQ(message.Topic(), "CLIENT.MATCH");
    EXPECT_EQ(message.Key(), "GET");
    // The whole text is compared, which pins the order of the keys too. Data that was not given is
    // written as {} and missing ids as empty strings.
    EXPECT_EQ(message.ToJson(),
        R"({"topic":"CLIENT.MATCH","key":"GET","ver":2,"code":0,"data":{},"mid":"m1","requestid":"","replyid":""})");
}

TEST(TopicMessage, HostFormAddsTheClientIdentityAndANewIdEachTime)
{
    TopicMessage message("CLIENT.MATCH", "SET", 0, 0, {}, {}, {}, true);
    ClientInfoState client;
    client.ClientId = "c1";
    auto first = ParseJson(message.ToHostJson("", client).ValueUnsafe());
    auto second = ParseJson(message.ToHostJson("p1", client).ValueUnsafe());

    // The eight keys of the plain form come first, then the six that only the host form has, in
    // the order they were written.
    std::vector<std::string> keys;
    for (const auto& [key, value] : first.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
        std::vector<std::string>({"topic", "key", "ver", "code", "data", "mid", "requestid", "replyid", "id",
            "build", "pkey", "clientid", "cip", "pid"}));
    // Only the client id was set above, so build and product key show the defaults of
    // ClientInfoState.
    EXPECT_EQ(first["build"], 100301);
    EXPECT_EQ(first["pkey"], "domino");
    EXPECT_EQ(first["clientid"], "c1");
    EXPECT_EQ(first["pid"], "");
    EXPECT_EQ(second["pid"], "p1");
    // 36 characters is the length of a UUID in text form. It is made on each write, so the same
    // message written twice carries two ids.
    EXPECT_EQ(first["id"].get<std::string>().size(), 36u);
    EXPECT_NE(first["id"], second["id"]);
}

TEST(TopicMessage, ReadsTheHostFormWithItsSessionAndKeepsAbsentTextsNull)
{
    auto message = Read(R"({"topic":"client.game_ui","key":"LOAD","ack":true,"pid":"u1","username":"Ann",
        "build":7,"cip":"1.2.3.4","id":"ignored"})");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Topic(), "client.game_ui"); // read as it stands, so no pattern in capitals matches
    EXPECT_FALSE(message->MatchesTopicKeyPattern("CLIENT.GAME_UI", "*"));
    EXPECT_TRUE(message->Ack());
    EXPECT_EQ(message->Session().LocalUserUuid, "u1");
    EXPECT_EQ(message->Session().LocalUserUsername, "Ann");
    EXPECT_EQ(message->Session().AppBuild, 7);
    EXPECT_EQ(message->Session().ClientIp, "1.2.3.4");
    // Absent texts and data must come out as null, not as "" or {}, so that a reader can still
    // tell "not given" from "empty". The ack flag is read but not written back.
    auto written = ParseJson(message->ToJson());
    EXPECT_TRUE(written["mid"].is_null());
    EXPECT_TRUE(written["data"].is_null());
    EXPECT_FALSE(written.contains("ack"));
}

TEST(TopicMessage, UnreadableTextIsNothingWithAWarningInBothForms)
{
    using Reader = Option<std::shared_ptr<const TopicMessage>> (*)(std::string_view);
    // Both readers have the same signature, so one loop through function pointers holds them to
    // the same rules.
    for (Reader read : {&TopicMessage::FromHostJson, &TopicMessage::FromJson}) {
        RemoteCapture remote;
        EXPECT_EQ(read("null"), Nothing());
        EXPECT_TRUE(remote.Records.empty()) << "the JSON null is no message, and no fault either";

        // A hundred nested arrays are well-formed JSON but no message, and get the same answer as
        // garbage.
        const std::string deep = std::string(100, '[') + std::string(100, ']');
        for (std::string text : {std::string("not json"), std::string(R"({"topic":5})"), deep}) {
            // Cleared for each text, so the count of one below applies to a single read.
            remote.Records.clear();
            EXPECT_EQ(read(text), Nothing()) << text;
            ASSERT_EQ(remote.Records.size(), 1u) << text;
            EXPECT_EQ(remote.Records[0].Origin, "TopicMessage");
            EXPECT_EQ(remote.Records[0].Detail, "Error Deserializing topic message: " + text);
        }
    }
}

TEST(TopicMessage, TextThatIsNotUtf8IsWrittenNotRefused)
{
    RemoteCapture remote;
    // The byte FF can't occur in UTF-8. It is replaced by U+FFFD, the three bytes EF BF BD, so one
    // bad character does not cost the whole message.
    auto data = std::make_shared<const Data>(Data {{"name", std::string("bad \xff byte")}});
    TopicMessage message("CLIENT.CHAT", "SEND", 0, 0, {}, {}, {}, false, data);
    auto json = message.ToHostJson("u", ClientInfoState {});
    ASSERT_TRUE(json.IsSomething());
    EXPECT_NE(json.ValueUnsafe().find("bad \xEF\xBF\xBD byte"), std::string::npos);
    EXPECT_TRUE(remote.Records.empty());
}

TEST(TopicMessage, StatusAndFailureFollowTheCode)
{
    // Codes 404 and 409 share an exception type and differ only in the text, while 408 and 499
    // have types of their own. A code without a meaning, such as 123, gets the status Unknown but
    // fails like a server error.
    const struct {
        int Code;
        TopicMessageStatus Status;
        std::string Text;
    } cases[] = {
        {0, TopicMessageStatus::Success, ""},
        {404, TopicMessageStatus::NotFound, "TopicMessageFailureException Status:NotFound"},
        {409, TopicMessageStatus::Conflict, "TopicMessageFailureException Status:MatchUuidMismatch"},
        {408, TopicMessageStatus::NetworkTimeout, "TimeoutMessagingException"},
        {499, TopicMessageStatus::NetworkUnavailable, "NoConnectionMessagingException"},
        {500, TopicMessageStatus::ServerError, "ServerErrorMessagingException"},
        {123, TopicMessageStatus::Unknown, "ServerErrorMessagingException"},
    };
    for (const auto& c : cases) {
        TopicMessage reply("CLIENT.MATCH", "GET", 0, c.Code);
        EXPECT_EQ(reply.Status(), c.Status) << c.Code;
        auto failure = reply.GetException();
        // Success has a null exception pointer, and rethrowing null is undefined, so this case
        // must leave the loop body here.
        if (c.Text.empty()) {
            EXPECT_FALSE(failure) << c.Code;
            continue;
        }
        try {
            std::rethrow_exception(failure);
        } catch (const MessagingException& e) {
            EXPECT_EQ(e.what(), c.Text) << c.Code;
        }
    }
}

TEST(TopicMessage, PatternsMatchWholeValuesExactly)
{
    // A star accepts any value. Otherwise the comparison is exact: "data" differs from "DATA" by
    // case, and "CLIENT" is not taken as a prefix of "CLIENT.MATCH".
    const struct {
        const char* Topic;
        const char* Key;
        bool Matches;
    } cases[] = {
        {"*", "DATA", true}, {"*", "data", false}, {"CLIENT.MATCH", "*", true}, {"CLIENT", "*", false}};
    for (const auto& c : cases)
        EXPECT_EQ(TopicMessage::TopicKeyMatchesPattern("CLIENT.MATCH", "DATA", c.Topic, c.Key), c.Matches)
            << c.Topic << " " << c.Key;
}

TEST(TopicMessage, CopyWithReplacesOnlyWhatIsGivenAndDropsTheAck)
{
    auto original = Read(R"({"topic":"T","key":"K","requestid":"q1","ack":true})");
    // An argument of nullopt keeps the old value, so "q1" survives while the reply id is set.
    auto copy = original->CopyWith(std::nullopt, std::string("r1"));
    EXPECT_EQ(copy.RequestId(), "q1");
    EXPECT_EQ(copy.ReplyId(), "r1");
    EXPECT_FALSE(copy.Ack());
}

TEST(TopicMessage, GetDataAsGivesNothingAndOneWarningWhenTheReaderFails)
{
    RemoteCapture remote;
    auto message = Read(R"({"topic":"T","key":"K","data":{"count":"many"}})");
    // The text "many" is no integer, so the reader throws. GetDataAs catches that and returns
    // Nothing with a warning.
    auto count = message->GetDataAs([](const Data& data) { return data.at("count").get<int>(); });
    EXPECT_EQ(count, Nothing());
    ASSERT_EQ(remote.Records.size(), 1u);
    EXPECT_EQ(remote.Records[0].Origin, "TopicMessage");

    // Absent data is an ordinary case: it gives Nothing without a warning, so the count stays at
    // one.
    auto withoutData = Read(R"({"topic":"T","key":"K"})");
    EXPECT_EQ(withoutData->GetDataAs([](const Data& data) { return data.size(); }), Nothing());
    EXPECT_EQ(remote.Records.size(), 1u);
}

TEST(ClientInfo, KeepsEveryFieldThatTheHostDoesNotReport)
{
    ClientInfo info;
    EXPECT_EQ(
        info.State().ToString(), "build:100301 appVersion:101.0.0 udid: product:domino clientId: clientIp:");
    // Zero and empty text mean "not reported", so this call changes nothing. In the next one only
    // the build, 7, and the address are taken over.
    info.Set(ClientInfoState {0, "", "", "", "", ""});
    EXPECT_EQ(info.State(), ClientInfoState {});
    info.Set(ClientInfoState {7, "", "", "", "", "9.9.9.9"});
    EXPECT_EQ(info.State().ToString(),
        "build:7 appVersion:101.0.0 udid: product:domino clientId: clientIp:9.9.9.9");
}
