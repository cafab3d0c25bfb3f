/*
 * Builds the match's top panel, with its navigation and players rows, and the row of counts,
 * network spinner and chat, and returns the view components that drive them. Most animated pieces
 * share one shape: a placed node, a view holding a transparent CanvasGroup and an Animator, and an
 * inactive content node that the clips switch on by name. AnimatorFollower callbacks handle what
 * depends on a parameter's value rather than on a clip, such as whose ring is lit. Node names tie
 * it together, since clip tracks and Find calls reach nodes by them. Two small components watch
 * the texts in Update and lay them out again only after a change.
 */
#include "Scenes/Table/HudScene.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Drawing/ITextMeasurer.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Layout/LayoutGroup.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Tweens/PropertyTweens.h"
#include "Engine/Widgets/Button.h"
#include "Models/MatchEnums.h"
#include "Scenes/Table/TableLook.h"
#include "Scenes/Widgets/AnimatorFollower.h"
#include "Scenes/Widgets/Buttons.h"
#include "Scenes/Widgets/Clips.h"
#include "Scenes/Widgets/Placement.h"
#include "Scenes/Widgets/StatPill.h"
#include "Scenes/Widgets/Text.h"
#include "UI/Helpers/MultipleText.h"
#include "UI/Hud/ChatButton.h"
#include "UI/Hud/GameNavBar.h"
#include "UI/Hud/GameStatsView.h"
#include "UI/Hud/MatchDescriptionView.h"
#include "UI/Hud/NetworkActivityIndicator.h"
#include "UI/Hud/NumberedBadge.h"
#include "UI/Hud/OnlineStatusView.h"
#include "UI/Hud/PlayerUI.h"
#include "UI/Hud/PlayerUIManager.h"
#include "UI/Hud/TallyAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Kavelo {

namespace {

using namespace TableLook;

Node& Circle(Node& parent, std::string name, float size, Color fill)
{
    Node& node = parent.CreateChild(std::move(name));
    node.SetSizeDelta({size, size});
    // Half the size as corner radius turns the square panel into a disc; with raycasts off it
    // takes no touches from what lies beneath.
    node.AddComponent<Panel>(fill, size / 2).SetRaycastTarget(false);
    return node;
}

// ---- Navigation row ----

/// Centres the title with the blitz bolt before it, once the bolt shows or the title changes.
class TitleWithIcon : public Component {
public:
    // Both are held weakly, so Update checks them each time and does nothing once either is gone.
    TitleWithIcon(Label& title, Node& icon) : _title(title), _icon(icon) { }

protected:
    void Update() override
    {
        auto title = _title.Get();
        auto icon = _icon.Get();
        auto stage = GetStage();
        if (!title || !icon || !stage)
            return;
        // The remembered values start as an empty text and a hidden icon, the state
        // BuildDescription leaves, so nothing is measured until one of them changes.
        if (title->Text() == _laidOutText && icon->ActiveSelf() == _laidOutIcon)
            return;
        _laidOutText = title->Text();
        _laidOutIcon = icon->ActiveSelf();
        const LabelStyle& style = title->GetStyle();
        const float box = title->Owner().Size().x;
        // A title wider than its box is counted as the box's width, which keeps the icon beside
        // the visible text.
        const float width = std::min(box, stage->TextMeasurer().Width(_laidOutText, style.Font, style.Size));
        const float shift = _laidOutIcon ? (icon->Size().x + Theme::TinyGap) / 2 : 0;
        title->Owner().SetAnchoredPosition({shift, 0});
        // Title and icon are centred as one group. With an icon of 40, a TinyGap of 8 and a title
        // of 200, the title moves 24 right and covers -76 to 124, and the icon's centre goes to 24
        // - 100 - 8 - 20 = -104, covering -124 to -84: the group spans -124 to 124.
        icon->SetAnchoredPosition({shift - width / 2 - Theme::TinyGap - icon->Size().x / 2, 0});
    }

private:
    WeakRef<Label> _title;
    WeakRef<Node> _icon;
    std::string _laidOutText;
    bool _laidOutIcon = false;
};

MatchDescriptionView& BuildDescription(Node& row)
{
    // The same room for two icon buttons is kept free on both sides, so the title's box is centred
    // on the row although each side holds one button.
    const float buttons = 2 * (Theme::IconButtonSize + Theme::SmallGap);
    Node& place = Inset(row, "Description", buttons, 0, buttons, 0);
    Node& view = place.CreateChild("View");
    view.Stretch();
    view.AddComponent<CanvasGroup>(0.0f);
    Node& content = view.CreateChild("Content");
    content.Stretch();
    content.SetActive(false);
    Node& text = content.CreateChild("Title");
    text.Stretch();
    auto& title = text.AddComponent<Label>("", Description);
    title.SetRaycastTarget(false);
    Node& bolt = content.CreateChild("Blitz");
    bolt.SetSizeDelta({Description.Size, Description.Size});
    bolt.AddComponent<Image>("UiBolt").SetRaycastTarget(false);
    bolt.SetActive(false);
    // Moves the title and the bolt by their positions, so neither should be given another position
    // elsewhere.
    content.AddComponent<TitleWithIcon>(title, bolt);

    // The clip finds its node by the name "Content", which must stay that of the child made above.
    auto& animator = view.AddComponent<Animator>(
        Clips::ShowHide(MatchDescriptionView::ShowKey, Clips::Fade({.Content = "Content"})));
    return view.AddComponent<MatchDescriptionView>(MatchDescriptionView::Parts {animator, bolt, title});
}

GameNavBar& BuildNavRow(Node& panel)
{
    Node& row = Place(panel, "Nav", {0.5f, 1}, {0.5f, 1}, {0, -PanelInset}, {0, NavRowHeight});
    // Place pins the row to one point; spreading the anchors over the full width makes the size
    // delta a difference from the panel's width, so the next line leaves a PanelInset at either
    // end.
    row.SetAnchors({0, 1}, {1, 1});
    row.SetSizeDelta({-2 * PanelInset, NavRowHeight});

    Node& back = Mount(row, IconButton("UiBack", "Back", {}));
    back.SetAnchor({0, 0.5f});
    back.SetPivot({0, 0.5f});
    back.GetComponent<Panel>()->SetColor(Theme::QuietFill);
    Node& menu = Mount(row, IconButton("UiMenu", "Menu", {}));
    menu.SetAnchor({1, 0.5f});
    menu.SetPivot({1, 0.5f});
    menu.GetComponent<Panel>()->SetColor(Theme::QuietFill);
    // The returned view is not needed here: BuildHudTopPanel finds it again by its path.
    BuildDescription(row);
    return row.AddComponent<GameNavBar>(
        GameNavBar::Parts {*back.GetComponent<Button>(), *menu.GetComponent<Button>()});
}

// ---- Players row ----

struct Corner {
    PlayerUI& View;
    // Kept so that BuildPlayersRow can hang the online dot on the opponent's picture.
    Node& Avatar;
    // Lit while it is this player's turn, through the follower in BuildPlayersRow.
    Node& Ring;
};

/// One player's corner: the picture at the outer edge, the name and the score beside it.
Corner BuildCorner(Node& row, std::string name, bool right)
{
    Node& corner = row.CreateChild(std::move(name));
    // Each corner takes one half of the row: 0 to 0.5 for the left, 0.5 to 1 for the right.
    corner.SetAnchors({right ? 0.5f : 0, 0}, {right ? 1 : 0.5f, 1});
    corner.SetSizeDelta({0, 0});

    // Used as both anchor and pivot, so the picture lies flush with the corner's outer edge on
    // either side.
    const float side = right ? 1 : 0;
    Node& avatar =
        Place(corner, "Avatar", {side, 0.5f}, {side, 0.5f}, {0, 0}, {HudAvatarSize, HudAvatarSize});
    Node& ring = avatar.CreateChild("Ring");
    ring.Stretch();
    ring.AddComponent<Panel>(Theme::Accent, HudAvatarSize / 2).SetRaycastTarget(false);
    ring.SetActive(false);
    // Gap and picture are siblings of the ring, not its children, so switching the ring off leaves
    // them in place. The gap has the top panel's own colour and so does not stand out without the
    // ring.
    Node& gap = Inset(avatar, "Gap", RingWidth, RingWidth, RingWidth, RingWidth);
    gap.AddComponent<Panel>(Theme::PanelFill, HudAvatarSize / 2 - RingWidth).SetRaycastTarget(false);
    Node& picture = Inset(avatar, "Picture", 2 * RingWidth, 2 * RingWidth, 2 * RingWidth, 2 * RingWidth);
    auto& image = picture.AddComponent<Image>("AvatarPlaceholder");
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);

    // Name above score, beside the picture and clear of the middle of the row.
    const float outer = HudAvatarSize + Theme::SmallGap;
    // The outer inset clears the picture and the inner one is a TinyGap. SharedNameLine counts on
    // that inner gap when it works out the room across the middle.
    Node& texts =
        Inset(corner, "Texts", right ? Theme::TinyGap : outer, 0, right ? outer : Theme::TinyGap, 0);
    const LabelStyle nameStyle = right ? Mirrored(HudName) : HudName;
    const LabelStyle scoreStyle = right ? Mirrored(HudScore) : HudScore;
    const float nameHeight = LineHeight(nameStyle);
    const float scoreHeight = HudScore.Size * 1.1f;
    // Centres the two lines as a block: in a row 100 high, a name of 40 and a score of 44 leave 8
    // above and 8 below.
    const float top = (PlayersRowHeight - nameHeight - scoreHeight) / 2;
    Node& nameNode = Place(texts, "Name", {0.5f, 1}, {0.5f, 1}, {0, -top}, {0, nameHeight});
    // Stretched across the texts box, so the size delta's x is what the name has beyond the box: 0
    // here, more once SharedNameLine lends it room.
    nameNode.SetAnchors({0, 1}, {1, 1});
    auto& nameLabel = nameNode.AddComponent<Label>("", nameStyle);
    nameLabel.SetRaycastTarget(false);
    Node& scoreNode = Place(texts, "Score", {0.5f, 1}, {0.5f, 1}, {0, -top - nameHeight}, {0, scoreHeight});
    scoreNode.SetAnchors({0, 1}, {1, 1});
    auto& scoreLabel = scoreNode.AddComponent<Label>("0", scoreStyle);
    scoreLabel.SetRaycastTarget(false);
    // The score is handed on as this tally, not as the bare label, so that it can count up.
    auto& tally = scoreNode.AddComponent<TallyAnimator>(scoreLabel);

    auto& view = corner.AddComponent<PlayerUI>(PlayerUI::Parts {nameLabel, tally, image});
    return {view, avatar, ring};
}

/// The two names share the line above the scores: a name longer than its corner takes the room that
/// the other one leaves, and one that still does not fit is set smaller, down to the smallest type,
/// before it ends in an ellipsis. Laid out again only when a name or the row's width changes.
class SharedNameLine : public Component {
public:
    SharedNameLine(Label& left, Label& right) : _left(left), _right(right) { }

protected:
    void Update() override
    {
        auto left = _left.Get();
        auto right = _right.Get();
        auto stage = GetStage();
        if (!left || !right || !stage)
            return;
        // The width is read from the parent box, because Fit changes the name node's own width and
        // measuring that would feed the result back into the next layout. Both labels must have a
        // parent.
        Node* leftTexts = left->Owner().Parent();
        Node* rightTexts = right->Owner().Parent();
        const float box = std::min(leftTexts->Size().x, rightTexts->Size().x);
        if (left->Text() == _laidOutLeft && right->Text() == _laidOutRight && box == _laidOutBox)
            return;
        _laidOutLeft = left->Text();
        _laidOutRight = right->Text();
        _laidOutBox = box;

        ITextMeasurer& measurer = stage->TextMeasurer();
        // Measures at the full HudName size, not at the label's present one, so a name that was
        // set smaller can grow back when room returns.
        auto natural = [&](const Label& label) {
            return measurer.Width(label.Text(), HudName.Font, HudName.Size);
        };
        const float needLeft = natural(*left);
        const float needRight = natural(*right);
        // Between the two corners' boxes lie a gap on each side of the middle; the names keep one.
        const float span = 2 * box + 2 * Theme::TinyGap;
        // Room is lent only when exactly one name is too long. With a box of 200, a TinyGap of 8
        // and a NameGap of 32 the span is 416; names of 300 and 120 give the left one 416 - 32 -
        // 120 = 264. If both fit or both are too long, each keeps its own box.
        float leftWidth = box;
        float rightWidth = box;
        if (needLeft > box && needRight <= box)
            leftWidth = span - NameGap - needRight;
        else if (needRight > box && needLeft <= box)
            rightWidth = span - NameGap - needLeft;
        Fit(*left, leftWidth, needLeft, false);
        Fit(*right, rightWidth, needRight, true);
    }

private:
    static constexpr float NameGap = 2 * Theme::SmallGap;

    static void Fit(Label& label, float width, float need, bool right)
    {
        Node& node = label.Owner();
        // Never negative, so the node does not become narrower than its box even when the width
        // passed in is smaller; the font size below then does the fitting.
        const float extra = std::max(0.0f, width - node.Parent()->Size().x);
        node.SetSizeDelta({extra, node.SizeDelta().y});
        // Widening acts on both sides of the centre, so a shift of half the extra keeps the outer
        // edge still and lets the name grow only towards the middle.
        node.SetAnchoredPosition({right ? -extra / 2 : extra / 2, node.AnchoredPosition().y});
        // Text width is taken to scale with the font size: a need of 300 in a width of 264 turns
        // size 50 into 44. Rounding down keeps the result from exceeding the width.
        const float size = need > width && need > 0 ? std::floor(HudName.Size * width / need) : HudName.Size;
        // std::clamp needs its lower bound not to exceed the upper one, so HudName must not be set
        // below MinTextSize.
        label.SetFontSize(std::clamp(size, Theme::MinTextSize, HudName.Size));
    }

    WeakRef<Label> _left;
    WeakRef<Label> _right;
    std::string _laidOutLeft;
    std::string _laidOutRight;
    // No box has a negative width, so the first Update lays the names out even when both are still
    // empty.
    float _laidOutBox = -1;
};

/// Where each score banner stands: over the scorer's score, or in the middle for no score.
struct BannerSpot {
    // Serves as the banner's node name, the target of its clip's tracks and the clip's own name,
    // so the three cannot drift apart.
    const char* Name;
    Vec2 Anchor;
    // Offset from the anchor; negative for the opponent, whose anchor is the right edge.
    float X;
};

constexpr float ScoreCentre = HudAvatarSize + Theme::SmallGap + 130;
/// How far below the score the banner pops up before it flies in.
constexpr float BannerDrop = PlayersRowHeight / 2 + 150;

// PlayersController picks these by index for the player, opponent and zero states, so the order
// must be kept.
const BannerSpot Banners[] = {
    {"BannerPlayer", {0, 0.4f}, ScoreCentre},
    {"BannerOpponent", {1, 0.4f}, -ScoreCentre},
    {"BannerZero", {0.5f, 0.4f}, 0},
};

/// The banner pops up below the score, holds, and flies into it, which then counts up.
std::shared_ptr<const AnimationClip> BannerClip(const BannerSpot& spot, bool flies)
{
    using P = AnimatedProperty;
    const double end = BannerTime;
    const double half = BannerHalfway;
    // The pop-up starts 30 below this spot and reaches it at 0.12 seconds; the banner then stays
    // there until halfway.
    const Vec2 low {spot.X, -BannerDrop};
    // A scoring banner flies up to the score's height and shrinks to 0.55 on the way. The one for
    // no score has nowhere to fly: it drifts up by 40 at full size and fades there.
    const Vec2 rest = flies ? Vec2 {spot.X, 0} : Vec2 {spot.X, -BannerDrop + 40};
    std::vector<AnimationTrack> tracks {
        {spot.Name, P::Active, {{0, true}, {end, false}}},
        {spot.Name, P::Position,
            {{0, low - Vec2 {0, 30}}, {0.12, low}, {half, low}, {end * 0.85, rest}, {end, rest}}},
        {spot.Name, P::Scale,
            {{0, Vec2 {0.6f, 0.6f}}, {0.12, Vec2 {1.15f, 1.15f}}, {0.2, Vec2 {1, 1}}, {half, Vec2 {1, 1}},
                {end * 0.85, flies ? Vec2 {0.55f, 0.55f} : Vec2 {1, 1}}}},
        {spot.Name, P::Alpha, {{0, 0.0f}, {0.1, 1.0f}, {end * 0.8, 1.0f}, {end, 0.0f}}},
    };
    // Both events are tied to the same times as the tracks: the halfway one fires as the banner
    // leaves its holding place, the finished one as it is switched off.
    return Clips::Clip(spot.Name, end, std::move(tracks),
        {{half, PlayerUIManager::HalfwayEvent}, {end, PlayerUIManager::FinishedEvent}});
}

std::shared_ptr<const AnimatorController> PlayersController()
{
    // Made once, on the first call, and shared by later calls; it is const because animators hold
    // the same one.
    static const auto controller = [] {
        using Test = AnimatorCondition::Test;
        using M = PlayerUIManager;
        auto made = std::make_shared<AnimatorController>();
        // Only the three score triggers and the cancel drive transitions below. Show and Player
        // are read by the follower in BuildPlayersRow.
        made->Parameters = {{M::ShowKey, ParameterType::Bool}, {M::PauseKey, ParameterType::Bool},
            {M::PlayerKey, ParameterType::Bool}, {M::ScorePlayerKey, ParameterType::Trigger},
            {M::ScoreOpponentKey, ParameterType::Trigger}, {M::ScoreZeroKey, ParameterType::Trigger},
            {M::CancelKey, ParameterType::Trigger}, {M::GameOverKey, ParameterType::Bool},
            {M::VictoryKey, ParameterType::Bool}};
        // Idle switches all three banners off, not just the last one, so a cancel in the middle of
        // any clip leaves none on screen.
        std::vector<AnimationTrack> idle;
        for (const auto& spot : Banners)
            idle.push_back({spot.Name, AnimatedProperty::Active, {{0, false}}});
        // The loop below uses the trigger keys as state names, so these names must match the text
        // of the keys.
        made->States = {{"Idle", Clips::Clip("Idle", 0, idle)}, {"ScorePlayer", BannerClip(Banners[0], true)},
            {"ScoreOpponent", BannerClip(Banners[1], true)}, {"ScoreZero", BannerClip(Banners[2], false)}};
        // A banner plays to its end before the next one starts; a cancel stops it where it is.
        for (const char* state : {M::ScorePlayerKey, M::ScoreOpponentKey, M::ScoreZeroKey}) {
            // With no exit time, the trigger or the cancel acts at once.
            made->Transitions.push_back({"Idle", state, {{state, Test::If}}, std::nullopt});
            made->Transitions.push_back({state, "Idle", {{M::CancelKey, Test::If}}, std::nullopt});
            // No condition but an exit time of 1.0: the state returns to Idle by itself when its
            // clip has run through.
            made->Transitions.push_back({state, "Idle", {}, 1.0});
        }
        return made;
    }();
    return controller;
}

MultipleText BuildBanners(Node& row)
{
    // Collects the shadow and the text of every banner, six labels in all, so that one
    // MultipleText stands for them whichever banner is played.
    std::vector<WeakRef<Label>> labels;
    for (const auto& spot : Banners) {
        Node& banner = Place(
            row, spot.Name, spot.Anchor, {0.5f, 0.5f}, {spot.X, -BannerDrop}, {520, LineHeight(ScoreBanner)});
        // Above the bones that it may pass over on its way up.
        banner.AddComponent<SortingGroup>("Default", 10);
        banner.AddComponent<CanvasGroup>(0.0f);
        Node& shadow = Inset(banner, "Shadow", 0, 0, 0, 0);
        // Half a lip lower than the text made after it, which leaves a dark edge showing beneath
        // the letters.
        shadow.SetAnchoredPosition({0, -Theme::LipDepth / 2});
        labels.emplace_back(shadow.AddComponent<Label>("", ScoreBannerShadow));
        Node& text = Inset(banner, "Text", 0, 0, 0, 0);
        labels.emplace_back(text.AddComponent<Label>("", ScoreBanner));
        for (auto& label : labels)
            label->SetRaycastTarget(false);
        banner.SetActive(false);
    }
    return MultipleText(std::move(labels));
}

PlayerUIManager& BuildPlayersRow(Node& panel)
{
    Node& place = Place(panel, "Players", {0.5f, 0}, {0.5f, 0}, {0, PanelInset}, {0, PlayersRowHeight});
    place.SetAnchors({0, 0}, {1, 0});
    place.SetSizeDelta({-2 * PanelInset, PlayersRowHeight});
    Node& row = place.CreateChild("Row");
    row.Stretch();
    auto& group = row.AddComponent<CanvasGroup>(0.0f);

    Corner player = BuildCorner(row, "Player", false);
    Corner opponent = BuildCorner(row, "Opponent", true);
    // Needs both corners built, since the labels are found by the paths BuildCorner made. The left
    // name must come first: Update widens the first to the right and the second to the left.
    row.AddComponent<SharedNameLine>(*row.Find("Player/Texts/Name")->GetComponent<Label>(),
        *row.Find("Opponent/Texts/Name")->GetComponent<Label>());
    // The online dot sits on the rim of the opponent's picture, bottom left, away from the screen edge.
    Node& dot = Place(
        opponent.Avatar, "Online", {0.15f, 0.15f}, {0.5f, 0.5f}, {0, 0}, {OnlineDotSize, OnlineDotSize});
    dot.AddComponent<Panel>(Theme::PanelFill, OnlineDotSize / 2).SetRaycastTarget(false);
    // Smaller than its plate by a RingWidth all round, so a rim in the panel's colour separates
    // the light from the picture.
    Circle(dot, "Light", OnlineDotSize - 2 * RingWidth, Theme::Online);
    dot.SetActive(false);
    auto& status = opponent.Avatar.AddComponent<OnlineStatusView>(dot);

    MultipleText bannerText = BuildBanners(row);
    // Sits on the row because the banners are its direct children, and the tracks name them
    // without a longer path.
    auto& animator = row.AddComponent<Animator>(PlayersController());
    auto& manager = row.AddComponent<PlayerUIManager>(
        PlayerUIManager::Parts {animator, player.View, opponent.View, status, std::move(bannerText)});

    // The resting looks that the state machine leaves to the parameters: shown, and whose turn.
    auto& follower = row.AddComponent<AnimatorFollower>(animator);
    follower.Follow(PlayerUIManager::ShowKey, [&group](float shown) {
        // Stops a fade still under way, or a quick hide after a show would leave two tweens
        // pulling at the same alpha.
        KillTweens(group.Owner());
        TweenAlpha(group, shown != 0 ? 1.0f : 0.0f, Theme::PanelDuration);
    });
    // Exactly one ring is lit after each call: the player's for a value other than zero, the
    // opponent's for zero.
    follower.Follow(
        PlayerUIManager::PlayerKey, [player = player.Ring.Ref(), opponent = opponent.Ring.Ref()](float mine) {
            if (player)
                player->SetActive(mine != 0);
            if (opponent)
                opponent->SetActive(mine == 0);
        });
    return manager;
}

// ---- Counts and chat ----

GameStatsView& BuildStats(Node& row)
{
    Node& place = row.CreateChild("Stats");
    place.SetAnchors({0, 0}, {0.5f, 1});
    place.SetSizeDelta({0, 0});
    Node& view = place.CreateChild("View");
    view.Stretch();
    view.AddComponent<CanvasGroup>(0.0f);
    Node& pills = view.CreateChild("Pills");
    pills.SetAnchors({0, 0}, {0, 1});
    // The node starts with no width and grows with its content; the pivot on the left makes it
    // grow to the right, away from the row's edge.
    pills.SetPivot({0, 0.5f});
    pills.SetSizeDelta({0, 0});
    pills.AddComponent<LayoutGroup>(LayoutGroup::Axis::Row,
        LayoutGroup::Options {
            .Gap = Theme::SmallGap, .Align = LayoutGroup::Cross::Center, .FitContent = true});
    Node& board = Mount(pills, StatPill("BOARD", "0"));
    Node& boneyard = Mount(pills, StatPill("BONEYARD", "0"));
    pills.SetActive(false);

    // The variant is an extra parameter beside the show key: it plays no clip here and is there
    // for the follower below.
    auto& animator = view.AddComponent<Animator>(Clips::ShowHide(GameStatsView::ShowKey,
        Clips::Fade({.Content = "Pills", .Rise = {0, Theme::TinyGap}}),
        {{GameStatsView::VariantKey, ParameterType::Int}}));
    // Block has no boneyard to count.
    view.AddComponent<AnimatorFollower>(animator).Follow(
        GameStatsView::VariantKey, [pill = boneyard.Ref()](float variant) {
            // Followers receive every value as a float, so it is cast back before the comparison.
            // The layout fits its content, so the board count stands alone when this pill is off.
            if (pill)
                pill->SetActive(int(variant) != int(MatchVariant::Block));
        });
    return view.AddComponent<GameStatsView>(
        GameStatsView::Parts {animator, StatPillValue(board), StatPillValue(boneyard)});
}

NumberedBadge& BuildBadge(Node& button)
{
    // Centred on the button's top right corner, then drawn in by a TinyGap both ways, so most of
    // it stays over the button.
    Node& badge = Place(button, "Badge", {1, 1}, {0.5f, 0.5f}, {-Theme::TinyGap, -Theme::TinyGap},
        {Theme::BadgeSize, Theme::BadgeSize});
    Node& view = Inset(badge, "View", 0, 0, 0, 0);
    Node& dot = Inset(view, "Dot", 0, 0, 0, 0);
    dot.AddComponent<Panel>(Theme::Warning, Theme::BadgeSize / 2).SetRaycastTarget(false);
    auto& counter = FillWithText(dot, "", Theme::BadgeText);
    counter.SetRaycastTarget(false);
    dot.SetActive(false);
    view.AddComponent<CanvasGroup>(0.0f);
    // Showing and hiding end with the same event, so a listener need not know which of the two has
    // run; the start event is a separate one.
    auto& animator = view.AddComponent<Animator>(Clips::ShowHide("Show",
        Clips::Fade({.Content = "Dot",
            .ShowTime = BadgeTime,
            .HideTime = BadgeTime,
            .GrowFrom = 0.3f,
            .ShownEvent = AnimatorView::FinishedEvent,
            .HiddenEvent = AnimatorView::FinishedEvent,
            .StartEvent = NumberedBadge::AudioHapticEvent})));
    return view.AddComponent<NumberedBadge>(counter, animator);
}

ChatButton& BuildChat(Node& row)
{
    Node& place =
        Place(row, "Chat", {1, 0.5f}, {1, 0.5f}, {0, 0}, {Theme::IconButtonSize, Theme::IconButtonSize});
    Node& view = place.CreateChild("View");
    view.Stretch();
    view.AddComponent<CanvasGroup>(0.0f);
    Node& button = Mount(view, IconButton("UiChat", "Chat", {}));
    button.SetActive(false);
    // Built inside the button, so the badge disappears with it and needs no hiding of its own.
    NumberedBadge& badge = BuildBadge(button);
    // The content is the button itself, under the name "Chat" given to IconButton above; the two
    // must stay the same.
    auto& animator = view.AddComponent<Animator>(Clips::ShowHide(ChatButton::ShowKey,
        Clips::Fade({.Content = "Chat",
            .GrowFrom = 0.6f,
            .ShownEvent = ChatButton::ShownEvent,
            .HiddenEvent = ChatButton::HiddenEvent})));
    return view.AddComponent<ChatButton>(ChatButton::Parts {badge, *button.GetComponent<Button>(), animator});
}

std::shared_ptr<const AnimatorController> SpinnerController()
{
    static const auto controller = [] {
        using Test = AnimatorCondition::Test;
        auto made = std::make_shared<AnimatorController>();
        made->Parameters = {{"Active", ParameterType::Bool}};
        // Copies the clip into one that can be changed, in order to set Loop. A full turn from 0
        // to -360 ends where it began, so the repeat shows no jump.
        auto spin = std::make_shared<AnimationClip>(*Clips::Clip("Spin", 0.9,
            {{"Icon", AnimatedProperty::Active, {{0, true}}},
                {"Icon", AnimatedProperty::Rotation, {{0, 0.0f}, {0.9, -360.0f}}}}));
        spin->Loop = true;
        // The resting state hides the icon rather than just stopping it, so an idle network shows
        // nothing.
        made->States = {{"Idle", Clips::Clip("Idle", 0, {{"Icon", AnimatedProperty::Active, {{0, false}}}})},
            {"Spinning", spin}};
        // Neither way waits for an exit time, so the spinner stops in mid-turn as soon as the
        // parameter is cleared.
        made->Transitions = {{"Idle", "Spinning", {{"Active", Test::If}}, std::nullopt},
            {"Spinning", "Idle", {{"Active", Test::IfNot}}, std::nullopt}};
        return made;
    }();
    return controller;
}

NetworkActivityIndicator& BuildNetwork(Node& row)
{
    // Offset by one icon button and a gap from the right edge, which is where BuildChat puts its
    // button.
    Node& spinner = Place(row, "Network", {1, 0.5f}, {1, 0.5f},
        {-(Theme::IconButtonSize + Theme::SmallGap), 0}, {SpinnerSize, SpinnerSize});
    Node& icon = Inset(spinner, "Icon", 0, 0, 0, 0);
    icon.AddComponent<Image>("UiSpinner").SetRaycastTarget(false);
    icon.SetActive(false);
    auto& animator = spinner.AddComponent<Animator>(SpinnerController());
    // The key must match the parameter declared in SpinnerController.
    return spinner.AddComponent<NetworkActivityIndicator>(animator, "Active");
}

} // namespace

HudTopPanel BuildHudTopPanel(Node& panel)
{
    panel.AddComponent<Panel>(Theme::PanelFill, PanelRadius);
    GameNavBar& navBar = BuildNavRow(panel);
    PlayerUIManager& players = BuildPlayersRow(panel);
    // Works only after BuildNavRow, and as long as the names Nav, Description and View stay: the
    // result of Find is used without a check.
    auto& description = *panel.Find("Nav/Description/View")->GetComponent<MatchDescriptionView>();
    return {navBar, description, players};
}

HudStatsRow BuildHudStatsRow(Node& row)
{
    // Each part is placed by its own anchors, so the order of these calls does not affect where
    // they stand.
    GameStatsView& stats = BuildStats(row);
    NetworkActivityIndicator& network = BuildNetwork(row);
    ChatButton& chat = BuildChat(row);
    return {stats, chat, network};
}

} // namespace Kavelo
