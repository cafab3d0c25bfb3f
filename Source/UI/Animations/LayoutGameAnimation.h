#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Tweens/Tween.h"
#include "Services/Audio/AudioHapticKey.h"
#include "UI/AnimationQueue/DataDependentGameAnimation.h"
#include "UI/Game/BoneView.h"

#include <optional>
#include <string>
#include <vector>

namespace Kavelo {

class Node;

/// Moves the chosen parts of the table (own hand, opponent's hand, board, boneyard) to where the game
/// state says they belong. Every move starts where the bone is now, so a layout after a cancelled one
/// picks the bones up where they stopped.
class LayoutGameAnimation : public DataDependentGameAnimation {
public:
    enum class LayoutFlags : int { None = 0, GoodGuy = 1, BadGuy = 2, Board = 4, Boneyard = 16, All = 23 };

    /// Every bone move of the layout lasts this long.
    static constexpr double MoveTime = 0.4;
    /// Bones further than this from their hand slot, vertically, fly in from below the hand.
    static constexpr float FarFromHand = 40;

    /// Also stops sequences from playing by themselves, for the whole process: every animation starts
    /// its sequences once it has put them together.
    LayoutGameAnimation(GameData gameData, LayoutFlags flags, bool animated, bool playSoundForDroppedBone);
    ~LayoutGameAnimation() override;

    /// One bone's way to its place.
    struct BoneMove {
        Vec2 Start {};
        Vec2 End {};
        std::string SortingLayer {};
        int Depth = 0;
        Kavelo::Orientation Orientation = Kavelo::Orientation::TopUp;
        float Scale = 1;
        /// Empty keeps the current facing.
        std::optional<BoneView::FacingMode> Facing {};
        Node* Parent = nullptr;
        /// Shown or hidden before and after the move; empty leaves it as it is.
        std::optional<bool> StartVisible {};
        std::optional<bool> EndVisible {};
        BoneView::ShadowMode Shadow = BoneView::ShadowMode::Default;
        AudioHapticKey Sound = AudioHapticKey::None;
        std::shared_ptr<Tween> Before {};
        std::shared_ptr<Tween> After {};
        bool Outline = false;
    };

    /// The turn from one orientation to another, the shorter way round, in degrees.
    static float RotationDelta(Orientation from, Orientation to);

    /// The running bone moves.
    size_t RunningMoves() const { return _tweens.size(); }

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override;

private:
    void LayoutGoodGuy();
    void LayoutBoard();
    void LayoutBadGuy();
    void LayoutBoneyard();
    void UpdateBoneView(BoneView& view, BoneMove move);
    void MoveEnded(const Tween* move);
    void Finish();
    /// The opponent's bones at once at their slots of a hand of count bones.
    void PutOpponentBonesInHand(int count);

    bool _layoutGoodGuy;
    bool _layoutBadGuy;
    bool _layoutBoard;
    bool _layoutBoneyard;
    bool _animated;
    bool _playSoundForDroppedBone;
    LayoutFlags _flags;
    GameViewRefs* _gameViewRefs = nullptr;
    /// Moves can only end once every one of them has been started.
    bool _placing = false;
    std::vector<std::shared_ptr<Tween>> _tweens;
};

constexpr LayoutGameAnimation::LayoutFlags operator|(
    LayoutGameAnimation::LayoutFlags a, LayoutGameAnimation::LayoutFlags b)
{
    return LayoutGameAnimation::LayoutFlags(int(a) | int(b));
}
constexpr LayoutGameAnimation::LayoutFlags operator&(
    LayoutGameAnimation::LayoutFlags a, LayoutGameAnimation::LayoutFlags b)
{
    return LayoutGameAnimation::LayoutFlags(int(a) & int(b));
}

} // namespace Kavelo
