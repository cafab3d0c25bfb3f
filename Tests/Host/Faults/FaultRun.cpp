#include "Host/Faults/FaultRun.h"

#include "Driver/PointerPlayer.h"
#include "Host/MatchAgreement.h"
#include "Host/TestHost.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>

namespace Kavelo::Hosting {

using Driving::PointerPlayer;

namespace {

/// The screen sizes every screen must hold.
constexpr std::array<std::pair<int, int>, 4> Sizes = {{{360, 640}, {428, 926}, {768, 1024}, {1024, 768}}};

/// Every status the host can answer a request with: those the module gives up on, those it tries
/// again, and one it does not know.
constexpr std::array<int, 12> FailureCodes = {403, 404, 406, 408, 409, 417, 423, 425, 429, 499, 500, 503};

/// The requests a rule may pick out.
const std::array<std::string, 6> RuleKeys = {"*", "GET", "SET", "MOVE", "COMPLETE", "GAME_LOADED"};

/// Warnings of the animation queue: a table that had to give up on an animation, or queued one twice.
const std::set<std::string> AnimationWarnings = {
    "Animation Timeout", "Too many animations queued", "Animation completed not expected"};

/// A blitz turn long enough for a player who is held up by a few faults in it.
constexpr int BlitzTurnSeconds = 180;

/// The most player actions of the quiet phase before the match counts as never finishing.
constexpr int QuietRounds = 4000;

constexpr int Second = 60;

/// How long a screen may show less than the record: three times the slowest polling.
constexpr int LagFrames = 60 * Second;

bool IsOver(int status)
{
    return status == int(MultiplayerMatchStatus::Ended) || status == int(MultiplayerMatchStatus::Declined) ||
        status == int(MultiplayerMatchStatus::TimeExpired) || status == int(MultiplayerMatchStatus::Quit) ||
        status == int(MultiplayerMatchStatus::AdminClosed) ||
        status == int(MultiplayerMatchStatus::Cancelled);
}

std::string Name(int seat)
{
    return std::string(TestHost::Usernames[size_t(seat)]);
}

/// One seed's run: the host, its random source, and what it has done.
class FaultRun {
public:
    FaultRun(uint64_t seed, const std::filesystem::path& directory)
        : _rng(seed), _directory(directory), _host({.DataDirectory = directory, .Seed = seed})
    {
        _report.Seed = seed;
        // A resignation that a stray tap asks for is declined at the host's prompt.
        _host.ConfirmResign = false;
    }

    FaultReport Run()
    {
        const auto started = std::chrono::steady_clock::now();
        Play();
        Check();
        _report.Frames = _host.Frames();
        _report.FinalRecord = _host.Server.Record(_match);
        _report.Publishes = int(_host.Server.History.size());
        _report.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return std::move(_report);
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_rng); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(_rng); }

    void Note(const std::string& what)
    {
        _report.Log.push_back(fmt::format("{:>7} {}", _host.Frames(), what));
    }
    void Fail(const std::string& what) { _report.Failures.push_back(what); }

    Json Record() const { return _host.Server.Record(_match); }
    int Status() const { return Record().value("status", 0); }
    int ActiveSeat() const { return TestHost::SeatOfUuid(Record().value("active_player_uuid", "")); }

    void Play()
    {
        const MatchType type = Chance(0.5) ? MatchType::Blitz : MatchType::Casual;
        const MatchVariant variant =
            std::array {MatchVariant::Fives, MatchVariant::Draw, MatchVariant::Block}[size_t(Pick(0, 2))];
        _report.Kind = fmt::format("{} {}", type == MatchType::Blitz ? "Blitz" : "Casual",
            std::array {"Fives", "Draw", "Block"}[size_t(variant)]);
        _match = _host.StartMatch({.Type = type,
            .Variant = variant,
            .WinScoreLevel = MatchWinScoreLevel::Low,
            .TurnSeconds = BlitzTurnSeconds});
        Note(fmt::format("match {} loaded: {} and {}", _report.Kind, _host.LoadResult(0).value_or(-100),
            _host.LoadResult(1).value_or(-100)));

        _host.OnCarry = [this](int seat, const Json& message) { return Carry(seat, message); };
        const int faults = Pick(6, 18);
        for (int fault = 0; fault < faults && !IsOver(Status()); ++fault) {
            PlayABit();
            if (IsOver(Status()))
                break;
            Fault();
            AnswerExits();
        }
        Quieten();
        PlayToTheEnd();
    }

    /// What becomes of one reply or push on its way, while the faults last.
    CarryChoice Carry(int seat, const Json& message)
    {
        if (message.value("topic", "") != "CLIENT.MATCH" || !Chance(0.15))
            return {};
        const std::string what = fmt::format("{} {} to {}",
            message.value("replyid", "").empty() ? "push" : "reply", message.value("key", ""), Name(seat));
        switch (Pick(0, 3)) {
        case 0:
            Note("drop " + what);
            return {Hosting::Carry::Drop};
        case 1:
            Note("twice " + what);
            return {Hosting::Carry::Twice};
        case 2: {
            const int frames = Pick(5, 12 * Second);
            Note(fmt::format("delay {} by {}", what, frames));
            return {Hosting::Carry::Delay, frames};
        }
        default: {
            const int frames = Pick(Second / 2, 6 * Second);
            Note(fmt::format("swap {} (within {})", what, frames));
            return {Hosting::Carry::Swap, frames};
        }
        }
    }

    /// The player to move does a few things, the other looks on.
    void PlayABit()
    {
        const int actions = Pick(0, 5);
        for (int action = 0; action < actions && !IsOver(Status()); ++action) {
            const int seat = std::max(ActiveSeat(), 0);
            _host.Player(seat).PlayOnce();
            AnswerExits();
        }
        if (Chance(0.5))
            _host.Player(Pick(0, 1)).PlayOnce();
    }

    void Fault()
    {
        const int seat = Pick(0, 1);
        switch (Pick(0, 11)) {
        case 0: {
            const RequestRule rule {.Topic = "CLIENT.MATCH",
                .Key = RuleKeys[size_t(Pick(0, int(RuleKeys.size()) - 1))],
                .Seat = seat,
                .Code = FailureCodes[size_t(Pick(0, int(FailureCodes.size()) - 1))],
                .Count = Pick(1, 3)};
            Note(fmt::format(
                "{} of {}: the next {} answered {}", rule.Key, Name(seat), rule.Count, rule.Code));
            _host.AddRule(rule);
            break;
        }
        case 1: {
            const RequestRule rule {.Topic = "CLIENT.MATCH",
                .Key = RuleKeys[size_t(Pick(0, 4))],
                .Seat = seat,
                .Code = 0,
                .Count = 1};
            Note(fmt::format("{} of {}: the next held", rule.Key, Name(seat)));
            _host.AddRule(rule);
            break;
        }
        case 2:
            Note(fmt::format("held answers released: {}", _host.ReleaseHeld()));
            break;
        case 3: {
            const int frames = Pick(Second / 4, 15 * Second);
            Note(fmt::format("{} loses the focus for {}", Name(seat), frames));
            _host.Unfocus(seat);
            _host.Step(frames);
            _host.Focus(seat);
            break;
        }
        case 4: {
            const auto [width, height] = Sizes[size_t(Pick(0, int(Sizes.size()) - 1))];
            Note(fmt::format("{} resized to {}x{}", Name(seat), width, height));
            _host.Driver(seat).Ask(Json {{"do", "resize"}, {"width", width}, {"height", height}});
            _sizes[size_t(seat)] = {width, height};
            break;
        }
        case 5:
            SwitchAwayAndBack(seat);
            break;
        case 6: {
            Note(fmt::format("{} unloads the match", Name(seat)));
            _host.Command(seat, "UNLOAD_GAME");
            _host.Step(Pick(0, 3 * Second));
            Open(seat);
            break;
        }
        case 7: {
            Note(fmt::format("{}'s program is killed and started again", Name(seat)));
            _host.Restart(seat);
            _sizes[size_t(seat)] = {428, 926};
            _focused[size_t(seat)] = true;
            Open(seat);
            break;
        }
        case 8:
        case 9: {
            const auto [width, height] = _sizes[size_t(seat)];
            const float x = float(Pick(0, width - 1));
            const float y = float(Pick(0, height - 1));
            PointerPlayer& player = _host.Player(seat);
            if (Chance(0.5)) {
                Note(fmt::format("{} taps at {},{}", Name(seat), x, y));
                player.Press(x, y);
                player.Release(x, y);
            } else {
                const float toX = float(Pick(0, width - 1));
                const float toY = float(Pick(0, height - 1));
                const int steps = Pick(2, 10);
                Note(fmt::format("{} drags from {},{} to {},{}", Name(seat), x, y, toX, toY));
                player.Press(x, y);
                for (int step = 1; step <= steps; ++step)
                    player.Move(x + (toX - x) * float(step) / float(steps),
                        y + (toY - y) * float(step) / float(steps));
                player.Release(toX, toY);
            }
            break;
        }
        default: {
            const int frames = Pick(1, 20 * Second);
            Note(fmt::format("time passes: {}", frames));
            _host.Step(frames);
            break;
        }
        }
    }

    /// The match that a module switches to for a while: a casual one in which the other player is to
    /// move, so that nothing is dealt there.
    const std::string& SideMatch(int seat)
    {
        std::string& uuid = _sideMatches[size_t(seat)];
        if (uuid.empty()) {
            MatchSetup setup;
            setup.Seats = {TestHost::SeatOf(1 - seat), TestHost::SeatOf(seat)};
            uuid = _host.Server.CreateMatch(setup);
        }
        return uuid;
    }

    /// The answer to a load or switch request; nothing when none came in the frames.
    std::optional<int> AwaitLoad(int seat, const std::string& requestId, int frames = 12 * Second)
    {
        std::optional<int> code;
        _host.RunUntil(
            [&] {
                for (const Json& result : _host.Sent(seat, "CLIENT.GAME_UI", "GAME_LOAD_RESULT"))
                    if (result.value("replyid", "") == requestId && result["data"].is_object())
                        code = result["data"].value("response_code", -100);
                return code.has_value();
            },
            frames);
        return code;
    }

    void SwitchAwayAndBack(int seat)
    {
        const std::string away = SideMatch(seat);
        const auto code = AwaitLoad(seat, _host.Command(seat, "SWITCH_MULTIPLAYER_GAME", away));
        Note(fmt::format("{} switches to another match: {}", Name(seat), code.value_or(-100)));
        _host.Step(Pick(0, 5 * Second));
        Open(seat);
    }

    /// The host brings the match back onto the seat's screen, as it does when the player opens it
    /// from the host's list: a load, or a switch when something else is loaded; again a little later
    /// when another load was under way.
    void Open(int seat)
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            auto code = AwaitLoad(seat, _host.Load(seat, _match));
            if (code == 2)
                code = AwaitLoad(seat, _host.Command(seat, "SWITCH_MULTIPLAYER_GAME", _match));
            Note(fmt::format("{} opens the match: {}", Name(seat), code.value_or(-100)));
            if (code != 4 && code != 3)
                return;
            _host.Step(3 * Second);
        }
    }

    /// A player who left the game (the back button, Exit on a prompt) opens it again from the host.
    void AnswerExits()
    {
        for (int seat = 0; seat < 2; ++seat) {
            const size_t exits = _host.Sent(seat, "CLIENT.GAME_UI", "EXIT_GAME").size();
            if (exits == _exits[size_t(seat)])
                continue;
            _exits[size_t(seat)] = exits;
            Note(fmt::format("{} left the game", Name(seat)));
            _host.Command(seat, "UNLOAD_GAME");
            _host.Step(Second / 2);
            Open(seat);
        }
    }

    /// The faults stop: held and late answers arrive, no rule is left, both games have the focus.
    void Quieten()
    {
        _host.OnCarry = nullptr;
        _host.ClearRules();
        const int late = _host.DeliverLate();
        const int held = _host.ReleaseHeld();
        Note(fmt::format("quiet: {} late and {} held answers delivered", late, held));
        for (int seat = 0; seat < 2; ++seat)
            if (!_focused[size_t(seat)])
                _host.Focus(seat);
    }

    /// Both players play on with what a player has, comparing their screens after each turn.
    void PlayToTheEnd()
    {
        std::array<bool, 2> over {false, false};
        int lastComparedStep = -1;
        for (int round = 0; round < QuietRounds && !(over[0] && over[1]); ++round) {
            for (int seat = 0; seat < 2; ++seat) {
                if (over[size_t(seat)])
                    continue;
                PointerPlayer& player = _host.Player(seat);
                const Json scene = player.Rest();
                if (scene.is_null()) {
                    Fail(fmt::format("{}'s table never came to rest: {}", Name(seat), player.Scene().dump()));
                    return;
                }
                if (player.IsGameOver(scene)) {
                    over[size_t(seat)] = true;
                    continue;
                }
                if (!Driving::FindButton(scene, "Reload").is_null()) {
                    ++_report.Reloads;
                    Note(fmt::format("{} taps Reload", Name(seat)));
                    player.Tap("Reload");
                    continue;
                }
                if (!Driving::FindButton(scene, "Close").is_null()) {
                    Note(fmt::format("{} closes what covers the table", Name(seat)));
                    player.Tap("Close");
                    continue;
                }
                // A player whose turn it is and who has found nothing to play for a while tries
                // every bone again.
                if (ActiveSeat() == seat && ++_waitedOnTurn[size_t(seat)] % 40 == 0) {
                    Note(fmt::format("{} tries every bone again", Name(seat)));
                    player.TryAgain();
                }
                const auto action = player.PlayOnce();
                if (action != PointerPlayer::Action::Waited)
                    _waitedOnTurn[size_t(seat)] = 0;
                AnswerExits();
                if (action == PointerPlayer::Action::Stuck) {
                    Fail(fmt::format("{} got stuck at {}\nwhile {} saw {}\nand the server holds {}",
                        Name(seat), player.Scene().dump(), Name(1 - seat),
                        _host.Player(1 - seat).Scene().dump(), Record().dump()));
                    return;
                }
                over[size_t(seat)] = action == PointerPlayer::Action::GameOver;
            }
            // A screen may lag the record until its player acts and learns of the change (a turn
            // refused, then the reload prompt) or the next push or poll brings it, but not for long.
            const int step = Record().value("step", 0);
            if ((step != lastComparedStep || _pending) && !over[0] && !over[1]) {
                const auto difference = Compare();
                if (!difference) {
                    _pending.reset();
                } else if (!difference->empty()) {
                    if (!_pending)
                        _pendingSince = _host.Frames();
                    _pending.emplace(step, *difference);
                    if (_host.Frames() - _pendingSince > LagFrames) {
                        Fail(fmt::format("at step {}, for {} frames: {}", step, LagFrames, *difference));
                        _pending.reset();
                    }
                }
            }
            lastComparedStep = step;
        }
        if (!(over[0] && over[1]))
            Fail(fmt::format("the match did not end on both screens (ann {}, bob {})", over[0], over[1]));
    }

    /// What differs between the two screens at rest and the record; nothing when they agree, an
    /// empty text when there is nothing to compare (between games, behind the reload prompt).
    std::optional<std::string> Compare()
    {
        std::optional<std::string> difference;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const Json ann = _host.Player(0).Rest();
            const Json bob = _host.Player(1).Rest();
            if (ann.is_null() || bob.is_null() || !HoldsAGame(ann) || !HoldsAGame(bob) ||
                !Driving::FindButton(ann, "Reload").is_null() ||
                !Driving::FindButton(bob, "Reload").is_null())
                return std::string();
            difference = Disagreement(ann, bob, Record());
            if (!difference)
                return std::nullopt;
            _host.Step(30);
        }
        return difference;
    }

    void Check()
    {
        const Json record = Record();
        if (!IsOver(record.value("status", 0)))
            Fail(fmt::format("the server's match is not over: {}", record.dump()));
        if (record.value("status", 0) == int(MultiplayerMatchStatus::Ended) &&
            _host.Server.Accepted["COMPLETE"] != 1)
            Fail(fmt::format("the match ended with {} completions", _host.Server.Accepted["COMPLETE"]));
        if (const auto broken = BrokenChain(_host.Server.History))
            Fail("the turns taken: " + *broken);
        for (int seat = 0; seat < 2; ++seat) {
            auto& driver = _host.Driver(seat);
            for (const std::string& error : driver.Errors)
                Fail(fmt::format("{} met an unhandled error: {}", Name(seat), error));
            for (const Json& warning : driver.Warnings)
                ++_report.Warnings[warning.value("type", "")];
            for (const Json& warning : driver.Warnings)
                if (AnimationWarnings.contains(warning.value("type", "")))
                    Fail(fmt::format("{} warned: {}", Name(seat), warning.dump()));
            if (!driver.Running())
                Fail(fmt::format("{}'s program is gone", Name(seat)));
            else if (const int status = driver.Leave(); status != 0)
                Fail(fmt::format("{}'s program ended with {}", Name(seat), status));
            // The console keeps what no answer carried: a crash's last words, a warning dropped by
            // the report limits.
            std::ifstream console(_directory / Name(seat) / "console.log");
            std::stringstream text;
            text << console.rdbuf();
            for (const std::string& warning : AnimationWarnings)
                if (text.str().find(warning) != std::string::npos)
                    Fail(fmt::format("{}'s console tells of \"{}\"", Name(seat), warning));
        }
    }

    std::mt19937_64 _rng;
    std::filesystem::path _directory;
    TestHost _host;
    FaultReport _report;
    std::string _match;
    std::array<std::string, 2> _sideMatches;
    std::array<std::pair<int, int>, 2> _sizes {{{428, 926}, {428, 926}}};
    std::array<bool, 2> _focused {true, true};
    std::array<size_t, 2> _exits {0, 0};
    std::array<int, 2> _waitedOnTurn {0, 0};
    /// A difference seen at the step, not yet cleared.
    std::optional<std::pair<int, std::string>> _pending;
    int64_t _pendingSince = 0;
};

} // namespace

std::string FaultReport::Text() const
{
    std::string text = fmt::format("seed {} ({}): {} frames, {} turns taken, {} reloads, {:.1f} s\n", Seed,
        Kind, Frames, Publishes, Reloads, Seconds);
    for (const auto& [type, count] : Warnings)
        text += fmt::format("warned {}x: {}\n", count, type);
    for (const std::string& failure : Failures)
        text += "FAILED: " + failure + "\n";
    text += "fault log:\n";
    for (const std::string& line : Log)
        text += "  " + line + "\n";
    return text;
}

FaultReport RunFaultSeed(uint64_t seed, const std::filesystem::path& dataDirectory)
{
    return FaultRun(seed, dataDirectory).Run();
}

std::vector<uint64_t> ParseSeeds(const std::string& text)
{
    std::vector<uint64_t> seeds;
    std::stringstream parts(text);
    std::string part;
    const std::regex range("\\s*([0-9]+)\\s*(?:-\\s*([0-9]+))?\\s*");
    while (std::getline(parts, part, ',')) {
        std::smatch found;
        if (!std::regex_match(part, found, range))
            return {};
        const uint64_t first = std::stoull(found[1]);
        const uint64_t last = found[2].matched ? std::stoull(found[2]) : first;
        for (uint64_t seed = first; seed <= last; ++seed)
            seeds.push_back(seed);
    }
    return seeds;
}

} // namespace Kavelo::Hosting
