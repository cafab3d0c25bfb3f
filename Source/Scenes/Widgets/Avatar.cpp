#include "Scenes/Widgets/Avatar.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Panel.h"
#include "Scenes/Theme/Theme.h"

namespace Kavelo {

namespace {

/// The picture fills this share of the disc.
constexpr float IconShare = 0.62f;

} // namespace

Widget Avatar(std::string icon, Color disc, bool ringed)
{
    const float size = Theme::AvatarSize;
    Widget avatar = Box("Avatar", {size, size});
    avatar->AddComponent<Panel>(ringed ? Theme::Accent : disc, size / 2).SetRaycastTarget(false);
    // A dark gap between the ring and the disc, so that the ring reads as a ring on any disc.
    Node& gap = avatar->CreateChild("Gap");
    gap.Stretch();
    const float ring = ringed ? Theme::RimWidth : 0;
    gap.SetSizeDelta({-2 * ring, -2 * ring});
    gap.AddComponent<Panel>(Theme::PanelFill, size / 2 - ring).SetRaycastTarget(false);
    Node& inner = gap.CreateChild("Disc");
    inner.Stretch();
    const float inset = ring;
    inner.SetSizeDelta({-2 * inset, -2 * inset});
    inner.AddComponent<Panel>(disc, size / 2 - ring - inset).SetRaycastTarget(false);
    Node& picture = inner.CreateChild("Picture");
    picture.SetSize({size * IconShare, size * IconShare});
    picture.AddComponent<Image>(std::move(icon)).SetRaycastTarget(false);
    return avatar;
}

} // namespace Kavelo
