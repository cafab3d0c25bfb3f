#pragma once

#include "UI/AnimationQueue/GameAnimation.h"

namespace Kavelo {

/// Resets the whole table at once when a game is cleared: every bone back at the dealer, the hand,
/// the boneyard panel, the spinner glow and the game-over modal put away.
class ClearGameAnimation : public GameAnimation {
public:
    ClearGameAnimation() = default;

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override { }
    void OnComplete() override { }

private:
    GameViewRefs* _gameViewRefs = nullptr;
};

} // namespace Kavelo
