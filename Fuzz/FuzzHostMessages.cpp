// Texts from the host into a running multiplayer edition, built by its real root on the test driver's
// in-memory machine, with a computer match on the table and the player to move. Each input is up to
// eight texts, one a line, handed to the edition with a few frames between them. What must hold:
//  - nothing crashes, and no error reaches the main loop but those that the rules raise for a load
//    whose match cannot be read, after its warning;
//  - a text that is not a message gets the warning "TM is null: " and changes nothing;
//  - until a text that may replace the match (a load, a switch, an unload or a pushed record) has
//    come, the held match is the one that was loaded;
//  - afterwards a heartbeat is still answered, and the next input's load still puts the match on the
//    table.
// The harness answers the match service as the host's server would, with one match against a person,
// so that a load of it brings it onto the table and pushed records meet it there.
#include "App/AppLifetimeScope.h"
#include "App/Edition.h"
#include "Driver/Driver.h"
#include "Fuzz/FuzzInput.h"
#include "Messaging/TopicMessage.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Tools/Diagnostics/Remote.h"
#include "UI/AnimationQueue/AnimationQueue.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <unistd.h>

using namespace Kavelo;
using namespace Kavelo::Driving;
using namespace Kavelo::Fuzzing;

namespace {

constexpr std::string_view Player = "b0b0b0b0-0000-4000-8000-00000000000b";
/// The most texts of one input.
constexpr std::size_t MostTexts = 8;
/// Frames between two texts: the edition takes a text at the start of the next frame.
constexpr int FramesBetweenTexts = 2;
/// Frames after the last text, for what the texts started to finish.
constexpr int FramesAfterTexts = 30;
/// Loads refused while the input's own load finishes, two seconds apart, before a refusal is a fault.
constexpr int MostLoadAttempts = 20;

int ResponseCode(const Json& result)
{
    const auto data = result.find("data");
    return data != result.end() && data->is_object() ? data->value("response_code", -1) : -1;
}

/// A computer match of Fives in its first round, after the computer opened with the double three:
/// the player is to move, so nothing changes on the table until a message or a finger changes it.
Json LoadedMatch()
{
    return ParseJson(R"({"match_uuid": "a1a1a1a1-0000-4000-8000-00000000000a",
        "updated": "2030-01-01T00:00:05Z", "created": "2030-01-01T00:00:00Z", "mask": 305, "step": 3,
        "player_uuid": "b0b0b0b0-0000-4000-8000-00000000000b", "player_score": 0, "ai_score": 0,
        "difficulty": 1, "match_data": {"id": "b0b0b0b0-0000-4000-8000-00000000000b", "o": false, "ges": [
        {"g": "r:1;t:0;u:0;l:0;v:0;g:0;b:0;m:0;z:1;p:;o:63,61,60,52,50,41,40;a:65,62,54,51,33,22,00;n:;s:;e:;w:;y:43,10,42,55,21,66,31,11,53,32,44,30,64,20",
         "e": "HDNN", "matchUUID": "a1a1a1a1-0000-4000-8000-00000000000a"},
        {"g": "r:1;t:0;u:0;l:0;v:0;g:0;b:0;m:0;z:2;p:33;o:63,61,60,52,50,41,40;a:65,62,54,51,22,00;n:;s:;e:;w:;y:43,10,42,55,21,66,31,11,53,32,44,30,64,20",
         "e": "BPNN", "matchUUID": "a1a1a1a1-0000-4000-8000-00000000000a"},
        {"g": "r:1;t:1;u:0;l:0;v:0;g:0;b:0;m:0;z:3;p:33;o:63,61,60,52,50,41,40;a:65,62,54,51,22,00;n:;s:;e:;w:;y:43,10,42,55,21,66,31,11,53,32,44,30,64,20",
         "e": "NTNN", "matchUUID": "a1a1a1a1-0000-4000-8000-00000000000a"}]}})");
}

/// A casual match against a person that the host's server holds, with the player to deal: a load of
/// it gets it with its fetch, so that pushed records can find a match against a person on the table.
Json ServerMatch()
{
    return ParseJson(R"({"match_uuid": "c0c0c0c0-0000-4000-8000-00000000000c",
        "updated": "2030-01-01T12:05:00Z", "created": "2030-01-01T12:00:00Z", "mask": 8465, "step": 0,
        "active_player_uuid": "b0b0b0b0-0000-4000-8000-00000000000b", "status": 1,
        "unread_chat_message_count": 2, "related_chat_uuid": "chat-1", "emotes": null, "players": {
        "b0b0b0b0-0000-4000-8000-00000000000b": {"player_uuid": "b0b0b0b0-0000-4000-8000-00000000000b",
            "username": "Ann", "status": 0, "is_online": "online", "score": 0},
        "c1c1c1c1-0000-4000-8000-00000000000c": {"player_uuid": "c1c1c1c1-0000-4000-8000-00000000000c",
            "username": "Bea", "status": 0, "is_online": "", "score": 0}}, "match_data": null})");
}

/// The host's server: a fetch of its match gets it and any other is not found; every other request
/// of the match service is taken.
std::optional<std::string> ServerReply(const Json& request)
{
    if (request.value("topic", "") != "CLIENT.MATCH" || request.value("requestid", "").empty())
        return std::nullopt;
    Json reply = {{"topic", "CLIENT.MATCH"}, {"key", request.value("key", "")}, {"code", 0},
        {"replyid", request.value("requestid", "")}, {"data", Json::object()}};
    if (reply["key"] == "GET") {
        Json match = ServerMatch();
        if (request.value("mid", "") == match["match_uuid"].get<std::string>())
            reply["data"] = std::move(match);
        else
            reply["code"] = 404;
    }
    return ToJsonText(reply);
}

/// A load or a switch, whose answer the host waits for before it sends anything else.
bool IsLoadRequest(const TopicMessage& message)
{
    return message.Topic() == "CLIENT.GAME_UI" && !message.RequestId().empty() &&
        (message.Key().starts_with("LOAD_") || message.Key().starts_with("SWITCH_"));
}

/// The commands that may replace or clear the held match, and the pushed record.
bool MayChangeMatch(const TopicMessage& message)
{
    static const std::array<std::string_view, 5> loading {
        "LOAD_AI_GAME", "SWITCH_AI_GAME", "LOAD_MULTIPLAYER_GAME", "SWITCH_MULTIPLAYER_GAME", "UNLOAD_GAME"};
    if (message.Topic() == "CLIENT.GAME_UI")
        return std::find(loading.begin(), loading.end(), message.Key()) != loading.end();
    return message.Topic() == "CLIENT.MATCH" && message.Key() == "DATA";
}

/// Sees every remote warning before the edition's logger, whose rate limit would hide most of them
/// from the warning service, and passes it on.
class WarningTap final : public IRemoteLogger {
public:
    explicit WarningTap(IRemoteLogger& next) : _next(next) { }

    void Log(std::string_view origin, std::string_view type, LogSeverity severity,
        std::string_view detail) override
    {
        Details.emplace_back(detail);
        _next.Log(origin, type, severity, detail);
    }

    std::vector<std::string> Details;

private:
    IRemoteLogger& _next;
};

/// Swallows the warnings of the fuzzer's own look at a text, which the edition never made.
class Silence final : public IRemoteLogger {
public:
    void Log(std::string_view, std::string_view, LogSeverity, std::string_view) override { }
};

/// The running edition and what it sent.
class Harness {
public:
    Harness() : _options(MakeOptions()), _quiet(nullptr)
    {
        _driver = std::make_unique<Driver>(
            _options,
            [this](const EditionPorts& ports, IHostChannel& host) -> std::unique_ptr<Edition> {
                auto edition = CreateMultiplayerEdition(ports, host);
                _root = dynamic_cast<AppLifetimeScope*>(edition.get());
                return edition;
            },
            _quiet);
        Require(_root != nullptr, "the multiplayer edition has another root");
        _tap.emplace(_root->RemoteLogger);
        Remote::Install(*_tap);
        // The edition announces itself until the host answers.
        Require(
            RunUntil([this] { return SentKey("GAME_READY"); }, 120), "the edition never said it is ready");
        Host(R"({"topic": "CLIENT.GAME_UI", "key": "GAME_READY_ACK", "replyid": ""})");
    }

    ~Harness()
    {
        // The edition's logger goes with it, and the tap must not outlive it installed.
        Remote::Uninstall(*_tap);
        Remote::Install(_root->RemoteLogger);
    }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// Puts the loaded match back on the table when an input may have changed anything.
    void Reset()
    {
        if (!_dirty && _loaded && Held() == _loaded)
            return;
        _tap->Details.clear();
        // Game time runs, the table is cleared, and the match is loaded afresh.
        Host(R"({"topic": "CLIENT.GAME_UI", "key": "FOCUS_GAME"})");
        // A load that the input started may still be under way, and may still bring its match; the
        // edition refuses another load until then, which is right.
        std::optional<Json> result;
        for (int attempt = 0; attempt < MostLoadAttempts; ++attempt) {
            if (_root->MatchBloc.CurrentMatch().IsSomething()) {
                Host(R"({"topic": "CLIENT.GAME_UI", "key": "UNLOAD_GAME"})");
                RunUntil([this] { return _root->MatchBloc.CurrentMatch().IsNothing(); }, 600);
            }
            const std::string id = "fuzz-load-" + std::to_string(++_loads);
            const Json load = {{"topic", "CLIENT.GAME_UI"}, {"key", "LOAD_AI_GAME"}, {"requestid", id},
                {"pid", Player}, {"username", "Ann"}, {"data", LoadedMatch()}};
            Host(ToJsonText(load));
            result.reset();
            RunUntil(
                [&] {
                    result = Answer("GAME_LOAD_RESULT", id);
                    return result.has_value();
                },
                900);
            Require(result.has_value(), "a load after hostile input is not answered");
            if (ResponseCode(*result) == 0)
                break;
            Step(120);
        }
        Require(ResponseCode(*result) == 0, "a load after hostile input fails", ToJsonText(*result));
        Require(RunUntil([this] { return Settled(); }, 900), "the loaded match never settles on the table");
        _loaded = Held();
        Require(_loaded != nullptr, "the loaded match is not held");
        _dirty = false;
    }

    /// Hands one text to the edition as the host does, byte for byte, and runs the frames after it.
    void Host(const std::string& text)
    {
        _root->ReceiveFromHost(text);
        Step(FramesBetweenTexts);
    }

    void Step(int frames) { Do({{"do", "step"}, {"frames", frames}}); }

    /// What the edition makes of a text: nothing when it is not a message.
    std::shared_ptr<const TopicMessage> Read(const std::string& text)
    {
        static Silence silence;
        Remote::Install(silence);
        auto read = _root->TopicMessageSerializer.FromJson(text);
        Remote::Install(*_tap);
        return read.IsSomething() ? read.ValueUnsafe() : nullptr;
    }

    MatchRef Held() const
    {
        return _root->MatchBloc.CurrentMatch().Select(
            [] { return MatchRef(); }, [](const MatchRef& m) { return m; });
    }
    const MatchRef& Loaded() const { return _loaded; }
    void MarkDirty() { _dirty = true; }

    bool Warned(std::string_view prefix) const
    {
        for (const auto& detail : _tap->Details)
            if (detail.starts_with(prefix))
                return true;
        return false;
    }
    bool WarnedAtAll() const { return !_tap->Details.empty(); }
    void ForgetWarnings() { _tap->Details.clear(); }
    void ForgetSent() { _sent.clear(); }
    void ForgetErrors() { _errors.clear(); }
    const std::vector<std::string>& Errors() const { return _errors; }

    /// Runs frames until the load of this id is answered, for at most ten seconds.
    void AwaitLoadResult(const std::string& requestId)
    {
        RunUntil([&] { return Answer("GAME_LOAD_RESULT", requestId).has_value(); }, 600);
    }

    std::optional<Json> Answer(std::string_view key, std::string_view replyId) const
    {
        for (const auto& text : _sent) {
            Json message = ParseJson(text);
            if (message.value("key", "") == key && message.value("replyid", "") == replyId)
                return message;
        }
        return std::nullopt;
    }

private:
    /// The edition's data directory, made for the run and gone after it, once the edition has closed
    /// its preferences.
    struct DataDirectory {
        DataDirectory()
        {
            std::string name = (std::filesystem::temp_directory_path() / "kavelo-fuzz-XXXXXX").string();
            Require(mkdtemp(name.data()) != nullptr, "no data directory");
            Path = name;
        }
        ~DataDirectory()
        {
            std::error_code ignored;
            std::filesystem::remove_all(Path, ignored);
        }
        DataDirectory(const DataDirectory&) = delete;
        DataDirectory& operator=(const DataDirectory&) = delete;

        std::filesystem::path Path;
    };

    DriverOptions MakeOptions() const
    {
        DriverOptions options;
        options.Edition = "multiplayer";
        options.DataDirectory = _directory.Path;
        return options;
    }

    void Do(const Json& request)
    {
        const Json answer = ParseJson(_driver->Handle(ToJsonText(request)));
        Require(!answer.contains("failed"), "the driver refused a request", ToJsonText(answer));
        for (const auto& text : answer["sent"]) {
            _sent.push_back(text.get<std::string>());
            // The server's answer comes back through the host, in a later frame.
            if (const auto reply = ServerReply(ParseJson(_sent.back())))
                _root->ReceiveFromHost(*reply);
        }
        for (const auto& error : answer["errors"])
            _errors.push_back(error.get<std::string>());
    }

    bool SentKey(std::string_view key) const
    {
        for (const auto& text : _sent)
            if (ParseJson(text).value("key", "") == key)
                return true;
        return false;
    }

    bool Settled() const
    {
        const AnimationQueue* queue = _driver ? _root->Animations() : nullptr;
        return queue && !queue->IsPlaying();
    }

    /// Runs frames until the condition holds, at most the given number; whether it came to hold.
    template <typename Condition>
    bool RunUntil(Condition condition, int mostFrames)
    {
        for (int frame = 0; frame < mostFrames; frame += 5) {
            if (condition())
                return true;
            Step(5);
        }
        return condition();
    }

    DataDirectory _directory;
    DriverOptions _options;
    std::ostream _quiet;
    AppLifetimeScope* _root = nullptr;
    std::unique_ptr<Driver> _driver;
    std::optional<WarningTap> _tap;
    std::vector<std::string> _sent;
    std::vector<std::string> _errors;
    MatchRef _loaded;
    bool _dirty = true;
    int _loads = 0;
};

/// The errors that the rules have a listener raise to the bus for a load or a switch that it drops
/// unanswered: one without a request id or, for a multiplayer match, without "mid". The bus writes them
/// to the console and goes on.
bool DroppedByTheRules(std::string_view error)
{
    return error.find("A load request without \"requestid\" cannot be answered") != std::string_view::npos ||
        error.find("A multiplayer load request without \"mid\" names no match") != std::string_view::npos;
}

/// The errors that the rules have a listener raise to the bus for a command that it refuses: the
/// dropped requests above, and a load or a switch whose data is no computer match, after the warning
/// that the data could not be read.
bool RaisedByTheRules(std::string_view error)
{
    return DroppedByTheRules(error) ||
        error.find("Invalid AI Match format in LOAD_AI_GAME") != std::string_view::npos ||
        error.find("Invalid AI Match format in SWITCH_AI_GAME") != std::string_view::npos;
}

/// Whether the held match is still the one that was loaded: the same, or an equal copy of it.
bool Unchanged(const MatchRef& held, const MatchRef& loaded)
{
    return held == loaded || (held && loaded && *held == *loaded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Harness harness;
    static int pings = 0;
    harness.ForgetErrors();
    harness.Reset();
    // What the last input started may still end in an error that the rules raise.
    for (const std::string& error : harness.Errors())
        Require(RaisedByTheRules(error), "the load of the match raised an error", error);
    harness.ForgetWarnings();
    harness.ForgetSent();
    harness.ForgetErrors();

    bool matchMayHaveChanged = false;
    for (const std::string& text : SplitLines(AsText(data, size), MostTexts)) {
        const auto message = harness.Read(text);
        if (message) {
            // Anything that the edition takes may leave it in another state than the next input wants.
            harness.MarkDirty();
            matchMayHaveChanged = matchMayHaveChanged || MayChangeMatch(*message);
        }
        harness.Host(text);
        if (message && IsLoadRequest(*message))
            harness.AwaitLoadResult(message->RequestId());
        if (!message)
            Require(harness.Warned("TM is null: " + text),
                "a text that is no message is dropped without a warning", text);
        if (!matchMayHaveChanged)
            Require(Unchanged(harness.Held(), harness.Loaded()), "the held match changed", text);
    }
    harness.Step(FramesAfterTexts);
    if (!matchMayHaveChanged)
        Require(Unchanged(harness.Held(), harness.Loaded()), "the held match changed after the texts");
    for (const std::string& error : harness.Errors())
        Require(DroppedByTheRules(error) || (RaisedByTheRules(error) && harness.WarnedAtAll()),
            "an error went unhandled", error);

    // The next good message still works: the heartbeat is answered.
    const std::string id = "fuzz-ping-" + std::to_string(++pings);
    harness.Host(ToJsonText(Json {{"topic", "CLIENT.GAME_UI"}, {"key", "PING"}, {"requestid", id}}));
    harness.Step(FramesBetweenTexts);
    Require(harness.Answer("ACK", id).has_value(), "a heartbeat after hostile input is not answered");
    return 0;
}
