/*
 * Keeps the unread chat count of the current multiplayer match as a bloc state. Three
 * subscriptions made in the constructor turn match changes, pushed counts and focus changes into
 * events; PushEvent hands these to the base bloc, and MapEventToState works out the next state
 * from the event and the current state. Opening the chat also goes the other way, as a zeroed copy
 * of the match is pushed to the MatchBloc. Dispose ends the subscriptions, whose callbacks hold a
 * bare pointer to this object.
 */
#include "Match/Chat/ChatBloc.h"

#include "Models/BlitzMatch.h"
#include "Models/CasualMatch.h"
#include "Models/MatchExtensions.h"
#include "Runtime/TypeName.h"
#include "Tools/Diagnostics/InstanceTracker.h"

#include <fmt/format.h>

namespace Kavelo {

std::string ChatBloc::ChatCountState::ToString() const
{
    return fmt::format("ChatCount:{} Focused:{}", UnreadCount, IsGameFocused ? "True" : "False");
}

ChatBloc::ChatBloc(ChatRepository& repo, GameFocusListener& gameFocusListener, MatchBloc& matchBloc)
    : Bloc(std::make_shared<NoMatch>()), _matchBloc(matchBloc), _repo(repo),
      _gameFocusListener(gameFocusListener)
{
    InstanceTracker::Register(*this);
    // The callback captures this, so the subscription is kept in _disposables and must end before
    // the object does.
    _disposables +=
        _matchBloc.OnMatchChanges().Subscribe([this](const MatchOption& match) { OnMatchChanged(match); });
    _disposables += _repo.IncomingUnreadCount().Subscribe([this](const std::vector<ChatUnreadCount>& counts) {
        PushEvent(std::make_shared<UnreadCountsReceived>(counts));
    });
    _disposables += _gameFocusListener.OnGameFocus().Subscribe([this](const bool& focused) {
        if (focused)
            PushEvent(std::make_shared<GameFocused>());
        else
            PushEvent(std::make_shared<GameUnfocused>());
    });
}

ChatBloc::~ChatBloc()
{
    Dispose();
}

void ChatBloc::Dispose()
{
    // The destructor calls Dispose again after an explicit call; the exchange lets the body run
    // once, so Register is matched by a single Deregister.
    if (std::exchange(_disposed, true))
        return;
    Bloc::Dispose();
    _disposables.Dispose();
    InstanceTracker::Deregister(*this);
}

int ChatBloc::UnreadCount() const
{
    return CountOf(CurrentState());
}

Observable<int> ChatBloc::OnUnreadCountChanged() const
{
    // Select maps without dropping repeats: a state that differs only in focus gives the same
    // number again.
    return OnStateChanges().Select(&CountOf);
}

int ChatBloc::CountOf(const StatePtr& state)
{
    // Any state other than ChatCountState, and a null pointer too, fails the cast and counts as 0.
    if (const auto* count = dynamic_cast<const ChatCountState*>(state.get()))
        return count->UnreadCount;
    return 0;
}

void ChatBloc::OnMatchChanged(const MatchOption& match)
{
    // An absent match and one that is not multiplayer both take the first branch and clear the
    // state.
    MatchExtensions::WhereMultiplayer(match).Switch([&] { PushEvent(std::make_shared<MatchCleared>()); },
        [&](const std::shared_ptr<const MultiplayerMatch>& multiplayer) {
            PushEvent(std::make_shared<MatchLoaded>(
                multiplayer->Uuid(), multiplayer->RelatedChatUuid(), multiplayer->ChatUnreadCount()));
        });
}

void ChatBloc::PushEvent(EventPtr event)
{
    // Both tests must run before the event is moved into the base call, which may also replace the
    // current state.
    const bool chatOpened = dynamic_cast<const ChatOpened*>(event.get()) != nullptr;
    const bool hadCount = dynamic_cast<const ChatCountState*>(CurrentState().get()) != nullptr;
    Bloc::PushEvent(std::move(event));
    // The count is cleared here first: when it came by push, the record may already say 0, and then
    // the current-match holder sees no change in the zeroed copy and nothing comes back.
    if (chatOpened && hadCount)
        ZeroMatchUnreadCount();
}

void ChatBloc::ZeroMatchUnreadCount()
{
    const auto current = _matchBloc.CurrentMatch();
    // Casual is tried first, then blitz; a match of neither kind leaves zeroed empty and no update
    // is pushed.
    Option<MatchRef> zeroed =
        MatchExtensions::WhereCasual(current).Map([](const std::shared_ptr<const CasualMatch>& casual) {
            return MatchRef(casual->CopyWithZeroUnreadCount());
        });
    zeroed = zeroed.OrElse([&] {
        return MatchExtensions::WhereBlitz(current).Map([](const std::shared_ptr<const BlitzMatch>& blitz) {
            return MatchRef(blitz->CopyWithZeroUnreadCount());
        });
    });
    zeroed.IfSomething([&](const MatchRef& match) {
        _matchBloc.PushEvent(std::make_shared<MatchBloc::UpdateMatch>(match));
    });
}

std::string ChatBloc::NullEventText() const
{
    return fmt::format(
        "ChatBloc.MapEventToState invalid args: {} {}", "", ShortTypeNameOfObject(*CurrentState()));
}

ChatBloc::StatePtr ChatBloc::MapEventToState(const EventPtr& event)
{
    const auto* state = dynamic_cast<const ChatCountState*>(CurrentState().get());

    if (dynamic_cast<const MatchCleared*>(event.get()))
        return std::make_shared<NoMatch>();

    if (const auto* loaded = dynamic_cast<const MatchLoaded*>(event.get())) {
        // With no count yet, the first match loaded sets the uuids that later events are compared
        // with.
        if (!state)
            return std::make_shared<ChatCountState>(
                loaded->MatchUuid, loaded->RelatedChatUuid, loaded->UnreadCount, true);
        // Another match takes over only after the current one has been cleared.
        if (state->IsGameFocused && state->MatchUuid == loaded->MatchUuid &&
            state->RelatedChatUuid == loaded->RelatedChatUuid && loaded->UnreadCount >= 0)
            return state->CopyWithUnreadCount(loaded->UnreadCount);
        return nullptr;
    }

    if (const auto* received = dynamic_cast<const UnreadCountsReceived*>(event.get())) {
        if (!state || !state->IsGameFocused)
            return nullptr;
        // The first entry for the related chat decides. With counts {a: 3, b: 5} and related chat
        // b the state gets 5; a list without b gives null, not a count of 0.
        for (const auto& count : received->UnreadCounts) {
            if (count.ChatUuid == state->RelatedChatUuid)
                return count.UnreadCount >= 0 ? state->CopyWithUnreadCount(count.UnreadCount) : nullptr;
        }
        return nullptr;
    }

    if (dynamic_cast<const ChatOpened*>(event.get()))
        return state ? state->CopyWithUnreadCount(0) : nullptr;
    if (dynamic_cast<const GameFocused*>(event.get()))
        return state ? state->CopyWithIsGameFocused(true) : nullptr;
    if (dynamic_cast<const GameUnfocused*>(event.get()))
        return state ? state->CopyWithIsGameFocused(false) : nullptr;
    return InvalidTransition(event);
}

} // namespace Kavelo
