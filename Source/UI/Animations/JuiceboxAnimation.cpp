/*
 * Shows a short text on the banner with a sound to match and completes when the banner reports
 * that its show has ended. The subscription in _clipEnded links the two, and OnCancel drops it.
 */
#include "UI/Animations/JuiceboxAnimation.h"

#include "Services/Audio/AudioHaptics.h"
#include "UI/Animations/OverlayViews.h"

namespace Kavelo {

// None gives an empty text. The views point at string literals, so they stay valid for any caller.
std::string_view JuiceboxAnimation::TextFor(JuiceboxType type)
{
    switch (type) {
    case JuiceboxType::Pass:
        return "Pass!";
    case JuiceboxType::NewRound:
        return "New Round";
    case JuiceboxType::PlayAgain:
        return "Play Again";
    case JuiceboxType::Domino:
        return "Kavelo!";
    case JuiceboxType::Locked:
        return "Locked!";
    case JuiceboxType::None:
        break;
    }
    return "";
}

AudioHapticKey JuiceboxAnimation::SoundFor(JuiceboxType type)
{
    switch (type) {
    case JuiceboxType::Pass:
        return AudioHapticKey::Pass;
    case JuiceboxType::NewRound:
        return AudioHapticKey::Wash;
    case JuiceboxType::Domino:
        return AudioHapticKey::RoundWon;
    case JuiceboxType::Locked:
        return AudioHapticKey::Locked;
    // Play Again has a text but no sound of its own.
    case JuiceboxType::PlayAgain:
    case JuiceboxType::None:
        break;
    }
    return AudioHapticKey::None;
}

void JuiceboxAnimation::Run(GameViewRefs& refs)
{
    _gameViewRefs = &refs;
    _juiceBoxModal = OverlayOf(refs, &TableOverlays::Banner);
    AudioHaptics::Play(SoundFor(_type));
    if (!_juiceBoxModal) {
        // Without a banner there is no clip to wait for; the queue must not stall on it.
        Complete();
        return;
    }
    // Subscribed before Show, so that an end reported during that call is not missed.
    _clipEnded = _juiceBoxModal->ShowCompleted().Subscribe([this] { Complete(); });
    _juiceBoxModal->UpdateText(std::string(TextFor(_type)));
    _juiceBoxModal->Show();
}

void JuiceboxAnimation::OnCancel()
{
    // Dropped before Hide, so that an end reported by hiding the banner cannot complete a
    // cancelled animation.
    _clipEnded = {};
    // Looked up again: the banner may have been destroyed since the show began.
    if (auto banner = _gameViewRefs ? OverlayOf(*_gameViewRefs, &TableOverlays::Banner) : nullptr)
        banner->Hide();
}

} // namespace Kavelo
