#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Scenes/Table/MultiplayerScenes.h"
#include "Scenes/Table/TableLook.h"
#include "Scenes/Widgets/AnimatorFollower.h"
#include "Scenes/Widgets/Clips.h"
#include "Scenes/Widgets/Placement.h"
#include "Scenes/Widgets/Screen.h"
#include "Scenes/Widgets/Text.h"
#include "UI/Blitz/BlitzIntroUI.h"
#include "UI/Blitz/BlitzTimerBar.h"
#include "UI/Blitz/BlitzTimers.h"
#include "UI/Helpers/MultipleText.h"

namespace Kavelo::MultiplayerScene {

namespace {

using namespace Clips;
using namespace TableLook;
using Test = AnimatorCondition::Test;

// ---- Timer bars ----

/// The clock's bar, in the panel's margin under the players' corners: a lit rim around a dark track,
/// so that it stands out from the panel, and the fill inside it. How far the fill has run tells the
/// time; the last seconds also blink.
constexpr float BarHeight = 24;
constexpr float BarRim = 4;
/// From the panel's foot to the bar's middle, clear of the pictures above it.
constexpr float BarMiddle = PanelInset / 2 + 2;
/// The last seconds blink between the warning colour and a fainter one.
constexpr double FlashPeriod = 0.5;
constexpr const char* FlashingKey = "Flashing";

/// The fill's own look: calm gold, or a red blink in the last seconds.
std::shared_ptr<const AnimatorController> FillController()
{
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->Parameters = {{FlashingKey, ParameterType::Bool}};
        auto flashing = std::make_shared<AnimationClip>(*Clip("Flashing", FlashPeriod,
            {Track("", AnimatedProperty::Color,
                {{0, Theme::Warning}, {FlashPeriod / 2, Theme::Warning.WithAlpha(0.35f)},
                    {FlashPeriod, Theme::Warning}})}));
        flashing->Loop = true;
        made->States = {{"Calm", Clip("Calm", 0, {Still("", AnimatedProperty::Color, Theme::Accent)})},
            {"Flashing", flashing}};
        made->Transitions = {{"Calm", "Flashing", {{FlashingKey, Test::If}}, std::nullopt},
            {"Flashing", "Calm", {{FlashingKey, Test::IfNot}}, std::nullopt}};
        return made;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> BarController()
{
    static const auto controller = ShowHide(BlitzTimerBar::ShowKey,
        Fade({.Content = "Bar", .ShowTime = 0.25, .HideTime = 0.2}),
        {{BlitzTimerBar::WarningKey, ParameterType::Bool}, {BlitzTimerBar::FillKey, ParameterType::Float}});
    return controller;
}

/// One clock under a corner, filling from the player's own edge of the panel towards the middle.
BlitzTimerBar& BuildTimerBar(Node& panel, const char* name, bool right)
{
    // From the corner's outer edge to a little short of the middle, in the margin below the corner.
    const float side = right ? 1 : 0;
    const float inward = (PanelInset - Theme::SmallGap) / 2;
    Node& place = panel.CreateChild(name);
    place.SetAnchors({right ? 0.5f : 0, 0}, {right ? 1 : 0.5f, 0});
    place.SetSizeDelta({-(PanelInset + Theme::SmallGap), BarHeight});
    place.SetAnchoredPosition({right ? -inward : inward, BarMiddle});

    Node& view = place.CreateChild("View");
    view.Stretch();
    view.AddComponent<CanvasGroup>(0.0f);
    Node& bar = view.CreateChild("Bar");
    bar.Stretch();
    bar.AddComponent<Panel>(Theme::SecondaryText.WithAlpha(0.45f), BarHeight / 2).SetRaycastTarget(false);
    Node& track = Inset(bar, "Track", BarRim, BarRim, BarRim, BarRim);
    track.AddComponent<Panel>(Theme::Lip, BarHeight / 2 - BarRim).SetRaycastTarget(false);
    Node& fill = track.CreateChild("Fill");
    fill.SetAnchors({side, 0}, {side, 1});
    fill.SetPivot({side, 0.5f});
    fill.SetSizeDelta({0, 0});
    fill.AddComponent<Panel>(Theme::Accent, BarHeight / 2 - BarRim).SetRaycastTarget(false);
    auto& fillAnimator = fill.AddComponent<Animator>(FillController());
    bar.SetActive(false);

    auto& animator = view.AddComponent<Animator>(BarController());
    auto& follower = view.AddComponent<AnimatorFollower>(animator);
    follower.Follow(BlitzTimerBar::FillKey, [fill = fill.Ref(), right](float share) {
        if (!fill)
            return;
        if (right)
            fill->SetAnchors({1 - share, 0}, {1, 1});
        else
            fill->SetAnchors({0, 0}, {share, 1});
    });
    follower.Follow(BlitzTimerBar::WarningKey, [flash = WeakRef<Animator>(&fillAnimator)](float warning) {
        if (flash)
            flash->SetBool(FlashingKey, warning != 0);
    });
    return view.AddComponent<BlitzTimerBar>(animator);
}

// ---- Intro ----

constexpr float IntroAvatarSize = 260;
constexpr float IntroColumnWidth = 460;
constexpr float IntroRest = 330;
constexpr float IntroEntry = 1100;
constexpr float VersusSize = 150;
/// Between the intro's card and what it holds.
constexpr float IntroPad = Theme::Gap;
const LabelStyle IntroName {.Font = Theme::Black, .Size = 56, .Fill = Theme::Text};
const LabelStyle IntroTitle {.Font = Theme::Black, .Size = 110, .Fill = Theme::Accent};
const LabelStyle Versus {.Font = Theme::Black, .Size = VersusSize * 0.8f, .Fill = Theme::Text};

// When each part of the intro comes, in seconds from its start.
constexpr double TitleIn = 0.3;
constexpr double PlayerIn = 0.15;
constexpr double OpponentIn = 0.5;
constexpr double SlideTime = 0.35;
constexpr double VersusIn = 0.85;
constexpr double VersusTime = 0.2;
constexpr double IntroLeave = 2.4;
constexpr double IntroLength = 2.8;
constexpr double LeaveTime = 0.25;

constexpr const char* IntroContent = "Content";

/// One player's side of the intro: the picture, ringed in gold for the local player, and the name.
/// It stands at the foot of the stage, where the clip slides it in from its own side.
Node& BuildIntroPlayer(Node& stage, const char* name, bool local, Label*& nameLabel, Image*& avatar)
{
    const float height = IntroAvatarSize + Theme::SmallGap + LineHeight(IntroName);
    Node& column = Place(stage, name, {0.5f, 0}, {0.5f, 0}, {local ? -IntroRest : IntroRest, IntroPad},
        {IntroColumnWidth, height});
    Node& disc = Place(column, "Avatar", {0.5f, 1}, {0.5f, 1}, {0, 0}, {IntroAvatarSize, IntroAvatarSize});
    disc.AddComponent<Panel>(local ? Theme::Accent : Theme::PanelRim, IntroAvatarSize / 2)
        .SetRaycastTarget(false);
    Node& gap = Inset(disc, "Gap", RingWidth, RingWidth, RingWidth, RingWidth);
    gap.AddComponent<Panel>(Theme::PanelFill, IntroAvatarSize / 2 - RingWidth).SetRaycastTarget(false);
    Node& picture = Inset(disc, "Picture", 2 * RingWidth, 2 * RingWidth, 2 * RingWidth, 2 * RingWidth);
    avatar = &picture.AddComponent<Image>("AvatarPlaceholder");
    avatar->SetRaycastTarget(false);
    avatar->SetPreserveAspect(true);
    Node& text =
        Place(column, "Name", {0.5f, 0}, {0.5f, 0}, {0, 0}, {IntroColumnWidth, LineHeight(IntroName)});
    nameLabel = &text.AddComponent<Label>("", IntroName);
    nameLabel->SetRaycastTarget(false);
    return column;
}

} // namespace

Kavelo::BlitzTimers& BuildBlitzTimers(Node& topPanel)
{
    BlitzTimerBar& player = BuildTimerBar(topPanel, "PlayerTimer", false);
    BlitzTimerBar& opponent = BuildTimerBar(topPanel, "OpponentTimer", true);
    return topPanel.AddComponent<Kavelo::BlitzTimers>(Kavelo::BlitzTimers::Parts {player, opponent});
}

std::shared_ptr<const AnimatorController> BlitzIntroController()
{
    static const auto controller = [] {
        using I = BlitzIntroUI;
        const std::string content = IntroContent;
        const std::string stage = content + "/SafeArea/Content/Stage";
        const Vec2 full {1, 1};
        const Vec2 small {0.3f, 0.3f};
        const Vec2 large {2.5f, 2.5f};
        auto slide = [&](const char* part, double start, float rest, float from) {
            return Track(stage + "/" + part, AnimatedProperty::Position,
                Join(Eased(start, SlideTime, Vec2 {from, IntroPad}, Vec2 {rest, IntroPad}, Ease::OutBack),
                    Eased(IntroLeave, LeaveTime, Vec2 {rest, IntroPad}, Vec2 {rest * 1.2f, IntroPad},
                        Ease::InCubic)));
        };
        auto intro = Clip("Intro", IntroLength,
            {
                ActiveTrack(content, {{0, true}, {IntroLength, false}}),
                Track(content, AnimatedProperty::Alpha,
                    Join(Eased(0, 0.25, 0.0f, 1.0f, Ease::OutCubic),
                        Eased(IntroLeave, IntroLength - IntroLeave, 1.0f, 0.0f, Ease::InCubic))),
                Track(stage + "/Title", AnimatedProperty::Scale,
                    Join({{0, small}}, Eased(0.1, TitleIn, small, full, Ease::OutBack))),
                slide("Player", PlayerIn, -IntroRest, -IntroEntry),
                slide("Opponent", OpponentIn, IntroRest, IntroEntry),
                Track(stage + "/Versus", AnimatedProperty::Scale,
                    Join({{0, large}}, Eased(VersusIn, VersusTime, large, full, Ease::OutCubic))),
                Track(stage + "/Versus", AnimatedProperty::Alpha,
                    Join({{0, 0.0f}, {VersusIn, 0.0f}},
                        Eased(VersusIn, VersusTime, 0.0f, 1.0f, Ease::OutCubic))),
            },
            {
                {0, I::SwishLowEvent},
                {PlayerIn + SlideTime, I::Chime1Event},
                {OpponentIn + SlideTime, I::Chime2Event},
                {VersusIn + VersusTime, I::Chime3Event},
                {IntroLeave, I::SwishHighEvent},
                {IntroLength, I::FinishedEvent},
            });
        auto leaving = Clip("Leaving", LeaveTime,
            {ActiveTrack(content, {{0, true}, {LeaveTime, false}}),
                Track(content, AnimatedProperty::Alpha, Eased(0, LeaveTime, 1.0f, 0.0f, Ease::InCubic))});
        auto made = std::make_shared<AnimatorController>();
        made->Parameters = {{I::ShowKey, ParameterType::Trigger}, {I::HideKey, ParameterType::Trigger}};
        made->States = {{"Hidden", HiddenPose("Hidden", {content})}, {"Intro", intro}, {"Leaving", leaving}};
        made->Transitions = {
            {"Hidden", "Intro", {{I::ShowKey, Test::If}}, std::nullopt},
            {"Intro", "Leaving", {{I::HideKey, Test::If}}, std::nullopt},
            {"Intro", "Hidden", {}, 1.0},
            {"Leaving", "Intro", {{I::ShowKey, Test::If}}, std::nullopt},
            {"Leaving", "Hidden", {}, 1.0},
        };
        return made;
    }();
    return controller;
}

Kavelo::BlitzIntroUI& BuildBlitzIntro(Node& layer)
{
    Node& view = layer.CreateChild("BlitzIntro");
    view.Stretch();
    Node& content = view.CreateChild(IntroContent);
    content.Stretch();
    content.AddComponent<CanvasGroup>(0.0f);
    // The table dims behind the players and takes no taps while they are introduced.
    Node& scrim = content.CreateChild("Scrim");
    scrim.Stretch();
    scrim.AddComponent<Panel>(Theme::Scrim);

    // Shrunk to fit a short window, centred in the safe area.
    Node& safe = SafeContent(content);
    const float height = 2 * IntroPad + LineHeight(IntroTitle) + Theme::Gap + IntroAvatarSize +
        Theme::SmallGap + LineHeight(IntroName);
    Node& stage = Place(safe, "Stage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {Theme::ContentWidth, height});
    // A card behind the players, so that the board does not show through between them.
    Node& card = stage.CreateChild("Card");
    card.Stretch();
    card.AddComponent<Panel>(Theme::Accent, Theme::CardRadius).SetRaycastTarget(false);
    Node& face = Inset(card, "Face", Theme::RimWidth, Theme::RimWidth, Theme::RimWidth, Theme::RimWidth);
    face.AddComponent<Panel>(Theme::PanelFill, Theme::CardRadius - Theme::RimWidth).SetRaycastTarget(false);
    Node& title = Place(
        stage, "Title", {0.5f, 1}, {0.5f, 1}, {0, -IntroPad}, {Theme::ContentWidth, LineHeight(IntroTitle)});
    Node& words = title.CreateChild("Words");
    words.Stretch();
    words.AddComponent<Label>("BLITZ", IntroTitle).SetRaycastTarget(false);
    // The bolt stands before the word, as it does before the match's title.
    const float wordWidth = IntroTitle.Size * 2.9f;
    Node& bolt = Place(title, "Bolt", {0.5f, 0.5f}, {1, 0.5f}, {-wordWidth / 2 - Theme::TinyGap, 0},
        {IntroTitle.Size, IntroTitle.Size});
    bolt.AddComponent<Image>("UiBolt").SetRaycastTarget(false);

    Label* playerName = nullptr;
    Label* opponentName = nullptr;
    Image* playerAvatar = nullptr;
    Image* opponentAvatar = nullptr;
    BuildIntroPlayer(stage, "Player", true, playerName, playerAvatar);
    BuildIntroPlayer(stage, "Opponent", false, opponentName, opponentAvatar);
    // Between the two pictures.
    const float pictureMiddle = IntroPad + LineHeight(IntroName) + Theme::SmallGap + IntroAvatarSize / 2;
    Node& versus =
        Place(stage, "Versus", {0.5f, 0}, {0.5f, 0.5f}, {0, pictureMiddle}, {VersusSize * 1.6f, VersusSize});
    versus.AddComponent<Label>("VS", Versus).SetRaycastTarget(false);
    content.SetActive(false);

    auto& animator = view.AddComponent<Animator>(BlitzIntroController());
    return view.AddComponent<Kavelo::BlitzIntroUI>(
        Kavelo::BlitzIntroUI::Parts {animator, MultipleText({WeakRef<Label>(playerName)}),
            MultipleText({WeakRef<Label>(opponentName)}), *playerAvatar, *opponentAvatar});
}

} // namespace Kavelo::MultiplayerScene
