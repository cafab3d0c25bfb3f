#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "UI/Game/BoneView.h"

#include <string>
#include <vector>

namespace Kavelo {

class BoneViews;
class GameData;
class Node;

/// The local player's bones in a row at the bottom of the table. A row too long for the screen
/// scrolls sideways with momentum, and the bones beyond the visible edge are squeezed against it,
/// smaller and behind the others, so that the player always sees there is more.
class PlayersHand : public Component {
public:
    PlayersHand(Node& bonesTransform, BoneViews& boneViews, float momentumDampening = 0.3f);

    /// The container that the hand's bones hang under.
    Node& BonesParent() const { return _bonesTransform; }

    float BoneSpacing() const;
    float BoneWidth() const;
    float HalfBoneWidth() const { return BoneWidth() / 2; }
    float MaxHandWidth() const;
    float FurthestScrollPosition() const;
    bool CanScroll() const { return FurthestScrollPosition() > 0; }
    float MinScrollPosition() const;
    float MaxScrollPosition() const;
    float ScrollPosition();
    void SetScrollPosition(float position);
    float Momentum() const { return _momentum; }
    bool IsScrolling() const { return _isDragging; }

    void UpdateWithGameData(const GameData& gameData);
    BoneView::PlacementInfo PlacementForBoneViewAtIndex(int index);
    /// Puts every bone of the hand in its slot at once.
    void Layout();
    /// Scrolls just far enough that the slot lies inside the visible edge.
    void SetScrollPositionToSeeBoneViewAtPosition(int index);
    bool Contains(const BoneView& view) const;
    const std::vector<BoneView*>& Bones() const { return _playerBoneViews; }
    void Reset();

    /// A finger scrolling the row.
    void OnBeginDrag();
    void OnDrag(const PointerEventData& pointer);
    void OnEndDrag();
    /// A finger coming down stops the coasting row.
    void OnTapDown();

    /// The keys of the hand's bones, each followed by ", ".
    std::string ToString() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    float UnsqueezedX(int index);

    Node& _bonesTransform;
    BoneViews& _boneViews;
    float _momentumDampening;
    std::vector<BoneView*> _playerBoneViews;
    bool _isDragging = false;
    float _momentum = 0;
    bool _isScrollPositionDirty = false;
    float _scrollPosition = 0;
};

} // namespace Kavelo
