/*
 * Builds the card shown at the end of a match as a tree of nodes under one layer, and returns its
 * modal together with the node and parts of the action row. BuildGameOver makes the panel, the
 * confetti and the card first, then the two animators, and last the modal, whose labels and images
 * it finds by name in the finished tree. Those names are therefore the link between the small
 * builders and BuildGameOver: a renamed node must be renamed at its lookup too. Texts start empty,
 * while the winner's rings and the confetti start switched off.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Layout/LayoutGroup.h"
#include "Engine/Widgets/Button.h"
#include "Scenes/Table/OverlayParts.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Buttons.h"
#include "Scenes/Widgets/Card.h"
#include "Scenes/Widgets/Stack.h"
#include "Scenes/Widgets/Text.h"
#include "UI/Modals/GameOverModal.h"

#include <utility>

namespace Kavelo::OverlayScene {

namespace {

constexpr float CardInside = Theme::ContentWidth - 2 * Theme::PanelPadding;
// The action row: the gold rematch, the quiet decline (casual matches only) and share.
constexpr float RematchWidth = 390;
constexpr float DeclineWidth = 266;
// Takes what the other two buttons leave, so that rematch, decline, share and the two gaps between
// them fill CardInside exactly.
constexpr float ShareWidth = CardInside - RematchWidth - DeclineWidth - 2 * Theme::SmallGap;
// Must share no factor with the step of 7 in AddConfetti, or some pieces would land on the same
// slot and leave others empty.
constexpr float ConfettiPieces = 36;
/// The status line wraps onto a second line for the longer endings.
constexpr float StatusSize = 84;
constexpr float StatusLines = 2;
constexpr const char* PlaceholderAvatar = "AvatarPlaceholder";

const LabelStyle StatusStyle = [] {
    LabelStyle style = Theme::Title;
    style.Size = StatusSize;
    style.Wrap = true;
    return style;
}();

/// A player's picture; the winner's wears a gold ring, which the clips put on.
Widget RingedAvatar(const std::string& name)
{
    const float size = Theme::AvatarSize;
    // Three layers, each one rim smaller on every side: gold ring, gap in the panel's colour,
    // picture. The gap is a child of the ring and goes with it, while the picture is a sibling, so
    // it stays when the ring is switched off.
    Widget avatar = Box(name, {size, size});
    Node& ring = avatar->CreateChild(name + "Ring");
    ring.Stretch();
    ring.AddComponent<Panel>(Theme::Accent, size / 2).SetRaycastTarget(false);
    Node& gap = ring.CreateChild("Gap");
    gap.Stretch();
    gap.SetSizeDelta({-2 * Theme::RimWidth, -2 * Theme::RimWidth});
    gap.AddComponent<Panel>(Theme::PanelFill, size / 2 - Theme::RimWidth).SetRaycastTarget(false);
    ring.SetActive(false);
    Node& picture = avatar->CreateChild(name + "Picture");
    picture.Stretch();
    picture.SetSizeDelta({-4 * Theme::RimWidth, -4 * Theme::RimWidth});
    picture.AddComponent<Image>(PlaceholderAvatar).SetRaycastTarget(false);
    return avatar;
}

Widget PlayerColumn(const std::string& who)
{
    // The parts take their names from who: "Player" gives PlayerName, PlayerScore and, through
    // RingedAvatar, PlayerAvatarRing and PlayerAvatarPicture, which BuildGameOver looks up.
    constexpr float width = Theme::AvatarSize * 2;
    Widget name = Text("", Theme::ScoreName, width);
    name->SetName(who + "Name");
    Widget score = Text("", Theme::Score, width);
    score->SetName(who + "Score");
    Widget column = Column({.Gap = Theme::TinyGap, .Align = LayoutGroup::Cross::Center},
        {
            RingedAvatar(who + "Avatar"),
            std::move(name),
            std::move(score),
        });
    column->SetName(who);
    return column;
}

/// The quiet share button with its picture before the word.
Widget ShareButton()
{
    Widget share = QuietButton("Share", {}, ShareWidth);
    share->SetName("Share");
    Node& face = *share->Find("Face");
    Node& icon = face.CreateChild("ShareIcon");
    icon.SetAnchor({0, 0.5f});
    icon.SetSize({Theme::IconSize * 0.75f, Theme::IconSize * 0.75f});
    // 0.375 is half of the 0.75 scale, so the picture's left edge stands one SmallGap inside the
    // button.
    icon.SetAnchoredPosition({Theme::SmallGap + Theme::IconSize * 0.375f, 0});
    icon.AddComponent<Image>(GameOverModal::ShareSprite).SetPreserveAspect(true);
    icon.GetComponent<Image>()->SetRaycastTarget(false);
    // The word keeps to the room right of the picture.
    Node& text = *face.Find("Text");
    const float iconRoom = Theme::IconSize * 0.75f + Theme::TinyGap;
    // Narrowing by the icon's room and moving right by half of it shifts only the left edge: the
    // text starts a TinyGap after the picture and still ends a SmallGap before the right edge.
    text.SetSizeDelta({-2 * Theme::SmallGap - iconRoom, 0});
    text.SetAnchoredPosition({iconRoom / 2, 0});
    return share;
}

/// A row whose active children stand centred, and that shrinks to them when asked.
void Centre(Node& row, bool fitContent)
{
    row.GetComponent<LayoutGroup>()->SetOptions({.Gap = Theme::SmallGap,
        .Align = LayoutGroup::Cross::Center,
        .Justify = LayoutGroup::Cross::Center,
        .FitContent = fitContent});
}

Widget ActionRow()
{
    // The casual pair and the lone blitz button are sibling rows beside Share. The widths add up
    // for one of them at a time: with both active the content would be wider than CardInside by a
    // button and a gap.
    Widget rematch = PrimaryButton("Rematch", {}, RematchWidth);
    Widget decline = QuietButton("Decline", {}, DeclineWidth);
    Widget casual = Row({.Gap = Theme::SmallGap}, {std::move(rematch), std::move(decline)});
    casual->SetName(CasualActionsPath);
    // Shrinking to the active children lets the pair close up when Decline is hidden, and the
    // outer row then centres what remains.
    Centre(*casual, true);
    Widget playAgain = PrimaryButton("Play Again", {}, RematchWidth);
    Widget blitz = Row({.Gap = Theme::SmallGap}, {std::move(playAgain)});
    blitz->SetName(BlitzActionsPath);
    Centre(*blitz, true);
    Widget actions = Row({.Gap = Theme::SmallGap}, {std::move(casual), std::move(blitz), ShareButton()});
    actions->SetName("Actions");
    actions->SetSize({CardInside, Theme::ButtonHeight + Theme::LipDepth});
    Centre(*actions, false);
    return actions;
}

/// Bits of paper above the card, scattered across the top of the screen, that a win lets fall.
void AddConfetti(Node& panel)
{
    Node& confetti = panel.CreateChild("Confetti");
    confetti.Stretch();
    const Color colours[] = {Theme::Accent, Theme::Online, Theme::Warning, Theme::Text, Theme::Pips[0]};
    for (int i = 0; i < int(ConfettiPieces); ++i) {
        Node& piece = confetti.CreateChild("Piece" + std::to_string(i));
        // Spread evenly across, with a step that keeps neighbours apart, and staggered down a little.
        const float across = 0.03f + 0.94f * float((i * 7) % int(ConfettiPieces)) / (ConfettiPieces - 1);
        // Since 7 and 36 share no factor, each piece gets its own slot: piece 1 takes slot 7 and
        // piece 6 takes slot 6 (42 % 36). Slots 0 to 35 map to 0.03 to 0.97 of the width.
        piece.SetAnchor({across, 1});
        piece.SetSize({16 + 6 * float(i % 3), 30 + 8 * float(i % 2)});
        piece.SetAnchoredPosition({0, -60 - 70 * float(i % 5)});
        piece.SetRotation(float((i * 37) % 180));
        piece.AddComponent<Panel>(colours[i % 5], 4).SetRaycastTarget(false);
    }
    confetti.SetActive(false);
}

} // namespace

GameOverBuilt BuildGameOver(Node& layer)
{
    Node& view = layer.CreateChild("GameOver");
    view.Stretch();
    Node& panel = ModalPanel(view, true);
    // The table stays in reach beneath: the navigation bar's back and menu buttons lead away from a
    // finished match.
    panel.GetComponent<Panel>()->SetRaycastTarget(false);
    AddConfetti(panel);

    Widget status = Text("", StatusStyle, CardInside);
    status->SetName("Status");
    // Room for both lines is kept even when the text needs one, so the card's height does not
    // depend on the ending.
    status->SetSize({CardInside, LineHeight(StatusStyle) * StatusLines});
    Widget players = Row({.Gap = Theme::Gap * 3}, {PlayerColumn("Player"), PlayerColumn("Opponent")});
    players->SetName("Players");
    Node& card = HoldCard(panel,
        Card({.Gap = Theme::Gap, .Align = LayoutGroup::Cross::Center, .Across = Theme::ContentWidth},
            {
                std::move(status),
                std::move(players),
                ActionRow(),
            }));

    auto& animator = view.AddComponent<Animator>(GameOverController(view));
    Node& actions = Descendant(card, "Actions");
    // The action row has its own animator, apart from the card's, so the buttons can change state
    // while the card stays as it is.
    auto& actionsAnimator = actions.AddComponent<Animator>(GameOverActionsController());
    Node& share = Descendant(card, "Share");
    auto& modal = view.AddComponent<GameOverModal>(GameOverModal::Parts {
        .Animator = animator,
        .StatusText = Named<Label>(card, "Status"),
        .ShareButton = *share.GetComponent<Button>(),
        .ShareImage = Named<Image>(share, "ShareIcon"),
        .PlayerAvatar = Named<Image>(card, "PlayerAvatarPicture"),
        .PlayerNameLabel = Named<Label>(card, "PlayerName"),
        .PlayerScoreLabel = Named<Label>(card, "PlayerScore"),
        .OpponentAvatar = Named<Image>(card, "OpponentAvatarPicture"),
        .OpponentNameLabel = Named<Label>(card, "OpponentName"),
        .OpponentScoreLabel = Named<Label>(card, "OpponentScore"),
    });
    Node& casual = Descendant(actions, CasualActionsPath);
    // The row's component is not added here: the caller receives the node and the parts to make it
    // from.
    return GameOverBuilt {
        .Modal = modal,
        .ActionsNode = actions,
        .ActionsParts =
            {
                .Animator = actionsAnimator,
                .RematchButton = Named<Button>(casual, "Rematch"),
                .BlitzRematchButton = Named<Button>(actions, "Play Again"),
                .DeclineButton = Named<Button>(casual, "Decline"),
            },
    };
}

} // namespace Kavelo::OverlayScene
