/*
 * Runs the avatar service with the real CurlHttp client against a small HTTP server in the same
 * process. SetUp starts the server on its own thread and points ServerUrls at it; TearDown stops
 * it and restores the address. Fetch drives the game loop frame by frame while the request is
 * pending, so the tests can check both the picture shown and that frames kept running.
 */
#include "Messaging/LocalUser.h"
#include "Models/CasualMatch.h"
#include "Platform/Net/CurlHttp.h"
#include "Runtime/Http.h"
#include "Services/Avatars/AvatarRepository.h"
#include "Services/Avatars/AvatarService.h"
#include "Services/Settings/GameSettings.h"
#include "Services/Settings/SoloGameSettings.h"
#include "Support/Fakes.h"
#include "Support/MemoryImages.h"
#include "Tools/Constants/ServerUrls.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace Kavelo {
namespace {

using namespace std::chrono_literals;
using Testing::MemoryImageAssets;
using Testing::MemoryImageDecoder;
using Testing::MemoryPreferences;
using Testing::RemoteCapture;
using Testing::TestLoop;

/// A content server on a loopback port of its own, and the avatar service of a scene that asks it.
class AvatarHttpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto png = MemoryImageDecoder::MakePng(64, 64, 0x1e88c7ff);
        // The handler runs later on a server thread, after SetUp has returned, so it holds its own
        // copy of the picture.
        _server.Get("/avatars/pictured", [png](const httplib::Request&, httplib::Response& response) {
            response.set_content(reinterpret_cast<const char*>(png.data()), png.size(), "image/png");
        });
        _server.Get("/avatars/faceless",
            [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
        _server.Get("/avatars/corrupt", [](const httplib::Request&, httplib::Response& response) {
            // The body starts with the PNG signature and is served as a PNG, but what follows is
            // no image.
            response.set_content("\x89PNG\r\n\x1a\n this is not a picture", "image/png");
        });
        // Keeps the request open until TearDown sets the flag, so the client sees a connection
        // that is accepted but not answered.
        _server.Get("/avatars/silent", [this](const httplib::Request&, httplib::Response&) {
            while (!_released)
                std::this_thread::sleep_for(5ms);
        });
        // Closes a connection after one request, so an idle kept-alive connection does not delay
        // the shutdown.
        _server.set_keep_alive_max_count(1);
        // Binding before the thread starts makes the port number known here, and the system picks
        // a free one.
        _port = _server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _serverThread = std::thread([this] { _server.listen_after_bind(); });
        // Stopping or asking a server that is not yet listening would be a race, so SetUp waits
        // for it.
        while (!_server.is_running())
            std::this_thread::sleep_for(1ms);
        ServerUrls::CdnUrl = "http://127.0.0.1:" + std::to_string(_port) + "/avatars";
    }

    void TearDown() override
    {
        // The flag must be set before the join. The silent handler loops until then, and the
        // server thread waits for its handlers before it ends.
        _released = true;
        _server.stop();
        if (_serverThread.joinable())
            _serverThread.join();
        ServerUrls::Reset();
    }

    /// Runs frames of 1/60 s until the task ends, as a running game would, counting them.
    SpriteRef Fetch(const std::string& opponentUuid)
    {
        auto local = std::make_shared<const Player>(
            std::make_shared<const Kavelo::User>("me", "Me"), PlayerInMatchStatus::InProgress, "", 0, 1);
        auto opponent =
            std::make_shared<const Player>(std::make_shared<const Kavelo::User>(opponentUuid, "Them"),
                PlayerInMatchStatus::InProgress, "", 0, 1);
        MatchRef match = std::make_shared<const CasualMatch>("match", Option<UtcTime>(), Option<UtcTime>(), 0,
            MatchVariant::Fives, MatchWinScoreLevel::Low, OpponentType::Random, MultiplayerMatchStatus::Open,
            false, 0, "", Option<std::vector<Emote>>(), local, Option<PlayerRef>(opponent),
            MultiplayerMatch::WhoseTurn::LocalPlayer);
        auto task = Service.FetchOpponentSprite(match);
        Frames = 0;
        // A limit in real time, so a task that does not finish fails the test instead of hanging
        // it.
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            Loop.RunFrames(1);
            ++Frames;
            // Gives the network and the server thread time to work. A frame advances game time by
            // 1/60 second but takes far less real time, so nine game seconds pass quickly.
            std::this_thread::sleep_for(1ms);
        }
        if (!task.IsCompleted()) {
            // ASSERT macros need a function that returns void, so the failure is recorded by hand
            // before returning null.
            ADD_FAILURE() << "no avatar for " << opponentUuid;
            return nullptr;
        }
        return task.Result();
    }

    TestLoop Loop;
    RemoteCapture Remote;
    MemoryPreferences Preferences;
    MemoryImageDecoder Decoder;
    MemoryImageAssets Assets;
    SoloGameSettings SoloSettings {Preferences};
    GameSettings Settings {SoloSettings};
    LocalUser User {std::make_shared<const Kavelo::User>("me", "Me")};
    AvatarReferences References = AvatarReferences::Default();
    int Frames = 0;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _serverThread;
    // Atomic because the test thread writes it while a server thread reads it.
    std::atomic<bool> _released = false;

protected:
    // Declared after the loop and the ports it works with, so the client, repository and service
    // are destroyed before those.
    CurlHttp Http {Loop.Loop};
    AvatarRepository Repository {Settings, Http, Preferences, Decoder, Assets};
    AvatarService Service {Repository, References, User};
};

TEST_F(AvatarHttpTest, ShowsWhatTheServerAnswersWhileTheGameRuns)
{
    const struct {
        const char* Uuid;
        bool Pictured;
        bool Warned;
    } cases[] = {
        {"pictured", true, false},
        {"faceless", false, false},
        {"unknown", false, true},
        {"corrupt", false, true},
    };
    for (const auto& [uuid, pictured, warned] : cases) {
        Remote.Records.clear();
        const auto sprite = Fetch(uuid);
        // At least one frame ran before the answer, so the fetch did not block the game. No
        // handler exists for "unknown", which the server answers with an error that is reported; a
        // 204 is not.
        EXPECT_GT(Frames, 0) << uuid;
        EXPECT_EQ(sprite != References.Placeholder, pictured) << uuid;
        EXPECT_EQ(!Remote.Records.empty(), warned) << uuid;
        if (pictured) {
            // The third byte of 0x1e88c7ff is the blue channel.
            EXPECT_EQ(Assets.Images.at(sprite->Asset).Rgba[2], 0xc7);
        }
    }
}

TEST_F(AvatarHttpTest, AServerThatNeverAnswersGivesThePlaceholderAfterNineSeconds)
{
    const auto started = Loop.Loop.GameTime();
    EXPECT_EQ(Fetch("silent"), References.Placeholder);
    // Every frame of the nine seconds ran while the request was pending.
    EXPECT_GE(Frames, 539);
    EXPECT_NEAR((Loop.Loop.GameTime() - started).count(), 9.0, 0.05);
    ASSERT_EQ(Remote.Types(), std::vector<std::string> {"Error fetching avatar"});
    EXPECT_EQ(Remote.Records[0].Detail, "<TimeoutException> The operation has timed out. ()");
}

} // namespace
} // namespace Kavelo
