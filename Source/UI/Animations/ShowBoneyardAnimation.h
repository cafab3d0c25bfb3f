#pragma once

#include "Runtime/Subscription.h"
#include "UI/AnimationQueue/GameAnimation.h"

namespace Kavelo {

class BoneyardView;

/// Slides the boneyard panel in or out, and ends with its clip.
class ShowBoneyardAnimation : public GameAnimation {
public:
    explicit ShowBoneyardAnimation(bool shouldShowBoneyard) : _shouldShowBoneyard(shouldShowBoneyard) { }

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override { _clipEnded = {}; }
    void OnComplete() override { _clipEnded = {}; }

private:
    bool _shouldShowBoneyard;
    BoneyardView* _boneyardView = nullptr;
    Subscription _clipEnded;
};

} // namespace Kavelo
