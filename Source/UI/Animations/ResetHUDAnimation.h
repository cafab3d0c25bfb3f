#pragma once

#include "UI/AnimationQueue/DataDependentGameAnimation.h"

#include <optional>

namespace Kavelo {

/// Refreshes the heads-up display to a snapshot at once: the scores and whose turn it is, the boneyard
/// count and the board count. Without a snapshot it shows a blank table: 0 to 0, the player's turn.
class ResetHUDAnimation : public DataDependentGameAnimation {
public:
    enum class LayoutFlags : int { None = 0, Player = 1, BoardCount = 2, BoneyardCount = 4, All = 7 };

    ResetHUDAnimation(std::optional<GameData> gameData, LayoutFlags flags);

    LayoutFlags Flags() const { return _layoutFlags; }

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override { }

private:
    bool _layoutPlayer;
    bool _layoutBoardCount;
    bool _layoutBoneyardCount;
    LayoutFlags _layoutFlags;
};

constexpr ResetHUDAnimation::LayoutFlags operator|(
    ResetHUDAnimation::LayoutFlags a, ResetHUDAnimation::LayoutFlags b)
{
    return ResetHUDAnimation::LayoutFlags(int(a) | int(b));
}

constexpr ResetHUDAnimation::LayoutFlags operator&(
    ResetHUDAnimation::LayoutFlags a, ResetHUDAnimation::LayoutFlags b)
{
    return ResetHUDAnimation::LayoutFlags(int(a) & int(b));
}

} // namespace Kavelo
