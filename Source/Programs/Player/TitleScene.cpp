/*
 * Mounts one centred column on the given root, its two texts sharing Theme::TitleWidth.
 */
#include "Programs/Player/TitleScene.h"

#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/BoneArt.h"
#include "Scenes/Widgets/Screen.h"
#include "Scenes/Widgets/Stack.h"
#include "Scenes/Widgets/Text.h"

namespace Kavelo {

void BuildTitleScene(Node& root)
{
    // A copy, so that centring the subtitle leaves the shared Theme::Caption unchanged for other
    // texts.
    auto subtitle = Theme::Caption;
    subtitle.Align = TextAlign::Center;
    Mount(Screen(root),
        Column({.Gap = Theme::Gap, .Align = LayoutGroup::Cross::Center},
            {
                BoneFan(),
                Text("Kavelo!", Theme::Display, Theme::TitleWidth),
                Text("Dominoes for two", subtitle, Theme::TitleWidth),
            }));
}

} // namespace Kavelo
