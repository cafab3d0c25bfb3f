#include "kavelo.h"

#include <SDL.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
// SDL unloads the system's graphics drivers when it quits, and the leak checker cannot tell their
// allocations from ours, so it stays quiet for these tests; the module's own objects are leak-checked
// by the App tests, which build the same roots without SDL.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}
#endif
#include <vector>

namespace {

/// A host that keeps every text that the module sends it. Texts come on the thread that runs the
/// frames; the test reads them between frames.
struct RecordingHost {
    std::mutex Mutex;
    std::vector<std::string> Sent;
    kavelo_module* Module = nullptr;
    /// Answers each announcement of the module from inside the send, once the module is known.
    bool AcknowledgeFromSend = false;
    int AcknowledgedInSend = 0;

    static void Send(void* user, const char* json, size_t size)
    {
        auto* host = static_cast<RecordingHost*>(user);
        std::string text(json, size);
        {
            std::lock_guard lock(host->Mutex);
            host->Sent.push_back(text);
        }
        if (host->AcknowledgeFromSend && host->Module &&
            text.find("\"key\":\"GAME_READY\"") != std::string::npos) {
            const std::string ack = R"({"topic":"CLIENT.GAME_UI","key":"GAME_READY_ACK","replyid":""})";
            kavelo_receive(host->Module, ack.data(), ack.size());
            ++host->AcknowledgedInSend;
        }
    }

    /// How many texts so far hold the part.
    int Count(const std::string& part)
    {
        std::lock_guard lock(Mutex);
        int count = 0;
        for (const auto& text : Sent)
            count += text.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
};

/// A data directory of its own for each test.
struct DataDirectory {
    DataDirectory()
        : Path(std::filesystem::temp_directory_path() /
              ("kavelo-library-" +
                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
    {
        std::filesystem::create_directories(Path);
    }
    ~DataDirectory() { std::filesystem::remove_all(Path); }
    std::filesystem::path Path;
};

class Library : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a display SDL draws into memory.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    kavelo_module* Create(RecordingHost& host)
    {
        _dataDirectories.push_back(std::make_unique<DataDirectory>());
        const std::string directory = _dataDirectories.back()->Path.string();
        _paths.push_back(directory);
        kavelo_options options {_paths.back().c_str(), &RecordingHost::Send, &host, 0};
        host.Module = kavelo_create(&options);
        return host.Module;
    }

    /// Runs frames of about 1/60 s each until the condition holds or the time is up.
    template <typename Condition>
    static bool RunUntil(kavelo_module* module, Condition condition, std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (condition())
                return true;
            kavelo_frame(module);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return condition();
    }

private:
    std::vector<std::unique_ptr<DataDirectory>> _dataDirectories;
    std::vector<std::string> _paths;
};

TEST_F(Library, ASecondModuleIsRefusedWhileOneLivesAndAnotherMayFollowIt)
{
    RecordingHost firstHost;
    kavelo_module* first = Create(firstHost);
    ASSERT_NE(first, nullptr) << kavelo_last_error();
    EXPECT_EQ(kavelo_frame(first), 1);

    RecordingHost secondHost;
    EXPECT_EQ(Create(secondHost), nullptr);
    EXPECT_STREQ(kavelo_last_error(), "More than one AppLifetimeScope objects should not be instantiated");
    EXPECT_TRUE(secondHost.Sent.empty());
    // The first runs on.
    EXPECT_EQ(kavelo_frame(first), 1);
    kavelo_destroy(first);

    RecordingHost thirdHost;
    kavelo_module* third = Create(thirdHost);
    ASSERT_NE(third, nullptr) << kavelo_last_error();
    EXPECT_EQ(thirdHost.Count("\"key\":\"GAME_READY\""), 1) << "the new module announces itself";
    EXPECT_EQ(kavelo_frame(third), 1);
    kavelo_destroy(third);
}

TEST_F(Library, TextsFromAnyThreadAndFromInsideTheSendReachTheModuleInOrder)
{
    RecordingHost host;
    host.AcknowledgeFromSend = true;
    kavelo_module* module = Create(host);
    ASSERT_NE(module, nullptr) << kavelo_last_error();
    // The first announcement went out while the module was being built, before the host knew it.
    ASSERT_EQ(host.Count("\"key\":\"GAME_READY\""), 1);
    EXPECT_EQ(host.AcknowledgedInSend, 0);
    // The next one is answered from inside the send.
    ASSERT_TRUE(RunUntil(
        module, [&] { return host.AcknowledgedInSend == 1; }, std::chrono::seconds(3)));

    constexpr int Pings = 20;
    std::thread other([&] {
        for (int i = 0; i < Pings; ++i) {
            const std::string ping =
                R"({"topic":"CLIENT.GAME_UI","key":"PING","requestid":"p)" + std::to_string(i) + "\"}";
            kavelo_receive(module, ping.data(), ping.size());
        }
    });
    other.join();
    ASSERT_TRUE(RunUntil(
        module, [&] { return host.Count("\"key\":\"ACK\"") == Pings; }, std::chrono::seconds(3)));

    // Every heartbeat answered once, in the order of arrival; no announcement after the answer.
    std::vector<std::string> replies;
    {
        std::lock_guard lock(host.Mutex);
        for (const auto& text : host.Sent)
            if (text.find("\"key\":\"ACK\"") != std::string::npos)
                replies.push_back(text.substr(text.find("\"replyid\":")));
    }
    ASSERT_EQ(replies.size(), size_t(Pings));
    for (int i = 0; i < Pings; ++i)
        EXPECT_EQ(replies[i].rfind("\"replyid\":\"p" + std::to_string(i) + "\"", 0), 0u) << replies[i];
    RunUntil(
        module, [] { return false; }, std::chrono::milliseconds(1200));
    EXPECT_EQ(host.Count("\"key\":\"GAME_READY\""), 2);
    kavelo_destroy(module);
}

TEST_F(Library, AFrameAfterTheWindowClosedAnswersZero)
{
    RecordingHost host;
    kavelo_module* module = Create(host);
    ASSERT_NE(module, nullptr) << kavelo_last_error();
    EXPECT_EQ(kavelo_frame(module), 1);
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    EXPECT_EQ(kavelo_frame(module), 0);
    EXPECT_EQ(kavelo_frame(module), 0) << "the window stays closed";
    kavelo_destroy(module);
}

TEST_F(Library, AFailureInsideComesBackAsNullAndItsMessage)
{
    // A data directory that is a file cannot hold the preferences.
    DataDirectory directory;
    const auto file = directory.Path / "not-a-directory";
    std::ofstream(file) << "x";
    RecordingHost host;
    const std::string path = file.string();
    kavelo_options options {path.c_str(), &RecordingHost::Send, &host, 0};
    EXPECT_EQ(kavelo_create(&options), nullptr);
    EXPECT_STRNE(kavelo_last_error(), "");

    // Nothing is left behind: a module can be made next.
    RecordingHost next;
    kavelo_module* module = Create(next);
    ASSERT_NE(module, nullptr) << kavelo_last_error();
    kavelo_destroy(module);
    kavelo_destroy(nullptr);
    EXPECT_EQ(kavelo_frame(nullptr), 0);
}

} // namespace
