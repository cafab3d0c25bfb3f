/*
 * Resolves the marker at each call, so a destroyed one yields the origin.
 */
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

Vec2 GameViewRefs::SelectedBoneyardBonePosition() const
{
    auto marker = _parts.SelectedBoneyardBone.Get();
    return marker ? marker->AnchoredPosition() : Vec2 {0, 0};
}

} // namespace Kavelo
