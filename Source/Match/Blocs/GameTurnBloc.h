#pragma once

#include "Game/GameData.h"
#include "Game/Serialization/GameTurn.h"
#include "Tools/Bloc/Bloc.h"
#include "Tools/Functional/Option.h"
#include "Tools/NotificationCenter/NotificationType.h"

#include <string>

namespace Kavelo {

struct GameTurnBlocState : BlocObject { };
struct GameTurnBlocEvent : BlocObject { };

/// The turn record of the current match. The server's turns come in through the match updater; the
/// local game's rule events are recorded into it by the game controller; the turn publisher sends
/// what settles here.
class GameTurnBloc final : public Bloc<GameTurnBlocState, GameTurnBlocEvent> {
public:
    // ---- States ----
    struct NoMatch final : State { };
    struct MatchState : State {
        explicit MatchState(std::string matchUuid);
        std::string MatchUuid;
    };
    /// The match has no recorded turn yet: a new game is to be dealt.
    struct EmptyTurn final : MatchState {
        using MatchState::MatchState;
    };
    struct TurnState : MatchState {
        TurnState(std::string matchUuid, GameTurnRef gameTurn);
        GameTurnRef GameTurn;
    };
    /// The turn is being recorded.
    struct OpenTurn final : TurnState {
        using TurnState::TurnState;
    };
    /// The turn is complete; the other side is to move.
    struct ClosedTurn final : TurnState {
        using TurnState::TurnState;
    };
    struct GameOver final : TurnState {
        using TurnState::TurnState;
    };

    // ---- Events ----
    struct ClearMatch final : Event { };
    struct MatchEvent : Event {
        explicit MatchEvent(std::string matchUuid);
        std::string MatchUuid;
    };
    struct TurnEvent : MatchEvent {
        TurnEvent(std::string matchUuid, Option<GameTurnRef> gameTurn)
            : MatchEvent(std::move(matchUuid)), GameTurn(std::move(gameTurn))
        {
        }
        Option<GameTurnRef> GameTurn;
    };
    struct LoadTurnForNewMatch final : TurnEvent {
        using TurnEvent::TurnEvent;
    };
    struct LoadTurnForCurrentMatch final : TurnEvent {
        using TurnEvent::TurnEvent;
    };
    struct AddGameEvent final : MatchEvent {
        AddGameEvent(
            std::string matchUuid, Kavelo::NotificationType notificationType, Kavelo::GameData gameData)
            : MatchEvent(std::move(matchUuid)), NotificationType(notificationType),
              GameData(std::move(gameData))
        {
        }
        Kavelo::NotificationType NotificationType;
        Kavelo::GameData GameData;
    };
    struct TurnCompleted final : MatchEvent {
        using MatchEvent::MatchEvent;
    };
    struct GameCompleted final : MatchEvent {
        using MatchEvent::MatchEvent;
    };

    GameTurnBloc();

    /// The latest step of the held turn; 0 while no turn is held.
    int CurrentStep() const;
    Option<GameTurnRef> CurrentGameTurn() const;

private:
    StatePtr MapEventToState(const EventPtr& event) override;
    std::string NullEventText() const override;
    StatePtr MapForCurrentMatch(const EventPtr& event, const MatchState& state);

    static StatePtr Load(const std::string& matchUuid, const Option<GameTurnRef>& gameTurn);
    static StatePtr LoadIfNewer(
        const std::string& matchUuid, const Option<GameTurnRef>& incoming, const GameTurn& held);
    StatePtr AddFirstEvent(const EmptyTurn& state, const AddGameEvent& event);
    StatePtr AppendEvent(const OpenTurn& state, const AddGameEvent& event);
    StatePtr StartNewTurn(const ClosedTurn& state, const AddGameEvent& event);
    template <typename Closed>
    StatePtr Close(const OpenTurn& state, const char* failureType);
};

} // namespace Kavelo
