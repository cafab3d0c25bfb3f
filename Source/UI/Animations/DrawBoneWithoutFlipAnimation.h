#pragma once

#include "Engine/Tweens/TweenSequence.h"
#include "UI/AnimationQueue/GameAnimation.h"

#include <memory>
#include <string>

namespace Kavelo {

/// Lifts the bone that the local player drew out of the boneyard, still face down, while the draw
/// waits for the server; the layout that follows the approval turns it over into the hand.
class DrawBoneWithoutFlipAnimation : public GameAnimation {
public:
    static constexpr double LiftTime = 0.4;

    explicit DrawBoneWithoutFlipAnimation(std::string boneKey) : _boneKey(std::move(boneKey)) { }
    ~DrawBoneWithoutFlipAnimation() override;

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override;
    void OnComplete() override;

private:
    std::string _boneKey;
    std::shared_ptr<TweenSequence> _tween;
};

} // namespace Kavelo
