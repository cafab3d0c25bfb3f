#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

#include <string>

namespace Kavelo {

class Animator;

/// One emote as the table shows it: its animator pops it up by a player ("Show"), sends it away
/// ("Hide") and, in the emote drawer, holds it still as a button's picture ("ButtonGraphic"). The
/// hide clip calls OnHideEnd at its end, which readies the view for its next showing.
class EmoteView : public Component {
public:
    static constexpr const char* ShowKey = "Show";
    static constexpr const char* HideKey = "Hide";
    static constexpr const char* ButtonGraphicKey = "ButtonGraphic";
    /// The clip event at the end of the hide animation.
    static constexpr const char* HideEndEvent = "OnHideEnd";
    /// The clip that plays while the emote is on show.
    static constexpr const char* ShowClip = "Show";

    EmoteView(std::string key, std::string displayName);

    const std::string& Key() const { return _key; }
    const std::string& DisplayName() const { return _displayName; }

    /// Finds the view's animator and readies it at its natural size and upright.
    void Init();
    /// Brings the view in front of the others and shows it.
    void Show();
    /// Sends the view away, behind the others, only while it is on show.
    void HideIfVisible();
    void OnHideEnd();
    void SetAsButtonGraphic();

    Kavelo::Animator* Animator() const { return _animator.Get(); }

private:
    std::string _key;
    std::string _displayName;
    WeakRef<Kavelo::Animator> _animator;
};

} // namespace Kavelo
