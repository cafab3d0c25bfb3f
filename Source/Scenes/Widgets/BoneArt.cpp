/*
 * Assembles domino pictures from boxes and images: StandingBone puts a square pip image on each
 * half of a bone, and BoneFan mounts three such bones, tilted and shifted.
 */
#include "Scenes/Widgets/BoneArt.h"

#include "Engine/Graphics/Image.h"
#include "Scenes/Theme/Theme.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Kavelo {

Widget StandingBone(int top, int bottom, float width)
{
    Widget bone = Box("Bone", {width, 2 * width});
    bone->AddComponent<Image>("Bone").SetRaycastTarget(false);
    // The second number is an anchor height within the bone: at width 84 the box is 168 tall, so
    // the ends anchor at 126 and 42.
    for (auto [pips, height] : {std::pair {top, 0.75f}, std::pair {bottom, 0.25f}}) {
        if (pips <= 0)
            continue;
        Node& end = bone->CreateChild("Pips" + std::to_string(pips));
        end.SetAnchor({0.5f, height});
        end.SetSize({width, width});
        end.AddComponent<Image>("Pip" + std::to_string(pips) + "-C").SetRaycastTarget(false);
    }
    return bone;
}

Widget BoneFan()
{
    const float width = Theme::HeroBoneWidth;
    // With width 200, a tilt of 12 degrees and a drop of 34, the height below comes to about 391 +
    // 42 + 34 = 467.
    const float tilt = Theme::HeroFanAngle * std::numbers::pi_v<float> / 180;
    // Room for the outer bones' turned corners.
    const float height = 2 * width * std::cos(tilt) + width * std::sin(tilt) + Theme::HeroFanDrop;
    Widget fan = Box("BoneFan", {2 * Theme::HeroFanSpread + 2 * width, height});
    const struct {
        int Top, Bottom;
        float X, Drop, Rotation;
    } bones[] = {
        {4, 3, -Theme::HeroFanSpread, Theme::HeroFanDrop, Theme::HeroFanAngle},
        {5, 4, Theme::HeroFanSpread, Theme::HeroFanDrop, -Theme::HeroFanAngle},
        {6, 6, 0, 0, 0},
    };
    for (const auto& [top, bottom, x, drop, rotation] : bones) {
        Node& bone = Mount(*fan, StandingBone(top, bottom, width));
        // Half the drop centres the fan: the middle bone sits at 17, the outer ones at 17 - 34 =
        // -17.
        bone.SetAnchoredPosition({x, (Theme::HeroFanDrop / 2) - drop});
        bone.SetRotation(rotation);
    }
    return fan;
}

} // namespace Kavelo
