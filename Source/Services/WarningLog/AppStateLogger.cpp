/*
 * Keeps the trail in a deque and follows the blocs through one event that they all share.
 * OnBlocEvent tells from the previous state's type which holder moved and writes the transition;
 * for the match, loader and turn holders it also updates the remembered match ids and compares
 * them. A mismatch goes out through Remote::Log, and RemoteLogger empties the trail into its
 * report, so a transition has to be written before the check to travel with its own warning.
 */
#include "Services/WarningLog/AppStateLogger.h"

#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"
#include "Tools/Bloc/Bloc.h"

#include <chrono>
#include <fmt/format.h>
#include <set>

namespace Kavelo {

namespace {

UtcTime Now()
{
    // The main loop's clock comes first; the system clock serves lines logged while no loop is
    // current.
    if (auto* loop = MainLoop::TryCurrent())
        return loop->UtcNow();
    return std::chrono::system_clock::now();
}

/// "HH:mm:ss.f": the time of day with the tenths of a second, cut, not rounded.
std::string TimeOfDay(UtcTime time)
{
    using namespace std::chrono;
    const auto sinceMidnight = time - floor<days>(time);
    // Whole tenths are cut out of the milliseconds: 13:05:09.870 is 47109870 ms, so 471098 tenths
    // and 47109 seconds, which print as "13:05:09.8".
    const auto tenths = duration_cast<milliseconds>(sinceMidnight).count() / 100;
    const auto seconds = tenths / 10;
    return fmt::format("{:02}:{:02}:{:02}.{}", seconds / 3600, seconds / 60 % 60, seconds % 60, tenths % 10);
}

template <typename T>
const T* As(const BlocObjectPtr& object)
{
    // Gives null for an empty pointer as well as for an object of another type, so callers need a
    // single test.
    return dynamic_cast<const T*>(object.get());
}

template <typename T>
const T* As(const Option<BlocObjectPtr>& object)
{
    return object.Select(
        []() -> const T* { return nullptr; }, [](const BlocObjectPtr& state) { return As<T>(state); });
}

} // namespace

AppStateLogger::AppStateLogger()
{
    Bloc<>::OnEvent.Add(Bloc<>::Transition::Of<&AppStateLogger::OnBlocEvent>(this));
    _attached = true;
}

AppStateLogger::~AppStateLogger()
{
    Dispose();
}

void AppStateLogger::Dispose()
{
    // The exchange makes a second call do nothing, so the destructor may follow an explicit
    // Dispose.
    if (!std::exchange(_attached, false))
        return;
    // The delegate is built anew from the same method and object as in the constructor; both
    // places must name the same pair for the removal to find it.
    Bloc<>::OnEvent.Remove(Bloc<>::Transition::Of<&AppStateLogger::OnBlocEvent>(this));
}

void AppStateLogger::Log(std::string_view line)
{
    _entries.push_back(TimeOfDay(Now()) + " " + std::string(line));
    if (_entries.size() >= MaxEntries)
        _entries.pop_front();
}

std::string AppStateLogger::Flush()
{
    if (_entries.empty())
        return {};
    std::string text;
    for (const auto& entry : _entries) {
        text += entry;
        text += '\n';
    }
    Console::Log(text);
    _entries.clear();
    return text;
}

void AppStateLogger::Clear()
{
    _entries.clear();
}

void AppStateLogger::OnBlocEvent(
    const BlocObjectPtr& event, const BlocObjectPtr& previous, const Option<BlocObjectPtr>& newState)
{
    if (!previous)
        return;

    if (As<MatchBloc::State>(previous)) {
        WriteTransition(event, previous, newState);
        // Without a new state the event changed nothing, so the remembered id stays; a new state
        // that holds no match resets it to None.
        if (newState.IsSomething()) {
            const auto* matchState = As<MatchBloc::MatchState>(newState);
            _matchBlocUuid = matchState ? matchState->Match->Uuid() : std::string(None);
        }
        CheckMismatch();
    }

    if (As<MatchLoaderBloc::State>(previous)) {
        WriteTransition(event, previous, newState);
        if (newState.IsSomething()) {
            // The loaded state carries no match id: the match holder names the match from then on.
            const auto* loading = As<MatchLoaderBloc::MatchUuidState>(newState);
            _matchLoaderBlocUuid = loading ? loading->MatchUuid : std::string(None);
        }
        CheckMismatch();
    }

    if (As<PublishStatusBloc::State>(previous))
        WriteTransition(event, previous, newState);

    if (As<GameTurnBloc::State>(previous)) {
        // Both start from the remembered ids, so an event without a new state compares equal below
        // and leaves no line, unlike with the other holders.
        std::string matchUuid = _gameTurnBlocMatchUuid;
        std::string gameUuid = _gameTurnBlocGameUuid;
        if (newState.IsSomething()) {
            if (const auto* turn = As<GameTurnBloc::TurnState>(newState)) {
                matchUuid = turn->MatchUuid;
                const auto& events = turn->GameTurn->GameEvents();
                // The game id comes from the newest recorded event, apart from the id that the
                // turn state itself carries, so the two can be compared. "Missing" differs from
                // None, so CheckMismatch counts it like an id.
                gameUuid = events.empty() ? std::string("Missing") : events.back().MatchUuid();
            } else if (const auto* match = As<GameTurnBloc::MatchState>(newState)) {
                matchUuid = match->MatchUuid;
                gameUuid = None;
            } else {
                matchUuid = None;
                gameUuid = None;
            }
        }
        // The turn holder changes with every recorded play; only a change of match is worth a line.
        if (matchUuid != _gameTurnBlocMatchUuid || gameUuid != _gameTurnBlocGameUuid) {
            // Stored before the check, because CheckMismatch reads the members and not these
            // locals.
            _gameTurnBlocMatchUuid = std::move(matchUuid);
            _gameTurnBlocGameUuid = std::move(gameUuid);
            WriteTransition(event, previous, newState);
            CheckMismatch();
        }
    }
}

void AppStateLogger::WriteTransition(
    const BlocObjectPtr& event, const BlocObjectPtr& previous, const Option<BlocObjectPtr>& newState)
{
    const std::string newPart = newState.Select([] { return std::string(None); },
        [](const BlocObjectPtr& state) { return ClassPart(state.get(), 1); });
    // Only a state with a loaded match has a step to show; otherwise the suffix is empty and the
    // line ends in a space.
    const auto* matchState = As<MatchBloc::MatchState>(newState);
    const std::string suffix = matchState ? fmt::format("Step:{}", matchState->Match->Step()) : std::string();
    Log(fmt::format("BLOC: [{}] {} {} ▷ {} {}", ClassPart(event.get(), 0), ClassPart(event.get(), 1),
        ClassPart(previous.get(), 1), newPart, suffix));
}

void AppStateLogger::CheckMismatch()
{
    // The loader's id is left out: it names the match being loaded, which may rightly differ.
    std::set<std::string> uuids;
    // The set folds equal ids into one and None is skipped, as a holder without a match cannot
    // disagree. "a", None, None gives one entry and stays quiet; "a", "b", "b" gives two and
    // warns.
    for (const auto* uuid : {&_matchBlocUuid, &_gameTurnBlocMatchUuid, &_gameTurnBlocGameUuid}) {
        if (*uuid != None)
            uuids.insert(*uuid);
    }
    if (uuids.size() <= 1)
        return;
    // The loader's id is printed first although it took no part in the comparison, to show what
    // was being loaded at that moment.
    Remote::Log("AppStateLogger", "Mismatch match uuids", LogSeverity::Warning,
        fmt::format("{} : {} : {} : {}", _matchLoaderBlocUuid, _matchBlocUuid, _gameTurnBlocMatchUuid,
            _gameTurnBlocGameUuid));
}

} // namespace Kavelo
