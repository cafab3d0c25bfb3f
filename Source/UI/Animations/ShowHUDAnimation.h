#pragma once

#include "UI/AnimationQueue/GameAnimation.h"

namespace Kavelo {

/// Shows or hides the match heads-up display in step with the table.
class ShowHUDAnimation : public GameAnimation {
public:
    explicit ShowHUDAnimation(bool shouldShowHUD) : _shouldShowHUD(shouldShowHUD) { }

    bool ShouldShowHUD() const { return _shouldShowHUD; }

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override { }
    void OnComplete() override { }

private:
    bool _shouldShowHUD;
};

} // namespace Kavelo
