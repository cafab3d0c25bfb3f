/*
 * Follows warnings from Remote::Log through the rate limit and the report builder to an HTTP post,
 * and tests the diagnostic trail that travels with them. RemoteLogger gathers the player, match,
 * client and device data, empties the AppStateLogger trail into the report and posts it through
 * ApiTorilRequest. Most logger tests post into memory, while the loopback tests use a real HTTP
 * client and a server on its own thread. The trail tests drive real blocs and capture warnings
 * instead of posting them. Time comes from the test loop, so the rate windows move only when a
 * test runs frames that advance the clock.
 */
#include "Match/BlocFixtures.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Loading/MatchUpdater.h"
#include "Match/Repositories/IMatchRepository.h"
#include "Messaging/ClientInfo.h"
#include "Messaging/LocalUser.h"
#include "Platform/Net/CurlHttp.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Services/WarningLog/ApiTorilRequest.h"
#include "Services/WarningLog/AppStateLogger.h"
#include "Services/WarningLog/RemoteLogger.h"
#include "Services/WarningLog/WarningRateLimit.h"
#include "Support/Fakes.h"
#include "Support/MemoryHttp.h"
#include "Tools/Constants/ServerUrls.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <regex>
#include <set>
#include <thread>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

const WarningDevice Phone {"Pixel 7", "Android OS 14 / API-34"};

/// The warning log as the application builds it, posting into memory.
struct WarningLog : ::testing::Test {
    // The logger is declared last because it is handed the others: they are built before it and
    // destroyed after it.
    TestLoop Test;
    MemoryHttp Http;
    ApiTorilRequest Api {Http};
    LocalUser User;
    MatchBloc Matches;
    ClientInfo Client;
    AppStateLogger Trail;
    WarningRateLimit Limit;
    RemoteLogger Logger {Api, User, Matches, Client, Trail, Limit, Phone};

    ~WarningLog() override { ServerUrls::Reset(); }

    /// The reports posted so far.
    std::vector<Json> Reports() const
    {
        std::vector<Json> reports;
        for (const auto& request : Http.Requests)
            reports.push_back(ParseJson(request.Body));
        return reports;
    }
    /// Logs one warning at the given real time since the test began.
    void LogAt(Seconds at, const std::string& detail = "d")
    {
        // Runs the clock forward in steps of 0.05 s. Calling again with the same time moves
        // nothing, which is how the tests make a burst; times must not go backwards.
        Test.RunFor(at - Test.Loop.RealTime(), Seconds(0.05));
        Remote::Log("Origin", "Type", detail);
    }
};

} // namespace

TEST(AppStateLogger, KeepsTheLast124LinesAndFlushHandsThemOverOnce)
{
    TestLoop test;
    // The first number is exactly 21915 days of 86400 s, so the time of day is just the
    // 13:04:05.678 added to it.
    test.Clock.SetUtc(UtcTime(std::chrono::seconds(1893456000) + 13h + 4min + 5s + 678ms));
    AppStateLogger trail;
    for (int line = 1; line <= 130; ++line)
        trail.Log("GC: line " + std::to_string(line));
    EXPECT_EQ(trail.Count(), 124u);

    const auto text = trail.Flush();
    std::vector<std::string> lines;
    // Splits at line breaks only, so text after the last break would not be counted. The check on
    // text.back() makes sure there is none.
    for (size_t begin = 0, end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.push_back(text.substr(begin, end - begin));
    ASSERT_EQ(lines.size(), 124u);
    EXPECT_EQ(lines.front(), "13:04:05.6 GC: line 7"); // tenths are cut, not rounded
    EXPECT_EQ(lines.back(), "13:04:05.6 GC: line 130");
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(trail.Flush(), "");
}

TEST_F(WarningLog, TheReportCarriesItsSixteenKeysInOrder)
{
    ClientInfoState reported;
    reported.AppBuild = 2024;
    reported.AppVersion = "2.1.0";
    reported.Udid = "device-7";
    Client.Set(reported);
    // The qualified name is needed because the fixture's User member hides the type of the same
    // name.
    User.SetValue(std::make_shared<const Kavelo::User>("uuid-me", "me"));
    Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(Casual({.Uuid = "m-9"})));
    // Loading the match wrote a transition line of its own. Clearing it leaves a single known line
    // for the events field.
    Trail.Clear();
    Trail.Log("GC: something happened");

    Remote::Log("GameController", "Replay failed", LogSeverity::Error, "step 12");
    // The request is already recorded when Log returns; the frames let its answer be handled.
    Test.RunFrames(2);

    ASSERT_EQ(Http.Requests.size(), 1u);
    const auto& request = Http.Requests[0];
    EXPECT_EQ(request.Method, HttpMethod::Post);
    EXPECT_EQ(request.Url, ServerUrls::ApiTorilUrl + "/health/warning");
    EXPECT_EQ(request.Timeout, Seconds(10));
    const auto report = Reports()[0];
    // The order survives only if Json keeps keys as they were read. A map that sorts them would
    // put "detail" first.
    std::vector<std::string> keys;
    for (const auto& [key, value] : report.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
        (std::vector<std::string> {"platform", "hardware", "os_version", "product_key", "product_version",
            "product_build", "source", "udid", "player_uuid", "origin", "severity", "type", "detail",
            "match_uuid", "events", "stack"}));
    EXPECT_EQ(report["platform"], "android");
    EXPECT_EQ(report["hardware"], "Pixel 7");
    EXPECT_EQ(report["os_version"], "Android OS 14 / API-34");
    EXPECT_EQ(report["product_build"], 2024);
    EXPECT_EQ(report["product_version"], "2.1.0");
    EXPECT_EQ(report["source"], "game_domino");
    EXPECT_EQ(report["udid"], "device-7");
    EXPECT_EQ(report["player_uuid"], "uuid-me");
    EXPECT_EQ(report["origin"], "GameController");
    EXPECT_EQ(report["severity"], "Error");
    EXPECT_EQ(report["type"], "Replay failed");
    EXPECT_EQ(report["detail"], "step 12");
    EXPECT_EQ(report["match_uuid"], "m-9");
    // regex_match must cover the whole text, so a second trail line would fail here. The time is
    // matched by shape because this test does not set the clock.
    EXPECT_TRUE(std::regex_match(
        report["events"].get<std::string>(), std::regex(R"(\d\d:\d\d:\d\d\.\d GC: something happened\n)")));
    EXPECT_FALSE(report["stack"].get<std::string>().empty());
    // The console line carries origin, type and detail, but not the severity.
    EXPECT_EQ(Test.Console.Lines.front(), "GameController Replay failed step 12");
    // The trail went with the report.
    EXPECT_EQ(Trail.Count(), 0u);
}

TEST_F(WarningLog, WithoutAPlayerAMatchOrATrailTheFieldsAreEmpty)
{
    Trail.Clear();
    Remote::Log("Origin", "Type", "detail");
    // at() throws if nothing was posted, where an index would read past the end.
    const auto report = Reports().at(0);
    EXPECT_EQ(report["player_uuid"], "");
    EXPECT_EQ(report["match_uuid"], "");
    EXPECT_EQ(report["events"], "");
    // The overload without a severity reports a Warning.
    EXPECT_EQ(report["severity"], "Warning");
}

TEST_F(WarningLog, AFailedPostIsWrittenToTheConsoleAndTheTrailIsGoneWithIt)
{
    // The trail is emptied into the report before the outcome of the post is known, and a failure
    // does not put it back.
    Http.DefaultResponse = HttpResponse::Failure("Could not connect");
    Trail.Log("GC: lost with the report");
    Remote::Log("Origin", "Type", "detail");
    Test.RunFrames(2);
    EXPECT_EQ(Trail.Count(), 0u);
    ASSERT_EQ(Test.Console.Errors.size(), 1u);
    EXPECT_NE(Test.Console.Errors[0].find("Could not connect"), std::string::npos);
    // A failed post must also leave the pending count, or waiting for it to reach zero would not
    // end.
    EXPECT_EQ(Logger.Pending(), 0u);
}

TEST_F(WarningLog, AStackThatCannotBeTakenStillSendsTheReport)
{
    // This second logger takes over from the fixture's own: one warning makes one request, with
    // the stack text of the failing source.
    RemoteLogger failing {Api, User, Matches, Client, Trail, Limit, Phone,
        []() -> std::string { throw InvalidOperationException("no unwinder"); }};
    Remote::Log("Origin", "Type", "detail");
    ASSERT_EQ(Http.Requests.size(), 1u);
    EXPECT_EQ(Reports()[0]["stack"], "STACK TRACE UNAVAIBLE\nERROR:no unwinder");
    // The exception does not reach the caller of Remote::Log. Its message goes to the console as
    // well as into the stack field.
    EXPECT_EQ(Test.Console.Errors, std::vector<std::string> {"no unwinder"});
}

TEST_F(WarningLog, AnAddressThatIsNotHttpsIsRefused)
{
    for (const char* address : {"http://api.example.org", "ftp://api.example.org", ""}) {
        ServerUrls::ApiTorilUrl = address;
        Remote::Log("Origin", "Type", "detail");
        // This warning is refused as well, which is why six errors are expected: two for each of
        // the three addresses.
        LogAt(Test.Loop.RealTime() + Seconds(2)); // a fresh short window for each
    }
    EXPECT_TRUE(Http.Requests.empty());
    EXPECT_EQ(Test.Console.Errors.size(), 6u);
    // Plain http is accepted for the loopback address, which the tests with a real server depend
    // on.
    ServerUrls::ApiTorilUrl = "http://127.0.0.1:8080";
    Remote::Log("Origin", "Type", "detail");
    EXPECT_EQ(Http.Requests.size(), 1u);
}

TEST_F(WarningLog, ElevenWarningsInOneSecondSendTenAndTheWindowOpensAgainAfterIt)
{
    // The warnings run from 0.2 s to 0.7 s, all inside one short window. Numbers 0 to 9 pass and
    // number 10 is dropped.
    for (int index = 0; index < 11; ++index)
        LogAt(Seconds(0.2) + index * Seconds(0.05), std::to_string(index));
    EXPECT_EQ(Http.Requests.size(), 10u);
    // The dropped warning leaves no trace, not even on the console.
    EXPECT_EQ(Test.Console.Lines.back(), "Origin Type 9");
    // 1.8 s after the window began, so a new one has opened.
    LogAt(Seconds(2.0), "again");
    ASSERT_EQ(Http.Requests.size(), 11u);
    EXPECT_EQ(Reports().back()["detail"], "again");
}

TEST_F(WarningLog, DroppedWarningsCountAgainstTheLongWindow)
{
    // A burst of 20 sends 10 but uses 20 of the 100 that five minutes allow.
    for (int index = 0; index < 20; ++index)
        LogAt(Seconds(0.5));
    EXPECT_EQ(Http.Requests.size(), 10u);
    // Eight more seconds of ten each bring the count to 100.
    for (int second = 2; second < 10; ++second) {
        // The groups fall at 3.0, 4.5 and so on up to 13.5 s, each in a fresh short window. All 80
        // warnings are sent: 10 + 80 = 90 requests, while the long count reaches 20 + 80 = 100.
        for (int index = 0; index < 10; ++index)
            LogAt(Seconds(second * 1.5));
    }
    EXPECT_EQ(Http.Requests.size(), 90u);
    // At 20 s and 200 s the short window has room, so it is the long one that refuses.
    LogAt(Seconds(20));
    LogAt(Seconds(200));
    EXPECT_EQ(Http.Requests.size(), 90u);
    // More than 300 s after the window began, at 0.5 s, a new one begins.
    LogAt(Seconds(300.6));
    EXPECT_EQ(Http.Requests.size(), 91u);
}

TEST(WarningRateLimit, CountsEveryAttemptInBothWindows)
{
    WarningRateLimit limit;
    // The integer division makes the groups: index 37 falls at 3 * 1.5 + 0.07 = 4.57 s, and index
    // 100 at 15 s.
    int passed = 0;
    // 101 warnings, ten every 1.5 s: the 101st is refused although its short window has room.
    for (int index = 0; index < 101; ++index)
        passed += limit.TryPass(Seconds(index / 10 * 1.5 + 0.01 * (index % 10))) ? 1 : 0;
    EXPECT_EQ(passed, 100);
    // Refused attempts do not push the window's end back; it is still measured from the first
    // attempt at 0.
    EXPECT_FALSE(limit.TryPass(Seconds(299.0)));
    EXPECT_FALSE(limit.TryPass(Seconds(300.0))); // not yet more than 300 s after the window began at 0
    EXPECT_TRUE(limit.TryPass(Seconds(300.01)));
}

namespace {

/// The diagnostic trail watching real holders, with the warnings captured.
struct TrailFixture : ::testing::Test {
    TestLoop Test;
    RemoteCapture Warnings;
    AppStateLogger Trail;
    MatchBloc Matches;
    GameTurnBloc Turns;

    // Emptying the trail is part of the call, so a second call returns only what was written in
    // between. The time stamp is cut at the first space: "13:04:05.6 GC: x" becomes "GC: x".
    std::vector<std::string> Lines()
    {
        auto text = Trail.Flush();
        std::vector<std::string> lines;
        for (size_t begin = 0, end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
            lines.push_back(text.substr(text.find(' ', begin) + 1, end - text.find(' ', begin) - 1));
        return lines;
    }
};

} // namespace

TEST_F(TrailFixture, WritesMatchTransitionsWithTheirStep)
{
    Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(Casual({.Uuid = "m1", .Step = 4})));
    Matches.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
    // The step is written for an active match. Without one the line ends in the space after the
    // state name, which the comparison includes.
    EXPECT_EQ(Lines(),
        (std::vector<std::string> {"BLOC: [MatchBloc] LoadNewMatch NoMatch ▷ ActiveMatch Step:4",
            "BLOC: [MatchBloc] ClearMatch ActiveMatch ▷ NoMatch "}));
    // The turn holder is empty here, and a match beside an empty turn holder is not a mismatch.
    EXPECT_TRUE(Warnings.Records.empty());
}

TEST_F(TrailFixture, WarnsWhenTheMatchAndTheTurnHolderDisagree)
{
    Turns.PushEvent(std::make_shared<GameTurnBloc::LoadTurnForNewMatch>(
        "m2", Option<GameTurnRef>(TurnOf("m2", {StateAt(3, "m2")}))));
    // The turn holder alone has an id, so there is nothing to disagree with yet.
    EXPECT_TRUE(Warnings.Records.empty());
    Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(Casual({.Uuid = "m1"})));
    ASSERT_EQ(Warnings.Records.size(), 1u);
    EXPECT_EQ(Warnings.Records[0].Origin, "AppStateLogger");
    EXPECT_EQ(Warnings.Records[0].Type, "Mismatch match uuids");
    // The first id is the loader's, None here because no loader is running; the second is the
    // match's, and the last two come from the turn holder.
    EXPECT_EQ(Warnings.Records[0].Detail, "None : m1 : m2 : m2");
    // The turn holder follows to m1: the ids agree again.
    Turns.PushEvent(std::make_shared<GameTurnBloc::ClearMatch>());
    Turns.PushEvent(std::make_shared<GameTurnBloc::LoadTurnForNewMatch>(
        "m1", Option<GameTurnRef>(TurnOf("m1", {StateAt(1, "m1")}))));
    // Still the one warning: neither the cleared turn holder nor the matching id added another.
    EXPECT_EQ(Warnings.Types(), std::vector<std::string> {"Mismatch match uuids"});
}

TEST_F(TrailFixture, ATurnTransitionThatKeepsBothIdsWritesNoLine)
{
    Turns.PushEvent(std::make_shared<GameTurnBloc::LoadTurnForNewMatch>(
        "m1", Option<GameTurnRef>(TurnOf("m1", {StateAt(3, "m1")}))));
    // This also empties the trail, so the last check sees only what the game event wrote.
    ASSERT_EQ(Lines().size(), 1u);
    Turns.PushEvent(std::make_shared<GameTurnBloc::AddGameEvent>(
        "m1", NotificationType::GoodGuyPlayedBone, StateAt(4, "m1")));
    // An event that was not taken would write no line either, and the test would pass for the
    // wrong reason.
    ASSERT_NE(Turns.CurrentStep(), 3) << "the event must have been taken for this test to mean anything";
    EXPECT_TRUE(Lines().empty());
}

TEST(AppStateLogger, DetachesFromTheBlocsWhenDisposed)
{
    TestLoop test;
    MatchBloc matches;
    AppStateLogger trail;
    // Disposed before the match is loaded, so a line in the trail would mean the subscription is
    // still alive.
    trail.Dispose();
    matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(Casual()));
    EXPECT_EQ(trail.Count(), 0u);
}

namespace {

/// The platform's warning endpoint on this machine's loopback address.
struct WarningServer {
    struct Received {
        std::string ContentType;
        std::string Body;
    };

    WarningServer()
    {
        _server.Post("/health/warning", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a thread of the server while the test reads the list from its
            // own, so both take the lock.
            std::lock_guard lock(_mutex);
            _received.push_back({request.get_header_value("Content-Type"), request.body});
            response.status = 204;
        });
        // Binding happens here and not on the new thread, so Port is known before the constructor
        // returns and before listening begins.
        Port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A server stopped before it listens would listen forever.
        while (!_server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~WarningServer()
    {
        // The order matters: join waits for the listening call to return, and stop is what makes
        // it return. A thread that is still joinable when destroyed ends the process.
        _server.stop();
        _thread.join();
    }
    std::vector<Received> ReceivedSoFar()
    {
        // Returns a copy made under the lock, so the caller can walk it while more posts arrive.
        std::lock_guard lock(_mutex);
        return _received;
    }

    int Port = 0;

private:
    httplib::Server _server;
    std::mutex _mutex;
    std::vector<Received> _received;
    std::thread _thread;
};

// The same wiring as WarningLog, but over a real connection. Server is declared before the client
// and logger, so it is still running when they are destroyed.
struct LoopbackWarningLog : ::testing::Test {
    TestLoop Test;
    WarningServer Server;
    CurlHttp Http {Test.Loop};
    ApiTorilRequest Api {Http};
    LocalUser User {std::make_shared<const Kavelo::User>("uuid-me", "me")};
    MatchBloc Matches;
    ClientInfo Client;
    AppStateLogger Trail;
    WarningRateLimit Limit;
    RemoteLogger Logger {Api, User, Matches, Client, Trail, Limit, Phone};

    // The body runs after the members are built, so the server already has its port.
    LoopbackWarningLog() { ServerUrls::ApiTorilUrl = "http://127.0.0.1:" + std::to_string(Server.Port); }
    ~LoopbackWarningLog() override { ServerUrls::Reset(); }

    /// Runs frames that do not move the clock until every post has been answered.
    void AwaitPosts()
    {
        // Gives up after 2000 rounds of at least 1 ms each, so a lost answer fails the test
        // instead of hanging it.
        for (int attempt = 0; attempt < 2000 && Logger.Pending() > 0; ++attempt) {
            // A frame of zero length handles answers without moving the clock. Otherwise the
            // waiting itself could open a new rate window.
            Test.RunFrames(1, Seconds(0));
            std::this_thread::sleep_for(1ms);
        }
        // A fatal assertion inside a helper returns from the helper only; the test that called it
        // goes on.
        ASSERT_EQ(Logger.Pending(), 0u);
    }
};

} // namespace

TEST_F(LoopbackWarningLog, ReportsArriveAsJsonWithTheirKeysInOrderWithinTheRateLimits)
{
    Trail.Log("GameReady: acknowledged");
    // All twelve are logged at the same clock time, so ten pass and numbers 10 and 11 are dropped.
    for (int index = 0; index < 12; ++index)
        Remote::Log("Origin", "Burst", std::to_string(index));
    AwaitPosts();
    auto received = Server.ReceivedSoFar();
    ASSERT_EQ(received.size(), 10u);

    // A set, because posts in flight together may arrive in any order.
    std::set<std::string> details;
    for (const auto& [contentType, body] : received) {
        EXPECT_EQ(contentType, "application/json");
        const auto report = ParseJson(body);
        std::vector<std::string> keys;
        for (const auto& [key, value] : report.items())
            keys.push_back(key);
        EXPECT_EQ(keys,
            (std::vector<std::string> {"platform", "hardware", "os_version", "product_key", "product_version",
                "product_build", "source", "udid", "player_uuid", "origin", "severity", "type", "detail",
                "match_uuid", "events", "stack"}));
        EXPECT_EQ(report["player_uuid"], "uuid-me");
        EXPECT_TRUE(report["product_build"].is_number_integer());
        details.insert(report["detail"].get<std::string>());
        // The first report empties the trail, so the other nine have no events, whichever arrives
        // first.
        if (report["detail"] == "0")
            EXPECT_NE(
                report["events"].get<std::string>().find("GameReady: acknowledged\n"), std::string::npos);
        else
            EXPECT_EQ(report["events"], "");
    }
    EXPECT_EQ(details, (std::set<std::string> {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_TRUE(Test.Console.Errors.empty());

    // The manual clock moves on past the short window: one more passes.
    Test.RunFor(1.5s);
    Remote::Log("Origin", "Later", "after the window");
    AwaitPosts();
    received = Server.ReceivedSoFar();
    ASSERT_EQ(received.size(), 11u);
    // The first ten were answered before this one was logged, so it must be the last in the list.
    EXPECT_EQ(ParseJson(received.back().Body)["detail"], "after the window");
}

TEST_F(LoopbackWarningLog, AServerThatIsNotThereIsAConsoleErrorAndNothingElse)
{
    // Relies on nothing listening on port 1 of this machine, so the connection fails.
    ServerUrls::ApiTorilUrl = "http://127.0.0.1:1";
    Remote::Log("Origin", "Type", "detail");
    AwaitPosts();
    ASSERT_EQ(Test.Console.Errors.size(), 1u);
    // The fixture's own server is running all the while, and the report must not reach it.
    EXPECT_TRUE(Server.ReceivedSoFar().empty());
}

namespace {

/// A repository whose fetches never answer: the loader stays in its loading state.
struct SilentRepository final : IMatchRepository {
    Observable<TopicMessageMultiplayerMatchRef> IncomingMatchData() override { return {}; }
    Observable<Emote> IncomingEmotes() override { return {}; }
    Observable<std::string> IncomingMatchHints() override { return {}; }
    Task<Option<TopicMessageMultiplayerMatchRef>> FetchMultiplayerMatch(std::string) override
    {
        return Fetches.GetTask();
    }
    Task<> ConfirmMatchLoaded(std::string) override { return Never.GetTask(); }
    void ResetBlitzTimer(std::string) override { }
    Task<> UpdateMatch(TopicMessageAIMatchRef) override { return Never.GetTask(); }
    Task<> UpdateMatch(TopicMessageMultiplayerMatchRef) override { return Never.GetTask(); }
    Task<> CompleteTurn(TopicMessageMultiplayerMatchRef) override { return Never.GetTask(); }
    Task<> CompleteMatch(TopicMessageAIMatchRef) override { return Never.GetTask(); }
    Task<> CompleteMatch(TopicMessageMultiplayerMatchRef) override { return Never.GetTask(); }
    Task<> AcknowledgeMatchEnd(std::string) override { return Never.GetTask(); }
    Task<> SendEmote(std::string, Emote) override { return Never.GetTask(); }

    // Neither source is completed, so a task taken from Fetches or Never stays pending. The
    // methods that return a plain Task share Never.
    CompletionSource<Option<TopicMessageMultiplayerMatchRef>> Fetches;
    CompletionSource<> Never;
};

} // namespace

TEST_F(TrailFixture, TheLoadersMatchIdTravelsInTheMismatchWarningUntilTheMatchIsLoaded)
{
    LocalUser user;
    MatchUpdater updater {Matches, Turns};
    SilentRepository repository;
    MatchLoaderBloc loader {user, Matches, updater, repository, Trail};
    loader.PushEvent(std::make_shared<MatchLoaderBloc::LoadMultiplayer>("m3"));
    // If the loader had left its loading state, the first warning would not carry m3.
    ASSERT_TRUE(std::dynamic_pointer_cast<const MatchLoaderBloc::Loading>(loader.CurrentState()));

    // The loader has m3 and the turn holder m2, yet no warning comes before a match is loaded: the
    // first one recorded already names m1.
    Turns.PushEvent(std::make_shared<GameTurnBloc::LoadTurnForNewMatch>(
        "m2", Option<GameTurnRef>(TurnOf("m2", {StateAt(3, "m2")}))));
    Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(Casual({.Uuid = "m1"})));
    // Pushed by hand, since the fetch does not answer. The loader then drops its id, and the
    // mismatch is reported again with None in first place.
    loader.PushEvent(std::make_shared<MatchLoaderBloc::LoadComplete>());
    // A lower bound, because only the first and the last warning matter here.
    ASSERT_GE(Warnings.Records.size(), 2u);
    EXPECT_EQ(Warnings.Records[0].Detail, "m3 : m1 : m2 : m2");
    EXPECT_EQ(Warnings.Records.back().Detail, "None : m1 : m2 : m2");
    const auto lines = Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "BLOC: [MatchLoaderBloc] LoadComplete Loading ▷ Loaded "),
        lines.end());
}
