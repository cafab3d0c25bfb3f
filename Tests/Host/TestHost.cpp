/*
 * Runs two driver processes side by side against one match server in the same program and carries
 * JSON messages between them. Asking a driver for anything brings an answer into OnAnswer, whose
 * turn reads what the modules sent, levels both sides to one frame, advances the server and
 * empties the outboxes. Time is counted in frames, 60 to the second, from the server's time at
 * construction. While a turn is running, _depth makes nested answers return at once, so the outer
 * loop settles whatever they bring. Request rules can hold or fail what the modules send, and
 * OnCarry can drop, repeat or put off what goes to them.
 */
#include "Host/TestHost.h"

#include "Runtime/JsonText.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <stdexcept>

namespace Kavelo::Hosting {

using Driving::DriverLaunch;
using Driving::DriverProcess;
using Driving::PointerPlayer;

namespace {

/// Frames run at a time while waiting for something.
constexpr int WaitFrames = 5;
/// The most frames run before the host looks at what the modules sent.
constexpr int StepFrames = 15;

// A "*" matches anything. A message without the field counts as having an empty one, so it does
// match an empty topic or key.
bool Matches(const Json& message, const std::string& topic, const std::string& key)
{
    return (topic == "*" || message.value("topic", "") == topic) &&
        (key == "*" || message.value("key", "") == key);
}

// A missing field and one that isn't a string both give an empty string, so callers such as Handle
// need no type check first.
std::string Text(const Json& message, const char* key)
{
    const auto found = message.find(key);
    return found != message.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Each seat gets its own directory and seed: with seed 40, seat 0 runs on 40 and seat 1 on 41. The
// time stays empty at first launch and is filled in by Restart.
DriverLaunch LaunchOf(const HostLaunch& launch, int seat, std::string utc = {})
{
    return {.DataDirectory = launch.DataDirectory / std::string(TestHost::Usernames[size_t(seat)]),
        .Seed = launch.Seed + uint64_t(seat),
        .Size = launch.Size,
        .Edition = "multiplayer",
        .Utc = std::move(utc)};
}

} // namespace

// Everything the host keeps for one seat. Sent, Delivered and the player outlive a Restart, while
// the process, the outbox, the late messages and the load result do not.
struct TestHost::Side {
    Side(const HostLaunch& launch, int seat)
        : Driver(std::make_unique<DriverProcess>(LaunchOf(launch, seat))), Player(*Driver)
    {
    }

    // Must stay declared ahead of Player, which is built from *Driver; members are initialised in
    // declaration order.
    std::unique_ptr<DriverProcess> Driver;
    PointerPlayer Player;
    std::vector<Json> Sent;
    // Filled by Deliver, so a dropped message is absent and one carried twice appears twice.
    std::vector<Json> Delivered;
    /// Messages for the module, delivered before its next frame.
    std::vector<Json> Outbox;
    /// Messages held back, with the frame from which they go; a swapped one also goes as soon as
    /// the next message has.
    struct Held {
        // An absolute frame number, compared with Frames() in each round of a turn.
        int64_t Due = 0;
        bool Swapped = false;
        Json Message;
    };
    std::vector<Held> Later;
    // Empty until the module reports a load. A report without a response code is stored as -1, so
    // it still counts as an answer.
    std::optional<int> LoadResult;
};

// _start is the server's time at frame 0, to which Now() adds the frames run. Both sides must
// exist before the first Step, because a turn touches both whichever seat answered.
TestHost::TestHost(const HostLaunch& launch) : _launch(launch), _start(Server.Now())
{
    for (int seat = 0; seat < 2; ++seat) {
        _sides[size_t(seat)] = std::make_unique<Side>(launch, seat);
        PointerPlayer& player = _sides[size_t(seat)]->Player;
        player.CheckSavedGame = false;
        player.GameOverLabels = {"Rematch", "Play Again"};
        // Three minutes at 60 frames a second, or 10800 frames.
        player.StuckAfterFrames = 3 * 60 * 60;
        _sides[size_t(seat)]->Driver->OnAnswer = [this, seat](const Json& answer) { OnAnswer(seat, answer); };
    }
    // The first frames lay the screens out and announce the modules, which the host acknowledges.
    Step(WaitFrames);
}

TestHost::~TestHost()
{
    // The callbacks capture this, so they are removed before the members go; an answer during
    // shutdown then can't reach a host that is partly destroyed.
    for (auto& side : _sides)
        side->Driver->OnAnswer = nullptr;
}

DriverProcess& TestHost::Driver(int seat)
{
    return *_sides.at(size_t(seat))->Driver;
}

// Replaces one seat's process while the match goes on. At frame 130 the host first runs 50 more
// frames, so the new process starts at frame 180, three seconds after _start.
void TestHost::Restart(int seat)
{
    // The new program's clock starts on a whole second of the host's time, where the other's is.
    if (const int64_t past = Frames() % 60; past != 0)
        Step(int(60 - past));
    CatchUp();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(Now());
    Side& side = *_sides.at(size_t(seat));
    std::unique_ptr<DriverProcess> old = std::move(side.Driver);
    // Removed before the kill so that nothing the old process still does can start a turn.
    old->OnAnswer = nullptr;
    old->Kill();
    side.Driver = std::make_unique<DriverProcess>(LaunchOf(_launch, seat, fmt::format("{:%FT%TZ}", seconds)));
    // The frame count carries on. With a count of zero, CatchUp would make the new process run
    // through every frame since the start.
    side.Driver->Frames = old->Frames;
    side.Driver->Warnings = std::move(old->Warnings);
    side.Driver->Errors = std::move(old->Errors);
    // What the killed program had sent but the host had not read yet is lost with it, as are the
    // messages on their way to it.
    side.Outbox.clear();
    side.Later.clear();
    // Without this, a wait for the next load would end at once on the old process's result.
    side.LoadResult.reset();
    // The player still refers to the old driver, which is destroyed when this function returns.
    side.Player.Use(*side.Driver);
    side.Driver->OnAnswer = [this, seat](const Json& answer) { OnAnswer(seat, answer); };
    // Its first frame announces it; the host acknowledges.
    Step(WaitFrames);
}

PointerPlayer& TestHost::Player(int seat)
{
    return _sides.at(size_t(seat))->Player;
}

Seat TestHost::SeatOf(int seat)
{
    return Seat {std::string(Uuids.at(size_t(seat))), std::string(Usernames.at(size_t(seat)))};
}

// Gives -1 for a player who holds neither seat; Route skips deliveries to such players.
int TestHost::SeatOfUuid(std::string_view uuid)
{
    for (int seat = 0; seat < 2; ++seat)
        if (Uuids[size_t(seat)] == uuid)
            return seat;
    return -1;
}

// Replaces any seats in the setup with the host's two. The uuid comes back even if loading failed
// or maxFrames ran out, so callers that care must look at LoadResult.
std::string TestHost::StartMatch(MatchSetup setup, int maxFrames)
{
    setup.Seats = {SeatOf(0), SeatOf(1)};
    const std::string uuid = Server.CreateMatch(setup);
    // Cleared before the loads are sent, since sending runs a turn and may already bring the new
    // results.
    for (auto& side : _sides)
        side->LoadResult.reset();
    Load(0, uuid);
    Load(1, uuid);
    // This tests that a result is present, not its value, so a code of 0 ends the wait as well.
    RunUntil([&] { return LoadResult(0) && LoadResult(1); }, maxFrames);
    return uuid;
}

std::string TestHost::Load(int seat, const std::string& matchUuid)
{
    return Command(seat, "LOAD_MULTIPLAYER_GAME", matchUuid);
}

std::optional<int> TestHost::LoadResult(int seat) const
{
    return _sides.at(size_t(seat))->LoadResult;
}

std::string TestHost::Command(
    int seat, const std::string& key, const std::string& matchUuid, const Json& data)
{
    // Counted up first, so ids run host-1, host-2 and so on, across both seats.
    const std::string requestId = fmt::format("host-{}", ++_requests);
    Json command {{"topic", "CLIENT.GAME_UI"}, {"key", key}, {"ver", 0}, {"code", 0}, {"data", data},
        {"requestid", requestId}, {"replyid", ""}, {"pid", std::string(Uuids.at(size_t(seat)))},
        {"username", std::string(Usernames.at(size_t(seat)))}};
    if (!matchUuid.empty())
        command["mid"] = matchUuid;
    Push(seat, command);
    return requestId;
}

void TestHost::Focus(int seat)
{
    Command(seat, "FOCUS_GAME");
}

void TestHost::Unfocus(int seat)
{
    Command(seat, "UNFOCUS_GAME");
}

// Outside a turn the message goes out before this returns, unless OnCarry decides otherwise.
// During a turn Flush does nothing and the running loop picks the message up.
void TestHost::Push(int seat, const Json& message)
{
    _sides.at(size_t(seat))->Outbox.push_back(message);
    // Delivering asks the driver, whose answer runs the host's turn and empties every outbox.
    Flush();
}

// For example, 35 frames run as 15, 15 and 5, with a full turn after each. Zero or fewer frames do
// nothing.
void TestHost::Step(int frames)
{
    // One side runs; the host brings the other to the same frame. Answers reach the modules between
    // asks, so the frames are run in short stretches, as a host that answers within a moment would.
    for (int left = frames; left > 0; left -= StepFrames)
        Driver(0).Ask(Json {{"do", "step"}, {"frames", std::min(left, StepFrames)}});
}

// Checks before each stretch and once more after the last. The limit is rounded up to whole
// stretches: maxFrames of 12 can run 15 frames.
bool TestHost::RunUntil(const std::function<bool()>& condition, int maxFrames)
{
    for (int waited = 0; waited < maxFrames; waited += WaitFrames) {
        if (condition())
            return true;
        Step(WaitFrames);
    }
    return condition();
}

// The larger count is the host's time, because one side is ahead from the moment it has stepped
// until CatchUp levels the other.
int64_t TestHost::Frames() const
{
    return std::max(_sides[0]->Driver->Frames, _sides[1]->Driver->Frames);
}

UtcTime TestHost::Now() const
{
    // Dividing as double keeps parts of a second: 90 frames are 1.5 seconds.
    return _start +
        std::chrono::duration_cast<UtcTime::duration>(std::chrono::duration<double>(double(Frames()) / 60));
}

// Rules are tried in the order they were added, and the first that fits wins.
void TestHost::AddRule(const RequestRule& rule)
{
    _rules.push_back(rule);
}

// Released requests go straight to Answer, past the rules, so the rule that held them can't catch
// them again.
int TestHost::ReleaseHeld(const std::string& topic, const std::string& key)
{
    std::vector<std::pair<int, Json>> released;
    for (auto it = _held.begin(); it != _held.end();) {
        if (Matches(it->second, topic, key)) {
            released.push_back(std::move(*it));
            it = _held.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [seat, request] : released)
        Answer(seat, request);
    // Answer only fills outboxes; this one turn delivers all the replies.
    Flush();
    return int(released.size());
}

std::vector<Json> TestHost::Held() const
{
    std::vector<Json> held;
    for (const auto& [seat, request] : _held)
        held.push_back(request);
    return held;
}

// Refers to the live log, which grows as the host runs; the filtered overload returns copies.
const std::vector<Json>& TestHost::Sent(int seat) const
{
    return _sides.at(size_t(seat))->Sent;
}

std::vector<Json> TestHost::Sent(int seat, const std::string& topic, const std::string& key) const
{
    std::vector<Json> found;
    for (const Json& message : Sent(seat))
        if (Matches(message, topic, key))
            found.push_back(message);
    return found;
}

std::vector<Json> TestHost::Delivered(int seat, const std::string& topic, const std::string& key) const
{
    std::vector<Json> found;
    for (const Json& message : _sides.at(size_t(seat))->Delivered)
        if (Matches(message, topic, key))
            found.push_back(message);
    return found;
}

void TestHost::OnAnswer(int /*seat*/, const Json& /*answer*/)
{
    // Asks made while the host is at work (deliveries, catching up) are settled by the outer turn.
    if (_depth > 0)
        return;
    ++_depth;
    // A turn normally ends with a round that finds nothing to do. The limit stops two sides that
    // keep answering each other; what remains waits for the next turn.
    for (int round = 0; round < 100; ++round) {
        bool busy = false;
        for (int seat = 0; seat < 2; ++seat) {
            auto& texts = _sides[size_t(seat)]->Driver->Sent;
            std::vector<std::string> taken;
            taken.swap(texts);
            for (const std::string& text : taken) {
                busy = true;
                Handle(seat, ParseJson(text));
            }
        }
        if (_sides[0]->Driver->Frames != _sides[1]->Driver->Frames) {
            busy = true;
            // Stepping may make a module send more, so this round counts as busy and another one
            // reads it.
            CatchUp();
        }
        // Done after levelling, so the server's clock moves to a frame that both sides have
        // reached.
        Route(Server.AdvanceTo(Now()));
        for (int seat = 0; seat < 2; ++seat) {
            Side& side = *_sides[size_t(seat)];
            for (auto it = side.Later.begin(); it != side.Later.end();) {
                if (it->Due <= Frames()) {
                    // The wrapper tells Convey not to consult OnCarry again, which could otherwise
                    // put the same message off over and over.
                    side.Outbox.push_back(Json {{"late", std::move(it->Message)}});
                    it = side.Later.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (auto& side : _sides)
            busy = busy || !side->Outbox.empty();
        if (!busy)
            break;
        for (int seat = 0; seat < 2; ++seat) {
            auto& outbox = _sides[size_t(seat)]->Outbox;
            std::vector<Json> taken;
            // If OnCarry pushes a message to this seat meanwhile, it lands in the emptied outbox
            // and waits for the next round, leaving this loop's list untouched.
            taken.swap(outbox);
            for (Json& message : taken)
                Convey(seat, std::move(message));
        }
    }
    --_depth;
}

void TestHost::Flush()
{
    if (_depth > 0)
        return;
    // Any answer runs the host's turn; a describe-nothing request is the cheapest one.
    for (int seat = 0; seat < 2; ++seat)
        if (!_sides[size_t(seat)]->Outbox.empty() || !_sides[size_t(seat)]->Driver->Sent.empty()) {
            // One call is enough for both seats, since a turn serves both.
            OnAnswer(seat, Json::object());
            return;
        }
}

void TestHost::CatchUp()
{
    // Taken once as the target: with the sides at 15 and 0, the second is asked for 15 frames.
    const int64_t frames = Frames();
    for (auto& side : _sides)
        if (side->Driver->Frames < frames)
            side->Driver->Ask(Json {{"do", "step"}, {"frames", frames - side->Driver->Frames}});
}

// Asks OnCarry, if set, what becomes of a message. Delayed and swapped ones move to Later and come
// back through the outbox or, when swapped, through Send.
void TestHost::Convey(int seat, Json message)
{
    // What a delay or a swap held back goes as it is.
    if (message.size() == 1 && message.contains("late")) {
        Send(seat, message["late"]);
        return;
    }
    const CarryChoice choice = OnCarry ? OnCarry(seat, message) : CarryChoice {};
    Side& side = *_sides[size_t(seat)];
    switch (choice.How) {
    case Hosting::Carry::Deliver:
    case Hosting::Carry::Twice:
        Send(seat, message);
        if (choice.How == Hosting::Carry::Twice)
            Send(seat, message);
        break;
    case Hosting::Carry::Drop:
        break;
    case Hosting::Carry::Delay:
    case Hosting::Carry::Swap:
        // At least one frame is added, so a message put off at frame 100 with a delay of 0 is due
        // at 101 and can't go within the same frame.
        side.Later.push_back(
            {Frames() + std::max(choice.Frames, 1), choice.How == Hosting::Carry::Swap, std::move(message)});
        break;
    }
}

// With Carry::Twice, a waiting swapped message goes out between the two copies, because the first
// Send already releases it.
void TestHost::Send(int seat, const Json& message)
{
    Deliver(seat, message);
    // A message swapped with this one follows it.
    Side& side = *_sides[size_t(seat)];
    std::vector<Json> swapped;
    for (auto it = side.Later.begin(); it != side.Later.end();) {
        if (it->Swapped) {
            swapped.push_back(std::move(it->Message));
            it = side.Later.erase(it);
        } else {
            ++it;
        }
    }
    for (const Json& late : swapped)
        Deliver(seat, late);
}

// Ignores the due frames and sends everything held back on both sides, keeping each side's order.
int TestHost::DeliverLate()
{
    int count = 0;
    for (auto& side : _sides) {
        for (auto& held : side->Later)
            side->Outbox.push_back(Json {{"late", std::move(held.Message)}});
        count += int(side->Later.size());
        side->Later.clear();
    }
    Flush();
    return count;
}

int TestHost::Late() const
{
    return int(_sides[0]->Later.size() + _sides[1]->Later.size());
}

void TestHost::Deliver(int seat, const Json& message)
{
    Side& side = *_sides[size_t(seat)];
    side.Delivered.push_back(message);
    // The answer to this ask arrives during a turn, so OnAnswer returns at once; what the module
    // sends in response is read in the next round.
    side.Driver->Ask(Json {{"do", "host"}, {"text", ToJsonText(message)}});
}

// Game UI messages get the host's own reaction and then still go on to the rules or the server
// like any other.
void TestHost::Handle(int seat, const Json& message)
{
    Side& side = *_sides[size_t(seat)];
    side.Sent.push_back(message);
    const std::string topic = Text(message, "topic");
    const std::string key = Text(message, "key");
    const std::string requestId = Text(message, "requestid");

    if (topic == "CLIENT.GAME_UI") {
        if (key == "GAME_READY")
            side.Outbox.push_back(Json {{"topic", "CLIENT.GAME_UI"}, {"key", "GAME_READY_ACK"}, {"ver", 0},
                {"code", 0}, {"data", Json::object()}, {"requestid", ""}, {"replyid", ""}});
        else if (key == "GAME_LOAD_RESULT" && message.contains("data") && message["data"].is_object())
            side.LoadResult = message["data"].value("response_code", -1);
        else if (key == "PROMPT_RESIGN" && ConfirmResign)
            Route(Server.Resign(Text(message, "mid"), std::string(Uuids[size_t(seat)])));
    }
    // Without a request id there is nothing to reply to, so the rules are not consulted.
    if (requestId.empty()) {
        Route(Server.Receive(std::string(Uuids[size_t(seat)]), message));
        return;
    }
    // Code 0 holds the request until ReleaseHeld; any other code is sent back as the reply. Either
    // way the server doesn't see the request now.
    if (const RequestRule* rule = Match(seat, message)) {
        if (rule->Code == 0) {
            _held.emplace_back(seat, message);
        } else {
            Failed.push_back(message);
            side.Outbox.push_back(ReplyTo(message, rule->Code));
        }
        return;
    }
    Answer(seat, message);
}

// The server has answered if one of its deliveries goes to this seat and carries the request's id
// as its replyid.
void TestHost::Answer(int seat, const Json& request)
{
    const std::string requestId = Text(request, "requestid");
    std::vector<Delivery> deliveries = Server.Receive(std::string(Uuids[size_t(seat)]), request);
    bool answered = false;
    for (const Delivery& delivery : deliveries)
        answered = answered ||
            (delivery.PlayerUuid == Uuids[size_t(seat)] && Text(delivery.Message, "replyid") == requestId);
    // Otherwise the request is recorded and gets an empty reply with code 0, so the module isn't
    // left waiting. This must be settled before Route, which moves the messages out.
    if (!answered) {
        UnknownRequests.push_back(request);
        _sides[size_t(seat)]->Outbox.push_back(ReplyTo(request, 0));
    }
    Route(std::move(deliveries));
}

void TestHost::Route(std::vector<Delivery> deliveries)
{
    for (Delivery& delivery : deliveries) {
        const int seat = SeatOfUuid(delivery.PlayerUuid);
        if (seat < 0)
            continue;
        // DATA that answers a request has a replyid and still passes; the unasked kind is dropped.
        if (DropDataPushes && Text(delivery.Message, "key") == "DATA" &&
            Text(delivery.Message, "replyid").empty())
            continue;
        Json& message = delivery.Message;
        // A real host signs everything it passes on with the session of its player.
        if (!message.contains("pid"))
            message["pid"] = std::string(Uuids[size_t(seat)]);
        if (!message.contains("username"))
            message["username"] = std::string(Usernames[size_t(seat)]);
        _sides[size_t(seat)]->Outbox.push_back(std::move(message));
    }
}

// A Count of 2 fits twice and then stays at 0, which is spent; a negative Count never runs out. A
// negative Seat fits both seats.
const RequestRule* TestHost::Match(int seat, const Json& request)
{
    for (auto it = _rules.begin(); it != _rules.end(); ++it) {
        RequestRule& rule = *it;
        if (rule.Count == 0 || (rule.Seat >= 0 && rule.Seat != seat) ||
            !Matches(request, rule.Topic, rule.Key))
            continue;
        if (rule.Count > 0)
            --rule.Count;
        // Points into _rules, so it should be used at once, before another rule is added.
        return &rule;
    }
    return nullptr;
}

// The request's id becomes the replyid, and the reply's own id stays empty because it expects no
// answer. A request without a mid gets an empty one.
Json TestHost::ReplyTo(const Json& request, int code, Json data) const
{
    return Json {{"topic", Text(request, "topic")}, {"key", Text(request, "key")}, {"ver", 0}, {"code", code},
        {"data", std::move(data)}, {"mid", request.value("mid", Json(""))}, {"requestid", ""},
        {"replyid", Text(request, "requestid")}};
}

} // namespace Kavelo::Hosting
