#pragma once

#include "Match/Blocs/IMatchBloc.h"
#include "Models/Match.h"
#include "Tools/Bloc/Bloc.h"

namespace Kavelo {

struct MatchBlocState : BlocObject { };
struct MatchBlocEvent : BlocObject { };

/// The one match that the module shows, and its phase: in play, waiting for a blitz opponent, or over.
/// Pushed data, polled and refetched copies and the module's own publishes all arrive as updates; only
/// a copy that is really newer, or different in a way that the game shows, replaces the held match.
class MatchBloc : public Bloc<MatchBlocState, MatchBlocEvent>, public IMatchBloc {
public:
    // ---- States ----
    struct NoMatch final : State { };
    struct MatchState : State {
        explicit MatchState(MatchRef match);
        MatchRef Match;
    };
    struct ActiveMatch final : MatchState {
        using MatchState::MatchState;
    };
    /// A blitz match still waiting for its opponent.
    struct LoadingMatch final : MatchState {
        using MatchState::MatchState;
    };
    struct EndedMatch final : MatchState {
        using MatchState::MatchState;
    };

    // ---- Events ----
    struct ClearMatch final : Event { };
    struct MatchUpdateEvent : Event {
        explicit MatchUpdateEvent(MatchRef match);
        MatchRef Match;
    };
    struct LoadNewMatch final : MatchUpdateEvent {
        using MatchUpdateEvent::MatchUpdateEvent;
    };
    struct UpdateMatch final : MatchUpdateEvent {
        using MatchUpdateEvent::MatchUpdateEvent;
    };

    MatchBloc();

    MatchOption CurrentMatch() const override;
    Observable<MatchOption> OnMatchChanges() const override;

    /// The match that a state holds; nothing for a state without one.
    static MatchOption MatchForState(const StatePtr& state);
    /// Whether the incoming copy replaces the held match.
    static bool CanUpdateMatchState(const Kavelo::Match& current, const Kavelo::Match& incoming);

protected:
    StatePtr MapEventToState(const EventPtr& event) override;
    std::string NullEventText() const override;

private:
    static StatePtr StateForMatch(const MatchRef& match);
};

} // namespace Kavelo
