#pragma once

#include "Runtime/Subscription.h"
#include "Services/Audio/AudioHapticKey.h"
#include "UI/AnimationQueue/GameAnimation.h"
#include "UI/Animations/JuiceboxType.h"

#include <string_view>

namespace Kavelo {

class IBannerModal;

/// Shows the short banner of a pass, a new round, a play-again, a round won by going out or a locked
/// round, with its sound, and ends when the banner's clip has.
class JuiceboxAnimation : public GameAnimation {
public:
    explicit JuiceboxAnimation(JuiceboxType type) : _type(type) { }

    /// The banner's words; empty for a type without a banner.
    static std::string_view TextFor(JuiceboxType type);
    static AudioHapticKey SoundFor(JuiceboxType type);

    JuiceboxType Type() const { return _type; }

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override;
    void OnComplete() override { _clipEnded = {}; }

private:
    JuiceboxType _type;
    IBannerModal* _juiceBoxModal = nullptr;
    GameViewRefs* _gameViewRefs = nullptr;
    Subscription _clipEnded;
};

} // namespace Kavelo
