/*
 * Keeps two states apart: whether chat applies to the match, which changes at once, and whether
 * the button has appeared, which follows the animator's clip events. LayoutForMatch and Hide set
 * the first and start the animation; OnChatShown and OnChatHidden set the second. The unread count
 * is stored on every change but reaches the badge only while the button is visible.
 */
#include "UI/Hud/ChatButton.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Match/Actions/IMatchActions.h"
#include "Match/Chat/ChatBloc.h"
#include "Models/MatchExtensions.h"
#include "UI/Hud/NumberedBadge.h"

namespace Kavelo {

ChatButton::ChatButton(Parts parts) : _badge(parts.Badge), _button(parts.Button), _animator(parts.Animator)
{
    // The animator keeps these handlers, so they hold a weak reference in case it outlives the
    // button.
    auto self = WeakRef<ChatButton>(this);
    parts.Animator.SetEventHandler(ShownEvent, [self] {
        if (self)
            self->OnChatShown();
    });
    parts.Animator.SetEventHandler(HiddenEvent, [self] {
        if (self)
            self->OnChatHidden();
    });
}

void ChatButton::OnCreated()
{
    if (auto button = _button.Get())
        _tap = button->Clicked.Subscribe([this] { ShowChat(); });
}

void ChatButton::SetDependencies(IMatchActions& matchActions, ChatBloc& chatBloc)
{
    _matchActions = &matchActions;
    _chatBloc = &chatBloc;
    OnDependenciesSet();
}

void ChatButton::Init()
{
    _counts =
        _chatBloc->OnUnreadCountChanged().Subscribe([this](const int& count) { SetChatUnreadCount(count); });
}

void ChatButton::OnDestroy()
{
    _counts.Dispose();
    _tap.Dispose();
}

void ChatButton::SetChatUnreadCount(int count)
{
    _chatUnreadCount = count;
    // A badge that changes while the button is away would show on its own; it waits for the button.
    if (_isChatVisible)
        if (auto badge = _badge.Get())
            badge->SetNumber(count);
}

void ChatButton::ShowChat()
{
    // A tap can still land while the button is animating away; by then chat is no longer active.
    if (!_isChatActive || !_matchActions)
        return;
    _matchActions->DoAction(MatchAction::ShowChat);
    SetChatUnreadCount(0);
}

void ChatButton::LayoutForMatch(const Match& match)
{
    _isChatActive = MatchExtensions::HasNonMutedMultiplayerOpponent(match);
    if (auto animator = _animator.Get())
        animator->SetBool(ShowKey, _isChatActive);
}

void ChatButton::Hide()
{
    _isChatActive = false;
    if (auto animator = _animator.Get())
        animator->SetBool(ShowKey, false);
}

void ChatButton::OnChatShown()
{
    _isChatVisible = true;
    // Catches up with counts that came in while the button was hidden.
    if (auto badge = _badge.Get())
        badge->SetNumber(_chatUnreadCount);
}

void ChatButton::OnChatHidden()
{
    _isChatVisible = false;
}

} // namespace Kavelo
