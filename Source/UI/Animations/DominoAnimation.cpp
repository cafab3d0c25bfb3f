#include "UI/Animations/DominoAnimation.h"

namespace Kavelo {

void DominoAnimation::Animate()
{
    auto revealed = [this] { AnimateFinalScore([this] { Complete(); }); };
    // The one who went out has nothing left to show.
    if (_isGoodGuy)
        RevealOpponentHand(revealed);
    else
        RevealPlayerHand(revealed);
}

} // namespace Kavelo
