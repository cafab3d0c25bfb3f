#pragma once

#include "Engine/Scene/Template.h"

namespace Kavelo {

/// The recipe of one bone of the table: its shadow and edge behind, the face, the two pip halves, the
/// back's mark, the contrast outline of a bone in hand and the glow of a highlighted half, with the
/// BoneView that styles them and the Draggable that the finger holds. The view is sized for the
/// board (one bone width across, two along).
Template BoneViewTemplate();

/// The scene's 28 bones under a parent, which then carries the BoneViews directory.
void BuildBoneSet(Node& parent);

} // namespace Kavelo
