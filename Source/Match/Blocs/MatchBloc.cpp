/*
 * Decides which copy of a match is held and in which phase. An event enters through
 * MapEventToState, which hands an accepted match to StateForMatch to pick the phase; a null result
 * there means no new state. Readers get the match back out of the state through MatchForState,
 * both for the current value and for the stream, so the two follow one rule.
 */
#include "Match/Blocs/MatchBloc.h"

#include "Models/MatchExtensions.h"
#include "Models/MultiplayerMatch.h"
#include "Runtime/Errors.h"
#include "Runtime/TypeName.h"

#include <fmt/format.h>

namespace Kavelo {

namespace {

// Runs in the initialisers of states and events, so neither can exist with a null match; the rest
// of the code dereferences Match without testing it.
MatchRef RequireMatch(MatchRef match)
{
    if (!match)
        throw ArgumentNullException("match");
    return match;
}

/// Only when both times are known can one copy be later than the other.
bool IsLater(const Option<UtcTime>& incoming, const Option<UtcTime>& current)
{
    return incoming.Select([] { return false; },
        [&](UtcTime incomingTime) {
            return current.Select(
                [] { return false; }, [&](UtcTime currentTime) { return incomingTime > currentTime; });
        });
}

} // namespace

MatchBloc::MatchState::MatchState(MatchRef match) : Match(RequireMatch(std::move(match)))
{
}

MatchBloc::MatchUpdateEvent::MatchUpdateEvent(MatchRef match) : Match(RequireMatch(std::move(match)))
{
}

MatchBloc::MatchBloc() : Bloc(std::make_shared<NoMatch>())
{
}

MatchOption MatchBloc::CurrentMatch() const
{
    return MatchForState(CurrentState());
}

Observable<MatchOption> MatchBloc::OnMatchChanges() const
{
    return OnStateChanges().Select([](const StatePtr& state) { return MatchForState(state); });
}

MatchOption MatchBloc::MatchForState(const StatePtr& state)
{
    if (!state)
        throw InvalidOperationException("MatchBloc.MatchForState: unmatched state");
    if (const auto* matchState = dynamic_cast<const MatchState*>(state.get()))
        return matchState->Match;
    return Nothing::Default;
}

std::string MatchBloc::NullEventText() const
{
    return fmt::format(
        "MatchBloc.MapEventToState invalid args: {} {}", "", ShortTypeNameOfObject(*CurrentState()));
}

MatchBloc::StatePtr MatchBloc::MapEventToState(const EventPtr& event)
{
    // This points into the current state, so it serves only within this call and must not be kept.
    const auto* held = dynamic_cast<const MatchState*>(CurrentState().get());

    if (const auto* load = dynamic_cast<const LoadNewMatch*>(event.get())) {
        // Another match is loaded only after the held one has been cleared.
        if (held)
            return InvalidTransition(event);
        return StateForMatch(load->Match);
    }
    if (const auto* update = dynamic_cast<const UpdateMatch*>(event.get())) {
        // An update that arrives after the match was cleared is dropped here and cannot bring the
        // match back.
        if (!held || !CanUpdateMatchState(*held->Match, *update->Match))
            return nullptr;
        return StateForMatch(update->Match);
    }
    if (dynamic_cast<const ClearMatch*>(event.get()))
        return held ? std::make_shared<NoMatch>() : nullptr;
    return InvalidTransition(event);
}

MatchBloc::StatePtr MatchBloc::StateForMatch(const MatchRef& match)
{
    // The order decides: a match that counts as both over and loading becomes EndedMatch.
    if (MatchExtensions::IsMatchOver(*match))
        return std::make_shared<EndedMatch>(match);
    if (MatchExtensions::IsLoading(*match))
        return std::make_shared<LoadingMatch>(match);
    return std::make_shared<ActiveMatch>(match);
}

bool MatchBloc::CanUpdateMatchState(const Kavelo::Match& current, const Kavelo::Match& incoming)
{
    if (current.Uuid() != incoming.Uuid())
        return false;
    // An older step loses whatever its time says: with step 5 held, a copy at step 4 is refused
    // even if its Updated is later, while a copy at step 5 goes on to the tests below.
    if (incoming.Step() < current.Step())
        return false;
    if (IsLater(incoming.Updated(), current.Updated()))
        return true;
    if (MatchExtensions::IsMatchOver(current) != MatchExtensions::IsMatchOver(incoming))
        return true;
    if (MatchExtensions::IsPlayersTurn(current) != MatchExtensions::IsPlayersTurn(incoming))
        return true;
    if (MatchExtensions::GetIsMuted(current) != MatchExtensions::GetIsMuted(incoming))
        return true;

    const auto* incomingMultiplayer = dynamic_cast<const MultiplayerMatch*>(&incoming);
    const auto* currentMultiplayer = dynamic_cast<const MultiplayerMatch*>(&current);
    // What is left to compare exists only on multiplayer matches, so any other pair counts as
    // unchanged from here on.
    if (!incomingMultiplayer || !currentMultiplayer)
        return false;
    if (incomingMultiplayer->Status() != currentMultiplayer->Status())
        return true;
    // A negative count means that the server did not say; it never counts as a change.
    return incomingMultiplayer->ChatUnreadCount() >= 0 &&
        incomingMultiplayer->ChatUnreadCount() != currentMultiplayer->ChatUnreadCount();
}

} // namespace Kavelo
