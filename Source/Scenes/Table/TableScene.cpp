#include "Scenes/Table/TableScene.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Layout/SafeAreaFitter.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "Scenes/Table/HudScene.h"
#include "Scenes/Table/TableLook.h"
#include "Scenes/Widgets/AnimatorFollower.h"
#include "Scenes/Widgets/Clips.h"
#include "Scenes/Widgets/Placement.h"
#include "Scenes/Widgets/Screen.h"
#include "Scenes/Widgets/Text.h"
#include "UI/Game/BoardView.h"
#include "UI/Game/BoneViewTemplate.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/BoneyardView.h"
#include "UI/Game/FirstMoveIndicator.h"
#include "UI/Game/PlayIndicator.h"
#include "UI/Game/PlayerHandDragHandler.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Game/SpinnerHighlight.h"
#include "UI/Game/Zoomable.h"
#include "UI/Helpers/NextGameCellPositioner.h"
#include "UI/Hud/ChatButton.h"
#include "UI/Hud/GameNavBar.h"
#include "UI/Hud/GameStatsView.h"
#include "UI/Hud/MatchDescriptionView.h"
#include "UI/Hud/MatchHud.h"
#include "UI/Hud/NetworkActivityIndicator.h"
#include "UI/Hud/PlayerUIManager.h"
#include "UI/Views/GameViewSetup.h"

#include <algorithm>
#include <fmt/format.h>

namespace Kavelo {

namespace {

using namespace TableLook;

/// The table's sorting layers, from the back: the felt and the board's area, the board's bones, the
/// panels that they slide under when zoomed, the hands, the boneyard over them, a bone in the finger,
/// and everything that stands above the table (the banners, the modals of the overlays).
const SortingLayers Layers(
    {"Table", "BoneOnBoard", "Panels", "OpponentsHand", "Boneyard", "PlayersHand", "DraggedBone", "Default"});

Image& Glow(Node& node)
{
    auto& image = node.AddComponent<Image>("BoneHighlight");
    image.SetRaycastTarget(false);
    return image;
}

// Where the parts of the table stand, from the safe area's edges.
constexpr float BoardTop = Edge + TopPanelHeight + OpponentHandHeight;
constexpr float StatsBottom = HandPanelHeight + Edge / 2;
constexpr float BoardBottom = StatsBottom + StatsRowHeight + Edge / 2;
/// Over the counts, where a drawn bone shows itself before it joins the hand (from the hand's middle).
constexpr float SelectedBoneHeight = 2 * GameLayout::ScaledBoneWidth(GameLayout::BoneViewScale::Selected);
constexpr float SelectedBoneY = BoardBottom - HandPanelHeight / 2 + SelectedBoneHeight / 2 + Edge;

/// Shrinks the boneyard's panel, never grows it, so that it fits the board's area on a short screen.
class FitToArea : public Component {
public:
    FitToArea(Node& fitted, Vec2 size) : _fitted(fitted), _size(size) { }

protected:
    void Update() override
    {
        auto fitted = _fitted.Get();
        if (!fitted)
            return;
        const Vec2 room = Owner().Size();
        const float scale = std::clamp(std::min(room.x / _size.x, room.y / _size.y), 0.1f, 1.0f);
        if (fitted->Scale().x != scale)
            fitted->SetScale(scale);
    }

private:
    WeakRef<Node> _fitted;
    Vec2 _size;
};

/// Measures the table once its first frame starts, when the caller has filled the directory: the
/// screen watch would otherwise measure it only a second later.
class MeasureOnFirstFrame : public Component {
public:
    explicit MeasureOnFirstFrame(GameViewSetup& setup) : _setup(setup) { }

protected:
    void Start() override
    {
        if (auto setup = _setup.Get())
            setup->Recalc();
    }

private:
    WeakRef<GameViewSetup> _setup;
};

// ---- Board ----

struct BoardParts {
    BoardView& Board;
    PlayIndicator& Indicator;
    SpinnerHighlight& Spinner;
};

BoardParts BuildBoard(Node& safe, BoneViews& bones)
{
    Node& area = Inset(safe, "Board", 0, BoardBottom, 0, BoardTop);
    // Takes the finger for panning and the double tap that zooms.
    area.AddComponent<Panel>(Color::Clear());
    Node& content = area.CreateChild("Content");
    Node& bonesParent = content.CreateChild("Bones");
    auto& scroll = area.AddComponent<ScrollView>();
    auto& zoom = area.AddComponent<Zoomable>(content);
    scroll.SetContent(&content);
    auto& board =
        area.AddComponent<BoardView>(BoardView::Parts {zoom, scroll, area, content, bonesParent, bones});

    // The glow behind the centre double, beside the board's bones so that it pans and zooms with them.
    constexpr float bone = GameLayout::BoneViewWidth;
    Node& spinner = bonesParent.CreateChild("SpinnerHighlight");
    spinner.SetSizeDelta({bone * 2.2f, bone * 3.2f});
    spinner.AddComponent<SortingGroup>("BoneOnBoard", -10);
    spinner.AddComponent<CanvasGroup>(0.0f);
    Node& glow = Inset(spinner, "Glow", 0, 0, 0, 0);
    Glow(glow);
    glow.SetActive(false);
    auto& spinnerAnimator = spinner.AddComponent<Animator>(
        Clips::ShowHide(SpinnerHighlight::ShowKey, Clips::Fade({.Content = "Glow", .GrowFrom = 0.8f})));
    auto& highlight = spinner.AddComponent<SpinnerHighlight>(std::vector<Animator*> {&spinnerAnimator});

    // Over the open end that a dragged bone would join.
    Node& indicator = bonesParent.CreateChild("PlayIndicator");
    indicator.SetSizeDelta({bone * 1.5f, bone * 2.5f});
    indicator.AddComponent<SortingGroup>("BoneOnBoard", 10);
    Glow(indicator).SetAlpha(0.8f);
    indicator.SetActive(false);
    auto& play = indicator.AddComponent<PlayIndicator>(bones);
    return {board, play, highlight};
}

// ---- Boneyard ----

struct BoneyardParts {
    BoneyardView& View;
    Node& BonesParent;
};

BoneyardParts BuildBoneyard(Node& safe)
{
    constexpr Vec2 yard {GameLayout::BoneyardWidth, GameLayout::BoneyardHeight};
    constexpr Vec2 whole {yard.x + 2 * BoneyardRim, yard.y + 2 * BoneyardRim + BoneyardTitleHeight};
    Node& area = Inset(safe, "BoneyardArea", Edge, BoardBottom, Edge, BoardTop);
    Node& fit = area.CreateChild("Fit");
    fit.SetSizeDelta(whole);
    area.AddComponent<FitToArea>(fit, whole);

    Node& panel = Inset(fit, "Panel", 0, 0, 0, 0);
    panel.AddComponent<CanvasGroup>(0.0f);
    Node& frame = Inset(panel, "Frame", 0, 0, 0, 0);
    // Over the board's bones, under the boneyard's own.
    frame.AddComponent<SortingGroup>("Boneyard", -10);
    // The panel takes the taps that miss a bone, so that they do not reach the board below it.
    Node& rim = Inset(frame, "Rim", 0, 0, 0, 0);
    rim.AddComponent<Panel>(Theme::Accent, Theme::CardRadius);
    Node& inside = Inset(rim, "Inside", BoneyardRim, BoneyardRim, BoneyardRim, BoneyardRim);
    inside.AddComponent<Panel>(Theme::PanelFill, Theme::CardRadius - BoneyardRim).SetRaycastTarget(false);
    Node& title = Place(inside, "Title", {0.5f, 1}, {0.5f, 1}, {0, -Theme::TinyGap},
        {yard.x - 2 * Theme::CardPadding, BoneyardTitleHeight});
    title.AddComponent<Label>("Tap a bone to draw", BoneyardTitle).SetRaycastTarget(false);
    frame.SetActive(false);

    // The slots are laid out around the middle of the yard itself, below the title.
    Node& bonesParent = Place(panel, "Bones", {0.5f, 0}, {0.5f, 0.5f}, {0, BoneyardRim + yard.y / 2}, yard);
    auto& animator = panel.AddComponent<Animator>(Clips::ShowHide("Show",
        Clips::Fade({.Content = "Frame",
            .Rise = {0, 60},
            .GrowFrom = Theme::PanelEnterScale,
            .ShownEvent = AnimatorView::FinishedEvent,
            .HiddenEvent = AnimatorView::FinishedEvent})));
    auto& view = panel.AddComponent<BoneyardView>();
    view.SetAnimator(animator);
    return {view, bonesParent};
}

// ---- Player's hand ----

/// A long hand squeezes the bones beyond its visible edges into a small stack at each edge; a gold
/// mark over each stack tells how many bones lie there, so that the player sees the row goes on and
/// scrolls. Redrawn only when a count or an edge moves.
class HandOverflowMarks : public Component {
public:
    HandOverflowMarks(PlayersHand& hand, Node& left, Node& right)
        : _hand(hand), _left(left), _right(right) { }

protected:
    void Update() override
    {
        auto hand = _hand.Get();
        if (!hand)
            return;
        int beyond[2] = {0, 0};
        for (int i = 0; i < int(hand->Bones().size()); ++i) {
            const BoneView::PlacementInfo slot = hand->PlacementForBoneViewAtIndex(i);
            if (slot.Scale < GameLayout::BoneViewScale::GoodGuyHand)
                ++beyond[slot.Position.x < 0 ? 0 : 1];
        }
        // Flush with the outer side of the stack, which lies within half a spacing beyond the edge.
        const float stack = hand->MaxHandWidth() / 2 - hand->HalfBoneWidth() + hand->BoneSpacing() / 2;
        const float edge = stack + 0.6f * hand->HalfBoneWidth() - HandMarkWidth / 2;
        Show(_left.Get(), beyond[0], -edge, _shown[0]);
        Show(_right.Get(), beyond[1], edge, _shown[1]);
    }

private:
    struct Shown {
        int Count = -1;
        float X = 0;
    };

    static void Show(Node* mark, int count, float x, Shown& shown)
    {
        if (!mark || (count == shown.Count && x == shown.X))
            return;
        shown = {count, x};
        mark->SetActive(count > 0);
        mark->SetAnchoredPosition({x, mark->AnchoredPosition().y});
        for (Label* label : mark->GetComponentsInChildren<Label>(true))
            label->SetText(fmt::format("+{}", count));
    }

    WeakRef<PlayersHand> _hand;
    WeakRef<Node> _left;
    WeakRef<Node> _right;
    Shown _shown[2];
};

Node& OverflowMark(Node& panel, const char* name)
{
    constexpr Vec2 size {HandMarkWidth, HandMarkHeight};
    // On the lower half of the stack, clear of the pips that still show on its front bone.
    Node& mark = Place(panel, name, {0.5f, 0.5f}, {0.5f, 0.5f},
        {0, GameLayout::GoodGuyDeckY - HandBoneHeight / 2 + HandMarkHeight / 2 + Theme::TinyGap}, size);
    mark.AddComponent<SortingGroup>("PlayersHand", 100);
    mark.AddComponent<Panel>(Theme::Accent, HandMarkHeight / 2).SetRaycastTarget(false);
    FillWithText(mark, "", HandMark).SetRaycastTarget(false);
    mark.SetActive(false);
    return mark;
}

struct HandParts {
    Node& Panel;
    PlayersHand& Hand;
    PlayerHandDragHandler& DragHandler;
    Node& SelectedBone;
    FirstMoveIndicator& FirstMove;
};

HandParts BuildHand(Node& safe, BoneViews& bones)
{
    Node& panel = Band(safe, "Hand", false, 0, HandPanelHeight, 0);
    panel.AddComponent<SortingGroup>("Panels");
    // The panel takes every touch on the hand, also between and beside its bones: the drag handler
    // decides whether a gesture scrolls the row, drags out the bone under the finger, or does nothing.
    panel.AddComponent<Panel>(Theme::PanelFill, PanelRadius);
    Node& bonesParent = panel.CreateChild("Bones");
    auto& hand = panel.AddComponent<PlayersHand>(bonesParent, bones);
    auto& dragHandler = panel.AddComponent<PlayerHandDragHandler>(hand);

    panel.AddComponent<HandOverflowMarks>(
        hand, OverflowMark(panel, "MoreOnTheLeft"), OverflowMark(panel, "MoreOnTheRight"));

    Node& selected = bonesParent.CreateChild("SelectedBoneyardBone");
    selected.SetSizeDelta({10, 10});
    selected.SetAnchoredPosition({0, SelectedBoneY});

    // Rings the bone that must open the round with a glow, an arrow above it pointing down.
    constexpr float handBone = GameLayout::ScaledBoneWidth(GameLayout::BoneViewScale::GoodGuyHand);
    Node& firstMove = Place(panel, "FirstMove", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, GameLayout::GoodGuyDeckY},
        {handBone, HandBoneHeight});
    Node& view = Inset(firstMove, "View", 0, 0, 0, 0);
    view.AddComponent<CanvasGroup>(0.0f);
    Node& content = Inset(view, "Content", 0, 0, 0, 0);
    Node& halo = content.CreateChild("Halo");
    halo.SetSizeDelta({handBone * 1.9f, HandBoneHeight * 1.3f});
    // Behind the bone, over the panel.
    halo.AddComponent<SortingGroup>("PlayersHand", -10);
    Glow(halo);
    Node& arrow = Place(content, "Arrow", {0.5f, 1}, {0.5f, 0.5f}, {0, Theme::IconSize / 2 - 2},
        {Theme::IconSize, Theme::IconSize});
    arrow.SetRotation(-90);
    arrow.AddComponent<SortingGroup>("DraggedBone", 10);
    arrow.AddComponent<Image>("UiChevronRight", Theme::Accent).SetRaycastTarget(false);
    content.SetActive(false);
    auto& animator = view.AddComponent<Animator>(Clips::ShowHide(FirstMoveIndicator::ShowAnimKey,
        Clips::Fade({.Content = "Content", .Rise = {0, -Theme::TinyGap}, .GrowFrom = 0.9f})));
    auto& indicator = firstMove.AddComponent<FirstMoveIndicator>(animator, content, bones);
    return {panel, hand, dragHandler, selected, indicator};
}

} // namespace

TableViews BuildTable(Node& root, GameViewRefs& gameViewRefs)
{
    UseThemeScaler(root);
    if (auto stage = root.GetStage())
        stage->SetSortingLayers(Layers);

    // The dealer waits off the table's right edge, where the screen watch keeps it; the 28 bones start
    // there.
    Node& dealer = root.CreateChild("Dealer");
    dealer.SetAnchor({1.5f, 0.5f});
    dealer.SetSizeDelta({GameLayout::BoneViewWidth, GameLayout::BoneViewWidth});
    BuildBoneSet(dealer);
    BoneViews& bones = *dealer.GetComponent<BoneViews>();

    Node& table = root.CreateChild("Table");
    table.Stretch();
    table.SetAsFirstSibling();
    table.AddComponent<SortingGroup>("Table");
    Node& felt = table.CreateChild("Felt");
    felt.Stretch();
    felt.AddComponent<Panel>(Theme::FeltCentre).SetRadialGradient(Theme::FeltEdge, {0.5f, 0.52f});

    Node& safe = table.CreateChild("SafeArea");
    safe.Stretch();
    safe.AddComponent<SafeAreaFitter>();

    BoardParts board = BuildBoard(safe, bones);

    Node& opponentHand = Place(safe, "OpponentHand", {0.5f, 1}, {0.5f, 1}, {0, -(Edge + TopPanelHeight)},
        {OpponentHandWidth, OpponentHandHeight});
    // The opponent's hand is revealed where it lies; the player's rises from the foot of the board.
    Node& opponentReveal = Place(safe, "OpponentReveal", {0.5f, 1}, {0.5f, 1}, {0, -(Edge + TopPanelHeight)},
        {OpponentHandWidth, OpponentHandHeight});
    Node& playerReveal =
        Place(safe, "PlayerReveal", {0.5f, 0}, {0.5f, 0.5f}, {0, BoardBottom + Edge}, {10, 10});

    Node& top = Band(safe, "TopPanel", true, Edge, TopPanelHeight, Edge);
    top.AddComponent<SortingGroup>("Panels");
    HudTopPanel hud = BuildHudTopPanel(top);

    Node& statsRow = Band(safe, "StatsRow", false, StatsBottom, StatsRowHeight, Edge);
    statsRow.AddComponent<SortingGroup>("Panels");
    HudStatsRow stats = BuildHudStatsRow(statsRow);

    HandParts hand = BuildHand(safe, bones);
    BoneyardParts boneyard = BuildBoneyard(safe);

    // At a round's end a tap anywhere hurries the reveal; it is shown only then.
    Node& endRound = root.CreateChild("EndRoundTapArea");
    endRound.Stretch();
    endRound.AddComponent<Panel>(Color::Clear());
    auto& endRoundButton = endRound.AddComponent<Button>();
    endRound.SetActive(false);

    auto& matchHud = table.AddComponent<MatchHud>();
    Node* chatBadge = stats.Chat.Owner().Find("Chat/Badge");
    auto& cellPositioner =
        table.AddComponent<NextGameCellPositioner>(WeakRef<Node>(chatBadge), WeakRef<Node>(hand.Panel));
    auto& setup = root.AddComponent<GameViewSetup>(gameViewRefs, root);
    table.AddComponent<MeasureOnFirstFrame>(setup);

    GameViewRefs::Parts refs {
        .DefaultBoneParent = dealer,
        .BoneViews = bones,
        .BoardView = board.Board,
        .PlayIndicator = board.Indicator,
        .SpinnerHighlight = board.Spinner,
        .BoneyardParent = boneyard.BonesParent,
        .BoneyardView = boneyard.View,
        .SelectedBoneyardBone = hand.SelectedBone,
        .FirstMoveIndicator = hand.FirstMove,
        .PlayerHand = hand.Hand,
        .OpponentHand = opponentHand,
        .PlayerRevealParent = playerReveal,
        .OpponentRevealParent = opponentReveal,
        .EndRoundTappableAreaButton = endRoundButton,
        .NextGameCellPositioner = cellPositioner,
        .MatchHud = matchHud,
        .PlayerUIManager = hud.Players,
        .ChatButton = stats.Chat,
        .GameStatsView = stats.Stats,
        .MatchDescriptionView = hud.Description,
    };
    return TableViews {
        .Refs = refs,
        .BoneViews = bones,
        .PlayerHandDragHandler = hand.DragHandler,
        .GameViewSetup = setup,
        .MatchHud = matchHud,
        .PlayerUIManager = hud.Players,
        .GameStatsView = stats.Stats,
        .MatchDescriptionView = hud.Description,
        .ChatButton = stats.Chat,
        .NetworkActivityIndicator = stats.Network,
        .GameNavBar = hud.NavBar,
        .MatchPanels = {top.Ref(), statsRow.Ref(), hand.Panel.Ref()},
    };
}

} // namespace Kavelo
