/*
 * Keeps the turn of the current match as a state machine of NoMatch, EmptyTurn, OpenTurn,
 * ClosedTurn and GameOver. MapEventToState settles whether an event concerns the held match, and
 * MapForCurrentMatch picks the transition from the event and the state together. A held turn is
 * never edited: a GameTurnBuilder continues or follows it, and the result goes into a new state. A
 * server turn replaces a held one only with a higher step, and the builder asks the same of each
 * added event.
 */
#include "Match/Blocs/GameTurnBloc.h"

#include "Game/Serialization/GameEventType.h"
#include "Game/Serialization/GameTurnBuilder.h"
#include "Game/Serialization/GameTurnExtensions.h"
#include "Runtime/Errors.h"
#include "Tools/Diagnostics/Remote.h"

#include <fmt/format.h>

namespace Kavelo {

namespace {

// Records the notification under its key, so one without a key of its own is stored as a layout
// with its state.
void Add(GameTurnBuilder& builder, const std::string& matchUuid, const GameTurnBloc::AddGameEvent& event)
{
    builder.AddGameEvent(matchUuid, GameEventType::KeyFromNotification(event.NotificationType),
        Option<GameData>(event.GameData));
}

} // namespace

GameTurnBloc::MatchState::MatchState(std::string matchUuid)
    : MatchUuid(Required(std::move(matchUuid), "matchUuid"))
{
}

// The transitions dereference the turn without asking, so a TurnState has to hold one.
GameTurnBloc::TurnState::TurnState(std::string matchUuid, GameTurnRef gameTurn)
    : MatchState(std::move(matchUuid)), GameTurn(Required(std::move(gameTurn), "gameTurn"))
{
}

GameTurnBloc::MatchEvent::MatchEvent(std::string matchUuid)
    : MatchUuid(Required(std::move(matchUuid), "matchUuid"))
{
}

GameTurnBloc::GameTurnBloc() : Bloc(std::make_shared<NoMatch>())
{
}

// This is 0 while no turn is held, since an absent turn has step 0.
int GameTurnBloc::CurrentStep() const
{
    return GameTurnExtensions::LatestStep(CurrentGameTurn());
}

Option<GameTurnRef> GameTurnBloc::CurrentGameTurn() const
{
    if (auto turnState = std::dynamic_pointer_cast<const TurnState>(CurrentState()))
        return turnState->GameTurn;
    return Nothing::Default;
}

std::string GameTurnBloc::NullEventText() const
{
    return fmt::format("GameTurnBloc invalid MapEventToState {} {}", "", CurrentState()->ToString());
}

GameTurnBloc::StatePtr GameTurnBloc::MapEventToState(const EventPtr& event)
{
    // Tested before the cast to MatchEvent, so clearing works from any state and needs no match
    // uuid.
    if (dynamic_cast<const ClearMatch*>(event.get()))
        return std::make_shared<NoMatch>();

    const auto* matchEvent = dynamic_cast<const MatchEvent*>(event.get());
    if (!matchEvent)
        return InvalidTransition(event);

    if (const auto* state = dynamic_cast<const MatchState*>(CurrentState().get())) {
        // A late event of a match that was left is logged and dropped here. The same happens to
        // LoadTurnForNewMatch for a different match, so ClearMatch has to come first when the
        // match changes.
        if (matchEvent->MatchUuid != state->MatchUuid) {
            Remote::Log(*this, "MatchUuid Mismatch", state->MatchUuid + " " + matchEvent->MatchUuid);
            return nullptr;
        }
        return MapForCurrentMatch(event, *state);
    }

    // Only reached while no match is held; this is the one event that can begin one.
    if (const auto* load = dynamic_cast<const LoadTurnForNewMatch*>(matchEvent))
        return Load(load->MatchUuid, load->GameTurn);
    // The server's copy of a match that is no longer shown changes nothing.
    if (dynamic_cast<const LoadTurnForCurrentMatch*>(matchEvent))
        return nullptr;
    return InvalidTransition(event);
}

// Each cast is null unless the state is of that kind, and the branches test these pointers. A pair
// that has no branch, such as TurnCompleted without an open turn, falls through to
// InvalidTransition.
GameTurnBloc::StatePtr GameTurnBloc::MapForCurrentMatch(const EventPtr& event, const MatchState& state)
{
    const auto* emptyTurn = dynamic_cast<const EmptyTurn*>(&state);
    const auto* openTurn = dynamic_cast<const OpenTurn*>(&state);
    const auto* closedTurn = dynamic_cast<const ClosedTurn*>(&state);
    const auto* turnState = dynamic_cast<const TurnState*>(&state);

    if (const auto* load = dynamic_cast<const LoadTurnForCurrentMatch*>(event.get())) {
        if (emptyTurn)
            return Load(state.MatchUuid, load->GameTurn);
        // The held turn is passed along so that its step can be compared.
        if (turnState)
            return LoadIfNewer(state.MatchUuid, load->GameTurn, *turnState->GameTurn);
    } else if (const auto* add = dynamic_cast<const AddGameEvent*>(event.get())) {
        if (emptyTurn)
            return AddFirstEvent(*emptyTurn, *add);
        if (openTurn)
            return AppendEvent(*openTurn, *add);
        if (closedTurn)
            return StartNewTurn(*closedTurn, *add);
    } else if (dynamic_cast<const TurnCompleted*>(event.get())) {
        if (openTurn)
            return Close<ClosedTurn>(*openTurn, "No game turn on CompleteTurn");
    } else if (dynamic_cast<const GameCompleted*>(event.get())) {
        if (openTurn)
            return Close<GameOver>(*openTurn, "No game turn on CompleteGame");
    }
    return InvalidTransition(event);
}

// Chooses the state from the turn's content. An absent turn and a turn without events both give
// EmptyTurn, so a TurnState made here has at least one event.
GameTurnBloc::StatePtr GameTurnBloc::Load(const std::string& matchUuid, const Option<GameTurnRef>& gameTurn)
{
    return gameTurn.Select([&] { return StatePtr(std::make_shared<EmptyTurn>(matchUuid)); },
        [&](const GameTurnRef& turn) {
            return GameTurnExtensions::LatestGameData(*turn).Select(
                [&] { return StatePtr(std::make_shared<EmptyTurn>(matchUuid)); },
                [&](const GameData& latest) {
                    // A finished game outranks the open flag.
                    if (latest.IsOver)
                        return StatePtr(std::make_shared<GameOver>(matchUuid, turn));
                    if (turn->IsTurnOpen())
                        return StatePtr(std::make_shared<OpenTurn>(matchUuid, turn));
                    return StatePtr(std::make_shared<ClosedTurn>(matchUuid, turn));
                });
        });
}

// With a held turn at step 12, an incoming one at 12 or below gives null, and one at 13 is loaded
// whole in its place; the two are not merged.
GameTurnBloc::StatePtr GameTurnBloc::LoadIfNewer(
    const std::string& matchUuid, const Option<GameTurnRef>& incoming, const GameTurn& held)
{
    // The server's echo of a turn that this device published carries no newer step and is ignored.
    const auto newer =
        GameTurnExtensions::WhereStepGreaterThan(incoming, GameTurnExtensions::LatestStep(held));
    if (newer.IsNothing())
        return nullptr;
    return Load(matchUuid, newer);
}

// The builder is new and starts at step 0, so an event with step 0 is refused, nothing is built
// and the result is null.
GameTurnBloc::StatePtr GameTurnBloc::AddFirstEvent(const EmptyTurn& state, const AddGameEvent& event)
{
    GameTurnBuilder builder;
    Add(builder, state.MatchUuid, event);
    return builder.Build().Select(
        [&] {
            Remote::Log(*this, "No game turn on AddEventToEmptyData", event.GameData.ToString());
            return StatePtr();
        },
        [&](const GameTurnRef& turn) { return StatePtr(std::make_shared<OpenTurn>(state.MatchUuid, turn)); });
}

// The builder already holds the earlier events, so a refused event still builds: the new OpenTurn
// then has the same events as before.
GameTurnBloc::StatePtr GameTurnBloc::AppendEvent(const OpenTurn& state, const AddGameEvent& event)
{
    GameTurnBuilder builder(*state.GameTurn);
    Add(builder, state.MatchUuid, event);
    return builder.Build().Select(
        [&] {
            Remote::Log(*this, "No game turn on AddEventToOpenTurn", state.GameTurn->ToString());
            return StatePtr();
        },
        [&](const GameTurnRef& turn) { return StatePtr(std::make_shared<OpenTurn>(state.MatchUuid, turn)); });
}

GameTurnBloc::StatePtr GameTurnBloc::StartNewTurn(const ClosedTurn& state, const AddGameEvent& event)
{
    // Every turn after the first begins with the game as the previous turn left it.
    GameTurnBuilder builder;
    // The layout event keeps the step of the closed turn's last state. If that is 12, the event
    // added next needs 13 or more, and the order of these two calls matters because of it.
    builder.AddGameEvent(state.MatchUuid, std::string(GameEventType::LayoutGame),
        GameTurnExtensions::LatestGameData(*state.GameTurn));
    Add(builder, state.MatchUuid, event);
    return builder.Build().Select(
        [&] {
            Remote::Log(*this, "No game turn on AddEventToNewTurn", state.GameTurn->ToString());
            return StatePtr();
        },
        [&](const GameTurnRef& turn) { return StatePtr(std::make_shared<OpenTurn>(state.MatchUuid, turn)); });
}

// Both kinds of closing, ClosedTurn and GameOver, differ only in the state they produce and the
// text they log. No event is added, so the latest step stays the same.
template <typename Closed>
GameTurnBloc::StatePtr GameTurnBloc::Close(const OpenTurn& state, const char* failureType)
{
    GameTurnBuilder builder(*state.GameTurn);
    // The flag is cleared on the builder's copy; the turn in the old state remains open for
    // whoever still shares it.
    builder.CloseTurn();
    return builder.Build().Select(
        [&] {
            Remote::Log(*this, failureType, state.GameTurn->ToString());
            return StatePtr();
        },
        [&](const GameTurnRef& turn) { return StatePtr(std::make_shared<Closed>(state.MatchUuid, turn)); });
}

} // namespace Kavelo
