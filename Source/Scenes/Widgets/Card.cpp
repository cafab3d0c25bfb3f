/*
 * Builds cards and the dimmed screens that hold them. A card is a rim panel, a smaller fill over
 * it and a padded column. Modal eases such a card in by itself, while ModalPanel and HoldCard
 * build the named nodes that clips move.
 */
#include "Scenes/Widgets/Card.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Panel.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/EaseIn.h"
#include "Scenes/Widgets/Screen.h"

namespace Kavelo {

Widget Card(const StackOptions& column, Children children)
{
    // The theme's padding replaces any the caller set.
    StackOptions padded = column;
    padded.Padding = {Theme::PanelPadding, Theme::PanelPadding, Theme::PanelPadding, Theme::PanelPadding};
    Widget content = Column(padded, children);
    Widget card = Box("Card", content->Size());
    card->AddComponent<Panel>(Theme::PanelRim, Theme::PanelRadius);
    Node& fill = card->CreateChild("Fill");
    fill.Stretch();
    // Twice the rim comes off each dimension, which leaves one rim's width on every side.
    fill.SetSizeDelta({-2 * Theme::RimWidth, -2 * Theme::RimWidth});
    fill.AddComponent<Panel>(Theme::PanelFill, Theme::PanelRadius - Theme::RimWidth);
    Mount(*card, content).Stretch();
    return card;
}

Widget Modal(const StackOptions& column, Children children)
{
    Widget modal = Box("Modal", {0, 0});
    modal->Stretch();
    modal->AddComponent<CanvasGroup>();
    // The scrim is a target for the pointer, so that a tap beside the card reaches nothing below.
    modal->AddComponent<Panel>(Theme::Scrim);
    Node& content = SafeContent(*modal);
    content.AddComponent<EaseIn>(Theme::PanelDuration);
    Mount(content, Card(column, children));
    return modal;
}

Node& ModalPanel(Node& modal, bool dim)
{
    Node& panel = modal.CreateChild(ModalPanelName);
    panel.Stretch();
    panel.AddComponent<CanvasGroup>();
    if (dim)
        // A target for the pointer, so that a tap beside the card reaches nothing below.
        panel.AddComponent<Panel>(Theme::Scrim);
    // Only this part is switched off; the modal's own node is left as it was.
    panel.SetActive(false);
    return panel;
}

Node& HoldCard(Node& panel, const Widget& card)
{
    Node& content = SafeContent(panel);
    Node& holder = content.CreateChild("Holder");
    // The holder takes the card's size before the card is stretched, since from then on the card
    // follows the holder.
    holder.SetSize(card->Size());
    Node& placed = Mount(holder, card);
    placed.SetName("Card");
    placed.Stretch();
    return placed;
}

} // namespace Kavelo
