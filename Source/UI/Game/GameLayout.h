#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector.h"

namespace Kavelo {

/// The table's metrics in canvas units, shared by every table view and animation. The fixed ones
/// follow from a bone's width; the rest follow from the screen and the board area, which the screen
/// watch measures before it calls Setup.
class GameLayout {
public:
    /// The scale of a bone view in each place of the table.
    struct BoneViewScale {
        /// A bone picked up or drawn.
        static constexpr float Selected = 1.1f;
        static constexpr float GoodGuyHand = 0.9f;
        static constexpr float BadGuyHand = 0.5f;
        static constexpr float Boneyard = 0.72f;
        static constexpr float Board = 1;
    };

    /// The short side of a bone on the board; a bone is twice as long.
    static constexpr float BoneViewWidth = 144;
    static constexpr float BoneyardWidth = 909;
    static constexpr float BoneyardHeight = 567;

    /// The on-screen width of a bone drawn at a scale.
    static constexpr float ScaledBoneWidth(float scale)
    {
        return BoneViewWidth * (scale / BoneViewScale::Board);
    }

    static inline Vec2 BoardCenter {};
    static inline Vec2 BoardSize {};
    static inline Vec2 ScreenSize {};

    /// A dragged bone whose world position lies inside can be played.
    static inline Rect BoardRect {};
    /// The dealer: the point off the table's right edge that bones fly to and from.
    static inline Vec2 DefaultBonePos {};
    static inline float GoodGuyDeckXSpacing = 0;
    static inline float BadGuyDeckXSpacing = 0;
    static inline float GoodGuyDeckY = 0;
    static inline float BoneyardBoneViewSpacing = 0;
    static inline float BoneyardBoneViewStartX = 0;
    static inline float BoneyardBoneViewStartY = 0;
    /// A dragged boneyard bone whose local position lies inside is over the boneyard.
    static inline Rect BoneyardRect {};
    /// A bone dragged higher than this above the hand is offered for play; lower, it stays in the hand.
    static inline float PlayOrReturnToHandThreshold = 0;

    /// Derives every dependent metric from ScreenSize, BoardCenter and BoardSize.
    static void Setup();
};

} // namespace Kavelo
