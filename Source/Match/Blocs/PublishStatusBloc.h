#pragma once

#include "Match/Blocs/MatchBloc.h"
#include "Runtime/Subscription.h"
#include "Tools/Bloc/Bloc.h"
#include "Tools/Diagnostics/Remote.h"

#include <cstdint>
#include <exception>

namespace Kavelo {

struct PublishStatusBlocState : BlocObject { };
struct PublishStatusBlocEvent : BlocObject { };

/// How far publishing the current match has come, by game step: a step being sent, confirmed or
/// failed. The status only moves forward in steps, so a late answer for an older step never
/// overwrites a newer one; and it falls back to no match whenever the current match goes.
class PublishStatusBloc final : public Bloc<PublishStatusBlocState, PublishStatusBlocEvent> {
public:
    // ---- States ----
    struct NoMatch final : State { };
    struct StepState : State {
        explicit StepState(int step) : Step(step) { }
        int Step;
    };
    struct Published final : StepState {
        using StepState::StepState;
    };
    struct Pending final : StepState {
        using StepState::StepState;
    };
    struct Error final : StepState {
        Error(int step, std::exception_ptr exception) : StepState(step), Exception(std::move(exception)) { }
        std::exception_ptr Exception;
    };

    // ---- Events ----
    struct MatchUnloaded final : Event { };
    struct StepEvent : Event {
        explicit StepEvent(int step) : Step(step) { }
        int Step;
    };
    struct PublishStarted final : StepEvent {
        using StepEvent::StepEvent;
    };
    struct PublishCompleted final : StepEvent {
        using StepEvent::StepEvent;
    };
    struct PublishFailed final : StepEvent {
        PublishFailed(int step, std::exception_ptr exception)
            : StepEvent(step), Exception(std::move(exception))
        {
        }
        std::exception_ptr Exception;
    };

    PublishStatusBloc(MatchBloc& matchBloc, IAppStateLogger& asl);
    ~PublishStatusBloc() override;

    /// Changes each time the current match is unloaded: the answer to a send that began under another
    /// value belongs to a match that is gone.
    std::uint64_t MatchSession() const { return _matchSession; }

    void Dispose() override;

private:
    StatePtr MapEventToState(const EventPtr& event) override;
    std::string NullEventText() const override;

    IAppStateLogger& _asl;
    std::uint64_t _matchSession = 0;
    bool _disposed = false;
    Subscription _matchBlocSub;
};

} // namespace Kavelo
