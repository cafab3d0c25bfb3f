/*
 * Follows the publishing of the match step by step, by comparing the step of each event with the
 * step held. The MatchBloc stream feeds in MatchUnloaded, which drops the step and starts a new
 * session; from NoMatch only PublishStarted leads on.
 */
#include "Match/Blocs/PublishStatusBloc.h"

#include "Runtime/TypeName.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/InstanceTracker.h"

#include <fmt/format.h>

namespace Kavelo {

// Step 0 counts as published from the start, so a first send at step 1 shows as Pending.
// Subscribing comes last because the callback can run inside Subscribe and needs the members
// ready.
PublishStatusBloc::PublishStatusBloc(MatchBloc& matchBloc, IAppStateLogger& asl)
    : Bloc(std::make_shared<Published>(0)), _asl(asl)
{
    _asl.Log("PSB: New");
    InstanceTracker::Register(*this);
    // The stream replays, so a holder built while no match is held goes to no match at once.
    _matchBlocSub = matchBloc.OnMatchChanges().Subscribe(
        [this](const MatchOption& match) {
            if (match.IsNothing())
                PushEvent(std::make_shared<MatchUnloaded>());
        },
        [this](std::exception_ptr error) {
            Remote::Log(*this, "MatchBloc stream error", ExceptionExtensions::Log(error));
        },
        [this] { _asl.Log("PSB: Match sub completed"); });
}

PublishStatusBloc::~PublishStatusBloc()
{
    Dispose();
}

void PublishStatusBloc::Dispose()
{
    // The destructor calls this too, so after an explicit Dispose the second call must do nothing.
    if (std::exchange(_disposed, true))
        return;
    _asl.Log("PSB: Dispose");
    Bloc::Dispose();
    _matchBlocSub.Dispose();
    InstanceTracker::Deregister(*this);
}

std::string PublishStatusBloc::NullEventText() const
{
    return fmt::format("PublishStatusBloc MapEventToState {} {}", "", ShortTypeNameOfObject(*CurrentState()));
}

PublishStatusBloc::StatePtr PublishStatusBloc::MapEventToState(const EventPtr& event)
{
    if (dynamic_cast<const MatchUnloaded*>(event.get())) {
        ++_matchSession;
        return std::make_shared<NoMatch>();
    }
    const auto* stepEvent = dynamic_cast<const StepEvent*>(event.get());
    if (!stepEvent)
        return InvalidTransition(event);

    const int s = stepEvent->Step;
    // In NoMatch this is null, and the casts below then give false for both flags.
    const auto* state = dynamic_cast<const StepState*>(CurrentState().get());
    const bool isError = dynamic_cast<const Error*>(state) != nullptr;
    const bool isPending = dynamic_cast<const Pending*>(state) != nullptr;

    if (dynamic_cast<const PublishStarted*>(stepEvent)) {
        // A new send after an error always shows as under way.
        if (!state || isError || s > state->Step)
            return std::make_shared<Pending>(s);
        return nullptr;
    }
    // Only a send shows the status of a freshly loaded match.
    if (!state)
        return nullptr;
    // An equal step is accepted: Pending 5 becomes Published 5, while a confirmation of step 4 is
    // ignored.
    if (dynamic_cast<const PublishCompleted*>(stepEvent))
        return s >= state->Step ? std::make_shared<Published>(s) : nullptr;
    if (const auto* failed = dynamic_cast<const PublishFailed*>(stepEvent)) {
        // A failure at the held step counts only while that step is pending. Published 5 stays
        // when a failure of 5 comes late, but a failure of 6 replaces it.
        if (s > state->Step || (isPending && s == state->Step))
            return std::make_shared<Error>(s, failed->Exception);
        return nullptr;
    }
    return InvalidTransition(event);
}

} // namespace Kavelo
