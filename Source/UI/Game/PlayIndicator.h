#pragma once

#include "Engine/Scene/Component.h"
#include "Game/BranchSide.h"

namespace Kavelo {

class Board;
class BoneViews;

/// Covers the open end that a dragged bone would be played on, so the player sees the drop target
/// before letting go. It hangs beside the board's bones, under the same parent.
class PlayIndicator : public Component {
public:
    explicit PlayIndicator(BoneViews& boneViews) : _boneViews(boneViews) { }

    void ShowOnBranchSide(BranchSide branch, const Board* board);
    void Hide();

private:
    BoneViews& _boneViews;
};

} // namespace Kavelo
