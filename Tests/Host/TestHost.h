#pragma once

#include "Driver/DriverProcess.h"
#include "Driver/PointerPlayer.h"
#include "Host/MatchServer.h"
#include "Runtime/JsonFull.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kavelo::Hosting {

/// Where and how the host's two modules run.
struct HostLaunch {
    /// Each module gets a directory of its own below it ("ann", "bob").
    std::filesystem::path DataDirectory {};
    uint64_t Seed = 1;
    std::string Size = "428x926";
};

/// A rule the host applies to the requests of a module: answer them with a failure status, or hold
/// the answer back until it is released. Requests are matched by topic and key ("*" for any key).
struct RequestRule {
    std::string Topic = "CLIENT.MATCH";
    std::string Key = "*";
    /// The seat whose requests the rule takes; -1 for both.
    int Seat = -1;
    /// The status to answer with; 0 holds the answer instead.
    int Code = 0;
    /// How many requests the rule takes before it lapses; -1 for all of them.
    int Count = 1;
};

/// What the host does with one message on its way to a module.
enum class Carry {
    Deliver,
    /// Lost on the way.
    Drop,
    /// Delivered, and at once once more.
    Twice,
    /// Delivered after the frames.
    Delay,
    /// Held back until the next message for the module has gone first (or the frames have passed).
    Swap,
};

struct CarryChoice {
    Carry How = Carry::Deliver;
    int Frames = 0;
};

/// The application that embeds the module, twice over: two multiplayer drivers, seat 0 "ann" and seat
/// 1 "bob", with one game server between them. The host answers each module as a real host would:
/// "GAME_READY_ACK" to "GAME_READY", exactly one reply (same topic, "replyid" = the request's
/// "requestid") to every request, the server's answers and pushes relayed back, and the host's own
/// prompts acted on ("PROMPT_RESIGN" resigns the match on the server).
///
/// Both drivers run on one clock. Every answer of either driver, whoever asked for it, goes through
/// the host: what the module sent is recorded and relayed, the other driver is stepped to the same
/// frame count, the server's clock is set to that time, and the replies and pushes are delivered
/// (with {"do":"host"}) before the next frame. So a test acts on one side through its PointerPlayer
/// (or its DriverProcess) and the other side's clock keeps pace by itself.
class TestHost {
public:
    static constexpr std::array<std::string_view, 2> Uuids = {
        "a0a0a0a0-0000-4000-8000-0000000000a1", "b0b0b0b0-0000-4000-8000-0000000000b2"};
    static constexpr std::array<std::string_view, 2> Usernames = {"ann", "bob"};

    /// Starts both drivers and acknowledges their announcements; no match is loaded yet.
    explicit TestHost(const HostLaunch& launch);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    MatchServer Server;

    Driving::DriverProcess& Driver(int seat);
    Driving::PointerPlayer& Player(int seat);
    /// The seat's player as the server knows it.
    static Seat SeatOf(int seat);
    /// The seat of a player uuid; -1 for a stranger.
    static int SeatOfUuid(std::string_view uuid);

    /// Creates the match on the server with ann in seat 0 and bob in seat 1 (the setup's seats are
    /// filled in), and loads it into both modules; its uuid. Returns once both modules have answered
    /// their load ("GAME_LOAD_RESULT"), whatever the answer; LoadResult tells it.
    std::string StartMatch(MatchSetup setup, int maxFrames = 60 * 20);
    /// Sends "LOAD_MULTIPLAYER_GAME" for the match to one module; the request id.
    std::string Load(int seat, const std::string& matchUuid);
    /// The response code of the seat's last "GAME_LOAD_RESULT", or nothing before one came.
    std::optional<int> LoadResult(int seat) const;

    /// Sends a command on "CLIENT.GAME_UI" with the seat's session fields ("pid", "username") and a
    /// fresh request id, which is returned.
    std::string Command(int seat, const std::string& key, const std::string& matchUuid = "",
        const Json& data = Json::object());
    /// "FOCUS_GAME" and "UNFOCUS_GAME": while unfocused, the module's game time stands still.
    void Focus(int seat);
    void Unfocus(int seat);
    /// Delivers any message, as it stands, to one module.
    void Push(int seat, const Json& message);

    /// Runs both drivers for the frames, a quarter of a second at a time, so that the host's answers
    /// come as promptly as a real host's. (A driver stepped directly for many frames gets its answers
    /// only afterwards; a reply later than 9 seconds counts as lost.)
    void Step(int frames);
    /// Steps both drivers a few frames at a time until the condition holds; whether it came to hold
    /// within the frames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 60 * 20);
    /// The frames both drivers have run.
    int64_t Frames() const;
    /// The host's time: the drivers' start time plus their frames.
    UtcTime Now() const;

    // Faults a test can ask for.

    /// While set, the server's "DATA" pushes are dropped: only polling and refetches bring turns.
    bool DropDataPushes = false;
    /// While set, a "PROMPT_RESIGN" is confirmed at once as the player's choice; otherwise it is only
    /// recorded.
    bool ConfirmResign = true;
    /// Asked for each message from the server or the host on its way to a module (not the late
    /// ones a delay or a swap held back): what becomes of it. Unset, everything is delivered.
    std::function<CarryChoice(int seat, const Json& message)> OnCarry;
    /// Delivers at once what a delay or a swap holds back; how many messages that was.
    int DeliverLate();
    /// Messages a delay or a swap holds back now.
    int Late() const;
    /// Adds a rule for the coming requests.
    void AddRule(const RequestRule& rule);
    /// Drops every rule; held requests stay held.
    void ClearRules() { _rules.clear(); }
    /// Kills the seat's driver as a crash would (SIGKILL) and starts it again on the same data
    /// directory and the host's clock; it announces itself and is acknowledged, with nothing loaded.
    /// The warnings and errors of the killed program stay with the new one's.
    void Restart(int seat);
    /// Answers the held requests of the topic and key ("*" for all) now, as the server would have;
    /// how many were released.
    int ReleaseHeld(const std::string& topic = "*", const std::string& key = "*");
    /// The requests held back now.
    std::vector<Json> Held() const;

    // What happened.

    /// Everything the seat's module sent, in order.
    const std::vector<Json>& Sent(int seat) const;
    /// What the seat's module sent on the topic with the key ("*" for any key).
    std::vector<Json> Sent(int seat, const std::string& topic, const std::string& key) const;
    /// What the host delivered to the seat's module, in order.
    std::vector<Json> Delivered(int seat, const std::string& topic = "*", const std::string& key = "*") const;
    /// Requests that neither the server nor the host knows; each got a plain success reply.
    std::vector<Json> UnknownRequests;
    /// Requests answered with a failure status by a rule.
    std::vector<Json> Failed;

private:
    struct Side;

    void OnAnswer(int seat, const Json& answer);
    void Handle(int seat, const Json& message);
    void Answer(int seat, const Json& request);
    void Route(std::vector<Delivery> deliveries);
    void Deliver(int seat, const Json& message);
    void Flush();
    void CatchUp();
    const RequestRule* Match(int seat, const Json& request);
    Json ReplyTo(const Json& request, int code, Json data = Json::object()) const;

    void Convey(int seat, Json message);
    void Send(int seat, const Json& message);

    HostLaunch _launch;
    std::array<std::unique_ptr<Side>, 2> _sides;
    std::vector<RequestRule> _rules;
    std::vector<std::pair<int, Json>> _held;
    int _requests = 0;
    int _depth = 0;
    UtcTime _start;
};

} // namespace Kavelo::Hosting
