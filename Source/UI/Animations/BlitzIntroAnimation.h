#pragma once

#include "Runtime/Subscription.h"
#include "UI/AnimationQueue/GameAnimation.h"

namespace Kavelo {

class IBlitzIntro;

/// Plays the intro of a blitz match. Its completion tells the blitz timers, which wait for it, that
/// the intro is over; so does its cancellation, which hides the intro without completing.
class BlitzIntroAnimation : public GameAnimation {
public:
    BlitzIntroAnimation() = default;

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override;
    void OnComplete() override;

private:
    IBlitzIntro* _introUI = nullptr;
    GameViewRefs* _gameViewRefs = nullptr;
    Subscription _clipEnded;
};

} // namespace Kavelo
