#pragma once

#include "UI/Animations/EndRoundAnimation.h"

namespace Kavelo {

/// The end of a round won by going out: the loser's hand is laid face up, then the winner's points
/// count up.
class DominoAnimation : public EndRoundAnimation {
public:
    DominoAnimation(GameData gameData, bool isGoodGuy) : EndRoundAnimation(std::move(gameData), isGoodGuy) { }

protected:
    void Animate() override;
};

} // namespace Kavelo
