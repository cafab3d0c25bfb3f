/*
 * Builds a menu card in layers: a lip, a face over it, then the bone, the chevron and two lines of
 * text. The text gets the width that the bone, the chevron and their padding leave. The button is
 * on the card itself, so the whole card is pressed as one.
 */
#include "Scenes/Widgets/MenuCard.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/BoneArt.h"
#include "Scenes/Widgets/Text.h"

namespace Kavelo {

namespace {

/// A line of text between the bone and the chevron, its bottom (or top) edge on the card's middle.
void AddLine(Node& card, std::string text, const LabelStyle& style, bool above, float left, float right)
{
    Node& line = card.CreateChild(text);
    line.SetAnchors({0, 0.5f}, {1, 0.5f});
    // A pivot at the bottom makes the upper line grow up from the middle, and one at the top makes
    // the lower line hang down.
    line.SetPivot({0.5f, above ? 0.0f : 1.0f});
    line.SetSizeDelta({-(left + right), LineHeight(style)});
    // A line box has room below the letters, so the pair sits a little low to look centred.
    line.SetAnchoredPosition({(left - right) / 2, -Theme::TinyGap});
    line.AddComponent<Label>(std::move(text), style);
}

} // namespace

Widget MenuCard(const MenuCardContent& content, Action clicked)
{
    Widget card = Box(content.Title, {Theme::ContentWidth, Theme::CardHeight});
    Node& lip = card->CreateChild("Lip");
    lip.Stretch();
    // Lowered by its depth, the lip shows only below the face.
    lip.SetAnchoredPosition({0, -Theme::LipDepth});
    lip.AddComponent<Panel>(Theme::Lip, Theme::CardRadius);
    Node& face = card->CreateChild("Face");
    face.Stretch();
    face.AddComponent<Panel>(Theme::PanelFill, Theme::CardRadius);

    Node& bone = Mount(*card, StandingBone(content.TopPips, content.BottomPips, Theme::CardBoneWidth));
    bone.SetAnchor({0, 0.5f});
    bone.SetAnchoredPosition({Theme::CardPadding + Theme::CardBoneWidth / 2, 0});

    Node& chevron = card->CreateChild("Chevron");
    chevron.SetAnchor({1, 0.5f});
    chevron.SetSize({Theme::ChevronSize, Theme::ChevronSize});
    chevron.SetAnchoredPosition({-(Theme::CardPadding + Theme::ChevronSize / 2), 0});
    auto& arrow = chevron.AddComponent<Image>("UiChevronRight", Theme::Accent);
    arrow.SetPreserveAspect(true);
    arrow.SetRaycastTarget(false);

    // Padding counts twice: outside the bone, and between it and the text.
    const float left = 2 * Theme::CardPadding + Theme::CardBoneWidth;
    const float right = 2 * Theme::CardPadding + Theme::ChevronSize;
    AddLine(*card, content.Title, Theme::Heading, true, left, right);
    AddLine(*card, content.Subtitle, Theme::Caption, false, left, right);
    MakeButton(*card, std::move(clicked));
    return card;
}

} // namespace Kavelo
