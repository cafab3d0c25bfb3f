#pragma once

#include "Engine/Scene/WeakRef.h"
#include "UI/AnimationQueue/GameAnimation.h"

namespace Kavelo {

/// Opens the game-over modal once the moves before it have been shown, and ends when the modal has
/// finished showing. The modal picks its own texts from the current match.
class ShowGameOverAnimation : public GameAnimation {
public:
    ShowGameOverAnimation() = default;

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override { }
    void OnComplete() override { }

private:
    /// The modal may call back after the queue has let go of the animation.
    LifeToken _life;
};

} // namespace Kavelo
