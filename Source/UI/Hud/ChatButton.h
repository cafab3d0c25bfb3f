#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Runtime/Subscription.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class Animator;
class Button;
class ChatBloc;
class IMatchActions;
class Match;
class NumberedBadge;

/// The chat button of a match against a person, with the count of unread messages on its badge.
/// Counts that arrive while it is hidden are kept and shown once it has appeared.
class ChatButton : public DIComponent {
public:
    static constexpr const char* ShowKey = "Show";
    /// The clip events at the end of the show and hide animations.
    static constexpr const char* ShownEvent = "OnChatShown";
    static constexpr const char* HiddenEvent = "OnChatHidden";

    struct Parts {
        NumberedBadge& Badge;
        Kavelo::Button& Button;
        Kavelo::Animator& Animator;
    };

    explicit ChatButton(Parts parts);

    void SetDependencies(IMatchActions& matchActions, ChatBloc& chatBloc);

    void SetChatUnreadCount(int count);
    int ChatUnreadCount() const { return _chatUnreadCount; }
    /// The tap: opens the chat while it applies to the match.
    void ShowChat();
    void LayoutForMatch(const Match& match);
    void Hide();
    void OnChatShown();
    void OnChatHidden();

    bool IsChatActive() const { return _isChatActive; }
    bool IsChatVisible() const { return _isChatVisible; }

protected:
    void OnCreated() override;
    void Init() override;
    void OnDestroy() override;

private:
    WeakRef<NumberedBadge> _badge;
    WeakRef<Kavelo::Button> _button;
    WeakRef<Kavelo::Animator> _animator;
    IMatchActions* _matchActions = nullptr;
    ChatBloc* _chatBloc = nullptr;
    int _chatUnreadCount = 0;
    bool _isChatVisible = false;
    bool _isChatActive = false;
    Subscription _tap;
    Subscription _counts;
};

} // namespace Kavelo
