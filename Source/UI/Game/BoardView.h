#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

namespace Kavelo {

class BoneViews;
class GameData;
class Node;
class ScrollView;
class Zoomable;

/// The board's area of the table: after each layout it zooms so that every board bone fits with a
/// margin and pans so that they stand in the middle; between layouts the player may pan it by hand.
class BoardView : public Component {
public:
    struct Parts {
        Kavelo::Zoomable& Zoomable;
        Kavelo::ScrollView& ScrollRect;
        /// The rectangle that the board must fit into.
        Node& ConstraintTransform;
        /// The scroll view's content.
        Node& ContentTransform;
        /// The bones of the board hang here; its position pans the board.
        Node& BonesParent;
        Kavelo::BoneViews& BoneViews;
    };

    static constexpr double PanTime = 0.4;
    /// The share of the board area that a fitted board fills.
    static constexpr float FitMargin = 0.9f;

    explicit BoardView(Parts parts) : _parts(parts) { }

    /// The point around which the board is laid out.
    Vec2 Center {};

    Vec2 ConstraintSize() const;
    Rect ConstraintRect() const;
    Node& BoneParent() const { return _parts.BonesParent; }
    Kavelo::Zoomable& Zoomable() const { return _parts.Zoomable; }

    void ZoomBoardForGameData(const GameData& gameData, bool animate);
    /// The content takes the board's size, and the bones move so that its centre is at the origin.
    void SetContentSize(const Rect& contentRect);
    /// Whether the player may pan the board.
    void SetConstrain(bool active);

private:
    Parts _parts;
    TweenHandle _panTween;
};

} // namespace Kavelo
