/*
 * Runs the curl client against a real HTTP server inside the test process. The fixture registers
 * the pages, binds a free loopback port and serves from a second thread, while the test thread
 * starts requests and runs loop frames until their tasks complete. Handlers run on the server's
 * threads, so what they share with a test is atomic or guarded by the mutex. Teardown has to
 * release the waiting handlers before it stops the server and joins its thread.
 */
#include "Platform/Net/CurlHttp.h"
#include "Support/Fakes.h"

#include <atomic>
#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace Kavelo {
namespace {

using namespace std::chrono_literals;
using Testing::TestLoop;

/// A loopback server on a port of its own, with the game's HTTP client on a test loop that runs
/// frames in real time.
class CurlHttpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("Hello, table", "text/plain");
            response.set_header("ETag", "\"abc\"");
        });
        _server.Get(
            "/empty", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
        _server.Get("/moved",
            [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/hello"); });
        _server.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname");
        });
        // The port is read when a request arrives, because it is not yet bound while the pages are
        // registered. The redirect points at a port that does listen, so a failure comes from the
        // scheme and not from a refused connection.
        _server.Get("/to-ftp", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("ftp://127.0.0.1:" + std::to_string(_port) + "/");
        });
        _server.Post("/health/warning", [this](const httplib::Request& request, httplib::Response& response) {
            // Runs on a server thread; the test takes the same lock before it reads the two
            // strings.
            std::lock_guard lock(_mutex);
            _postedBody = request.body;
            _postedType = request.get_header_value("Content-Type");
            response.status = 200;
        });
        _server.Get("/silent", [this](const httplib::Request&, httplib::Response&) {
            // Answers only when the test ends.
            while (!_released)
                std::this_thread::sleep_for(5ms);
        });
        _server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(5000, 'x'), "application/octet-stream");
        });
        _server.Get("/stream", [this](const httplib::Request&, httplib::Response& response) {
            // A body without a length that goes on until the client hangs up.
            response.set_chunked_content_provider(
                "application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                    // Lets the endless body stop at teardown, even if the client is still
                    // connected.
                    if (_released)
                        return false;
                    // About 1000 bytes every 10 ms: slow enough to stay open for a whole test, yet
                    // a limit of 3500 is passed with the fourth chunk.
                    std::this_thread::sleep_for(10ms);
                    std::string chunk(1000, 'y');
                    // A failed write is how the server learns that the client closed the
                    // connection.
                    if (!sink.write(chunk.data(), chunk.size())) {
                        _clientHungUp = true;
                        return false;
                    }
                    return true;
                });
        });
        // One request a connection, so that no idle connection keeps the server from stopping.
        _server.set_keep_alive_max_count(1);
        // Binding here, before the thread starts, means the port is known by the time a test
        // builds an address.
        _port = _server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _serverThread = std::thread([this] { _server.listen_after_bind(); });
        // A server stopped before it listens would listen forever.
        while (!_server.is_running())
            std::this_thread::sleep_for(1ms);
    }

    void TearDown() override
    {
        // Must come before the stop: the handlers of /silent and /stream loop until they see this
        // flag, and the server's thread cannot finish while a handler is running.
        _released = true;
        _server.stop();
        // After the join no handler can touch the fixture's fields, which are about to be
        // destroyed.
        _serverThread.join();
    }

    std::string Url(std::string_view path) const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }

    /// One frame of the loop, and a short real pause, as a game at a high frame rate would have.
    void Frame()
    {
        // Times the loop's work alone. The pause below is left out, so a long frame means that
        // something blocked inside it.
        auto start = std::chrono::steady_clock::now();
        Test.RunFrames(1);
        _longestFrame = std::max(_longestFrame, std::chrono::steady_clock::now() - start);
        ++Frames;
        std::this_thread::sleep_for(1ms);
    }

    // Runs frames until the task completes or the real-time limit passes. On a timeout it records
    // a failure and returns an empty response, since the task has no result to read. The task
    // stays with the caller, who can still drop it.
    HttpResponse Complete(Task<HttpResponse>& task, std::chrono::milliseconds limit = 5000ms)
    {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end)
            Frame();
        if (!task.IsCompleted()) {
            ADD_FAILURE() << "no response within " << limit.count() << " ms";
            return {};
        }
        return task.Result();
    }

    HttpResponse Get(std::string_view path) { return Send(HttpRequest::Get(Url(path))); }
    HttpResponse Send(HttpRequest request)
    {
        // The task needs a name here: it has to outlive the frames that complete it, because
        // dropping it would cancel the request.
        auto task = Http.Send(std::move(request));
        return Complete(task);
    }

    // Declared before the client, which is built on its loop and so is also destroyed before it.
    TestLoop Test;
    CurlHttp Http {Test.Loop};
    int Frames = 0;
    std::chrono::steady_clock::duration _longestFrame {};
    // Guards the posted body and type, the two fields that are not atomic but are written by a
    // handler.
    std::mutex _mutex;
    std::string _postedBody;
    std::string _postedType;
    std::atomic<bool> _released = false;
    std::atomic<bool> _clientHungUp = false;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _serverThread;
};

TEST_F(CurlHttpTest, AnswersWithStatusHeadersAndBody)
{
    auto hello = Get("/hello");
    EXPECT_TRUE(hello.IsSuccess()) << hello.ErrorText();
    EXPECT_EQ(hello.Status, 200);
    EXPECT_EQ(hello.Reason, "OK");
    EXPECT_EQ(hello.Body, "Hello, table");
    // The server sent "ETag"; header names are found whatever their case.
    EXPECT_EQ(hello.Header("etag"), "\"abc\"");
    EXPECT_EQ(hello.Header("content-type"), "text/plain");

    auto empty = Get("/empty");
    EXPECT_TRUE(empty.IsSuccess());
    EXPECT_EQ(empty.Status, 204);
    EXPECT_EQ(empty.Body, "");

    // A missing page is a response, not a network failure.
    auto missing = Get("/nowhere");
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_FALSE(missing.IsNetworkError());
    EXPECT_EQ(missing.Status, 404);
    EXPECT_EQ(missing.ErrorText(), "HTTP 404 Not Found");
}

TEST_F(CurlHttpTest, FollowsRedirectsToTheWebOnly)
{
    auto moved = Get("/moved");
    EXPECT_EQ(moved.Status, 200);
    EXPECT_EQ(moved.Body, "Hello, table");
    EXPECT_EQ(moved.Header("location"), ""); // only the last response's headers are kept

    // The first answer is ordinary HTTP; what must be refused is the scheme of the address it
    // points to.
    for (const char* path : {"/to-file", "/to-ftp"}) {
        auto refused = Get(path);
        EXPECT_THAT(refused.Error, testing::HasSubstr("not supported")) << path;
        EXPECT_EQ(refused.Body, "") << path;
    }
}

TEST_F(CurlHttpTest, PostsAJsonBody)
{
    auto response = Send(HttpRequest::PostJson(Url("/health/warning"), R"({"type":"Timeout","severity":2})"));
    EXPECT_EQ(response.Status, 200);
    std::lock_guard lock(_mutex);
    EXPECT_EQ(_postedBody, R"({"type":"Timeout","severity":2})");
    EXPECT_EQ(_postedType, "application/json");
}

TEST_F(CurlHttpTest, ASilentServerTimesOutWhileFramesRunOn)
{
    auto request = HttpRequest::Get(Url("/silent"));
    request.Timeout = Seconds(0.3);
    auto started = std::chrono::steady_clock::now();
    auto task = Http.Send(std::move(request));
    auto response = Complete(task);
    auto took = std::chrono::steady_clock::now() - started;

    EXPECT_TRUE(response.IsNetworkError());
    EXPECT_EQ(response.Status, 0);
    // The timeout is 300 ms. The lower bound leaves some room for timer precision, the upper one
    // for a busy machine.
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 2000ms);
    // The wait went on across frames, none of which waited for the network.
    EXPECT_GT(Frames, 50);
    // A frame that waited for the network would have taken about as long as the 300 ms timeout.
    EXPECT_LT(_longestFrame, 50ms);
}

TEST_F(CurlHttpTest, DroppingTheTaskClosesTheConnection)
{
    auto task = Http.Send(HttpRequest::Get(Url("/stream")));
    // Gives the request time to connect and start receiving. The stream has no end of its own, so
    // the task must still be open afterwards.
    for (int i = 0; i < 20; ++i)
        Frame();
    ASSERT_FALSE(task.IsCompleted());
    EXPECT_EQ(Http.Pending(), 1u);

    task = {};
    // The request is gone at once, without another frame. The server finds out later, at a write
    // that fails, hence the wait of up to 3 seconds below.
    EXPECT_EQ(Http.Pending(), 0u);
    auto end = std::chrono::steady_clock::now() + 3s;
    while (!_clientHungUp && std::chrono::steady_clock::now() < end)
        Frame();
    EXPECT_TRUE(_clientHungUp);
}

TEST_F(CurlHttpTest, RefusesABodyAboveTheLimit)
{
    // The limit itself is allowed: 5000 bytes pass a limit of 5000 and fail one of 4999.
    const struct {
        const char* Path;
        size_t Limit;
        bool Fails;
    } cases[] = {
        {"/big", 5000, false}, {"/big", 4999, true}, // announced by its length
        {"/stream", 3500, true}, // found out while it arrives
    };
    for (const auto& [path, limit, fails] : cases) {
        auto request = HttpRequest::Get(Url(path));
        request.MaxBodyBytes = limit;
        auto response = Send(std::move(request));
        EXPECT_EQ(response.IsNetworkError(), fails) << path << " " << limit;
        if (fails) {
            // The error is the same whether the length was announced or counted on arrival, and
            // the part already received is not handed out.
            EXPECT_EQ(response.Error, "The response is larger than " + std::to_string(limit) + " bytes");
            EXPECT_EQ(response.Body, "");
        }
    }
}

TEST_F(CurlHttpTest, RefusedAddressesFailAtOnce)
{
    const char* urls[] = {
        "https://api.kavelo.invalid/health/warning",
        "https://CDN.Kavelo.Invalid./domino/123", // a host name is not case-sensitive, and may end in a dot
        "file:///etc/hostname",
        "ftp://127.0.0.1/file",
        "not an address",
    };
    for (const char* url : urls) {
        auto task = Http.Send(HttpRequest::Get(url));
        // No frame has run since the call, so the refusal is already in the task when it is
        // returned.
        ASSERT_TRUE(task.IsCompleted()) << url;
        auto response = task.Result();
        EXPECT_TRUE(response.IsNetworkError()) << url;
        EXPECT_EQ(Http.Pending(), 0u);
    }
}

} // namespace
} // namespace Kavelo
