#include "Programs/Player/TitleScene.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Scene/Node.h"

namespace Kavelo {

namespace {

constexpr Color FeltCentre = Color::FromHex(0x1C7A6C);
constexpr Color FeltEdge = Color::FromHex(0x0E4743);
constexpr Color Text = Color::FromHex(0xFFFBF0);
constexpr Color SecondaryText = Color::FromHex(0xA9CFC6);

} // namespace

void BuildTitleScene(Node& root)
{
    Node& felt = root.CreateChild("Felt");
    felt.Stretch();
    // The light falls a little above the middle, where the title stands.
    felt.AddComponent<Panel>(FeltCentre).SetRadialGradient(FeltEdge, {0.5f, 0.4f});

    // Three blank bones fanned out above the name, the middle one standing tallest. The whole stays
    // within the height of a landscape window's canvas.
    const struct {
        float X, Y, Rotation;
    } bones[] = {{-230, 350, 14}, {230, 350, -14}, {0, 380, 0}};
    for (const auto& [x, y, rotation] : bones) {
        Node& bone = root.CreateChild("Bone");
        bone.SetAnchor({0.5f, 0.5f});
        bone.SetSize({220, 440});
        bone.SetAnchoredPosition({x, y});
        bone.SetRotation(rotation);
        bone.AddComponent<Image>("Bone");
    }

    Node& title = root.CreateChild("Title");
    title.SetAnchor({0.5f, 0.5f});
    title.SetSize({1200, 300});
    title.SetAnchoredPosition({0, -60});
    title.AddComponent<Label>("Kavelo!", LabelStyle {.Font = "Lato-Black", .Size = 230, .Fill = Text});

    Node& subtitle = root.CreateChild("Subtitle");
    subtitle.SetAnchor({0.5f, 0.5f});
    subtitle.SetSize({1200, 80});
    subtitle.SetAnchoredPosition({0, -230});
    subtitle.AddComponent<Label>(
        "Dominoes for two", LabelStyle {.Font = "Lato-Bold", .Size = 56, .Fill = SecondaryText});
}

} // namespace Kavelo
