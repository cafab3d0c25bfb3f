/*
 * Prepares a scene's background and the area its widgets stand in. Screen lays the felt first and
 * then the content area as a second child of the same root; both halves can also be used alone.
 */
#include "Scenes/Widgets/Screen.h"

#include "Engine/Graphics/Panel.h"
#include "Engine/Layout/SafeAreaFitter.h"
#include "Engine/Scene/Stage.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/FitInside.h"

namespace Kavelo {

Node& Screen(Node& root)
{
    Felt(root);
    return SafeContent(root);
}

Node& Felt(Node& parent)
{
    UseThemeScaler(parent);
    Node& felt = parent.CreateChild("Felt");
    felt.Stretch();
    felt.AddComponent<Panel>(Theme::FeltCentre)
        .SetRadialGradient(Theme::FeltEdge, {Theme::FeltLightX, 1 - Theme::FeltLightY});
    return felt;
}

void UseThemeScaler(Node& node)
{
    // A node without a stage is left as it is, and an equal scaler is not set again.
    if (auto stage = node.GetStage(); stage &&
        !(stage->Scaler().ReferenceSize == Theme::Scaler.ReferenceSize &&
            stage->Scaler().Match == Theme::Scaler.Match))
        stage->SetScaler(Theme::Scaler);
}

Node& SafeContent(Node& parent)
{
    Node& safe = parent.CreateChild("SafeArea");
    safe.Stretch();
    // The fitter has a node of its own, so the screen margin is taken from the area inside it.
    safe.AddComponent<SafeAreaFitter>();
    Node& content = safe.CreateChild("Content");
    content.Stretch();
    content.SetSizeDelta({-2 * Theme::ScreenMargin, -2 * Theme::ScreenMargin});
    content.AddComponent<FitInside>();
    return content;
}

} // namespace Kavelo
