#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Layout/SafeAreaFitter.h"
#include "Engine/Widgets/Button.h"
#include "Scenes/Table/MultiplayerScenes.h"
#include "Scenes/Table/OverlayParts.h"
#include "Scenes/Table/TableLook.h"
#include "Scenes/Widgets/AnimatorFollower.h"
#include "Scenes/Widgets/Buttons.h"
#include "Scenes/Widgets/Clips.h"
#include "Scenes/Widgets/Handlers.h"
#include "Scenes/Widgets/Placement.h"
#include "Scenes/Widgets/Text.h"
#include "UI/Emotes/EmoteButton.h"
#include "UI/Emotes/EmotePlayer.h"
#include "UI/Emotes/EmotesPicker.h"
#include "UI/Emotes/EmotesPickerButton.h"
#include "UI/Menus/JuiceBoxModal.h"

#include <algorithm>

namespace Kavelo::MultiplayerScene {

namespace {

using namespace Clips;
using namespace TableLook;
using Test = AnimatorCondition::Test;

// ---- Measures of the drawer ----

// Every row is one touch target high and the gaps are small, so that the whole drawer stands at its
// full size above the hand even in a landscape window.
constexpr float DrawerWidth = Theme::ContentWidth;
constexpr float DrawerPadding = Theme::SmallGap;
constexpr float DrawerGap = Theme::TinyGap;
constexpr float DrawerInside = DrawerWidth - 2 * DrawerPadding;
constexpr float ImageButtonSize = Theme::TouchTarget;
constexpr float ImageArtSize = 100;
constexpr int ImageColumns = 6;
constexpr int TextColumns = 3;
constexpr int TextRows = 2;
constexpr float TextButtonHeight = Theme::TouchTarget;
constexpr float TextButtonWidth = (DrawerInside - (TextColumns - 1) * DrawerGap) / TextColumns;
constexpr float MuteButtonWidth = 300;
constexpr float HeaderHeight = Theme::IconButtonSize;
constexpr float DrawerHeight = 2 * DrawerPadding + HeaderHeight + DrawerGap + ImageButtonSize +
    TextRows * (DrawerGap + TextButtonHeight);
/// Where the drawer's foot stands: over the row of counts above the hand, whose buttons stay in sight.
constexpr float DrawerBottom = HandPanelHeight + Edge / 2 + StatsRowHeight + Edge / 2;
/// How far the drawer rises into place.
constexpr float DrawerRise = 80;

const LabelStyle DrawerTitle = Theme::Heading;
const LabelStyle TextEmoteStyle {.Font = Theme::Bold, .Size = 44, .Fill = Theme::Text};
const LabelStyle MuteStyle {.Font = Theme::Black, .Size = 44, .Fill = Theme::Text};
const LabelStyle NoteStyle {.Font = Theme::Black, .Size = 52, .Fill = Theme::Text, .Wrap = true};

constexpr const char* DrawerContent = "Content";
constexpr const char* MuteText = "Mute";
constexpr const char* UnmuteText = "Unmute";

/// Keeps the drawer standing on its foot and shrinks it, never grows it, to the room above the hand
/// and below the top panel: the drawer of a tall phone still shows whole in a landscape window.
class FitAboveTheHand : public Component {
public:
    FitAboveTheHand(Node& card, Vec2 size) : _card(card), _size(size) { }

protected:
    void Update() override
    {
        auto card = _card.Get();
        if (!card)
            return;
        const Vec2 room = Owner().Size();
        const float scale = std::clamp(std::min(room.x / _size.x, room.y / _size.y), 0.1f, 1.0f);
        if (card->Scale().x != scale)
            card->SetScale(scale);
    }

private:
    WeakRef<Node> _card;
    Vec2 _size;
};

Node& RoundPanel(Node& parent, std::string name, Vec2 size, Color fill, float radius)
{
    Node& node = parent.CreateChild(std::move(name));
    node.SetSizeDelta(size);
    node.AddComponent<Panel>(fill, radius);
    return node;
}

/// A button of the drawer: the quiet fill of the theme, pressed at once.
Node& DrawerButton(Node& parent, std::string name, Vec2 size, float radius)
{
    Node& node = RoundPanel(parent, std::move(name), size, Theme::QuietFill, radius);
    node.AddComponent<Button>();
    return node;
}

EmoteButton& BuildImageEmoteButton(Node& row, int index)
{
    const float step = (DrawerInside - ImageButtonSize) / (ImageColumns - 1);
    Node& node = DrawerButton(
        row, "Image" + std::to_string(index), {ImageButtonSize, ImageButtonSize}, ImageButtonSize / 2);
    node.SetAnchor({0, 0.5f});
    node.SetPivot({0, 0.5f});
    node.SetAnchoredPosition({index * step, 0});
    Node& art = node.CreateChild("Art");
    art.SetSizeDelta({ImageArtSize, ImageArtSize});
    return node.AddComponent<EmoteButton>(EmoteButton::Parts {*node.GetComponent<Button>(), nullptr, &art});
}

EmoteButton& BuildTextEmoteButton(Node& grid, int index)
{
    const int column = index % TextColumns;
    const int row = index / TextColumns;
    Node& node = DrawerButton(
        grid, "Text" + std::to_string(index), {TextButtonWidth, TextButtonHeight}, Theme::ButtonRadius);
    node.SetAnchor({0, 1});
    node.SetPivot({0, 1});
    node.SetAnchoredPosition({column * (TextButtonWidth + DrawerGap), -row * (TextButtonHeight + DrawerGap)});
    Label& words = FillWithText(node, "", TextEmoteStyle, Theme::TinyGap);
    words.SetRaycastTarget(false);
    return node.AddComponent<EmoteButton>(EmoteButton::Parts {*node.GetComponent<Button>(), &words, nullptr});
}

/// The card: a title with the mute and close controls, a row of pictures, and the phrases below.
struct DrawerCard {
    Node& Card;
    std::vector<EmoteButton*> Images;
    std::vector<EmoteButton*> Texts;
    Button& Mute;
    Label& MuteLabel;
    Button& Close;
};

DrawerCard BuildDrawerCard(Node& foot)
{
    Node& card = Place(foot, "Card", {0.5f, 0}, {0.5f, 0}, {0, 0}, {DrawerWidth, DrawerHeight});
    card.AddComponent<Panel>(Theme::PanelRim, Theme::CardRadius);
    Node& inside = Inset(card, "Inside", Theme::RimWidth, Theme::RimWidth, Theme::RimWidth, Theme::RimWidth);
    inside.AddComponent<Panel>(Theme::PanelFill, Theme::CardRadius - Theme::RimWidth).SetRaycastTarget(false);

    Node& column = Inset(card, "Column", DrawerPadding, DrawerPadding, DrawerPadding, DrawerPadding);
    Node& header = Band(column, "Header", true, 0, HeaderHeight, 0);
    Node& title =
        Inset(header, "Title", 0, 0, MuteButtonWidth + Theme::IconButtonSize + 2 * Theme::SmallGap, 0);
    title.AddComponent<Label>("Emotes", DrawerTitle).SetRaycastTarget(false);
    Node& close = Mount(header, IconButton("UiClose", "Close", {}));
    close.SetAnchor({1, 0.5f});
    close.SetPivot({1, 0.5f});
    close.GetComponent<Panel>()->SetColor(Theme::QuietFill);
    Node& mute = DrawerButton(header, "Mute", {MuteButtonWidth, Theme::TouchTarget}, Theme::ButtonRadius);
    mute.SetAnchor({1, 0.5f});
    mute.SetPivot({1, 0.5f});
    mute.SetAnchoredPosition({-(Theme::IconButtonSize + Theme::SmallGap), 0});
    Label& muteLabel = FillWithText(mute, MuteText, MuteStyle, Theme::TinyGap);
    muteLabel.SetRaycastTarget(false);

    Node& images = Band(column, "Images", true, HeaderHeight + DrawerGap, ImageButtonSize, 0);
    std::vector<EmoteButton*> imageButtons;
    for (int i = 0; i < ImageColumns; ++i)
        imageButtons.push_back(&BuildImageEmoteButton(images, i));

    const float textTop = HeaderHeight + DrawerGap + ImageButtonSize + DrawerGap;
    Node& texts = Inset(column, "Texts", 0, 0, 0, textTop);
    std::vector<EmoteButton*> textButtons;
    for (int i = 0; i < TextColumns * TextRows; ++i)
        textButtons.push_back(&BuildTextEmoteButton(texts, i));

    return {card, std::move(imageButtons), std::move(textButtons), *mute.GetComponent<Button>(), muteLabel,
        *close.GetComponent<Button>()};
}

std::shared_ptr<const AnimatorController> HudButtonController()
{
    static const auto controller =
        ShowHide(EmotesPickerButton::ShowKey, Fade({.Content = "Emotes", .GrowFrom = 0.6f}));
    return controller;
}

} // namespace

std::shared_ptr<const AnimatorController> EmoteDrawerController()
{
    static const auto controller = ShowHide(EmotesPicker::DrawerOpenKey,
        Fade({.Content = DrawerContent, .ShowTime = 0.3, .HideTime = 0.25, .Rise = {0, DrawerRise}}),
        {{EmotesPicker::MutedKey, ParameterType::Bool}, {EmotesPicker::CanMuteKey, ParameterType::Bool}});
    return controller;
}

EmoteDrawerBuilt BuildEmoteDrawer(Node& layer)
{
    Node& view = layer.CreateChild("EmoteDrawer");
    view.Stretch();
    view.AddComponent<CanvasGroup>(0.0f);
    Node& content = view.CreateChild(DrawerContent);
    content.Stretch();
    // A tap beside the drawer closes it, as its close control does, and reaches nothing below.
    Node& outside = content.CreateChild("Outside");
    outside.Stretch();
    outside.AddComponent<Panel>(Color::Clear());
    auto& outsideButton = outside.AddComponent<Button>();

    Node& safe = content.CreateChild("SafeArea");
    safe.Stretch();
    safe.AddComponent<SafeAreaFitter>();
    Node& room = Inset(safe, "Room", Edge, DrawerBottom, Edge, Edge + TopPanelHeight);
    Node& foot = Place(room, "Foot", {0.5f, 0}, {0.5f, 0}, {0, 0}, {DrawerWidth, DrawerHeight});
    room.AddComponent<FitAboveTheHand>(foot, Vec2 {DrawerWidth, DrawerHeight});
    DrawerCard card = BuildDrawerCard(foot);
    content.SetActive(false);

    auto& animator = view.AddComponent<Animator>(EmoteDrawerController());
    Node& notesLayer = layer.CreateChild("EmoteNotesLayer");
    notesLayer.Stretch();
    JuiceBoxModal& notes = OverlayScene::BuildJuiceBox(notesLayer);
    notes.Owner().SetName("EmoteNotes");
    // A note is a sentence: it may take two lines of the banner.
    OverlayScene::Named<Label>(notes.Owner(), "Message").SetStyle(NoteStyle);

    auto& picker =
        view.AddComponent<EmotesPicker>(EmotesPicker::Parts {animator, card.Images, card.Texts, notes});
    Bind(card.Close, [self = WeakRef<EmotesPicker>(&picker)] {
        if (self)
            self->HideEmoteDrawer(true);
    });
    Bind(outsideButton, [self = WeakRef<EmotesPicker>(&picker)] {
        if (self)
            self->HideEmoteDrawer(true);
    });
    Bind(card.Mute, [self = WeakRef<EmotesPicker>(&picker)] {
        if (self)
            self->ToggleDisabledLocally();
    });
    // The mute control says what a tap would do, and shows only where the match allows it.
    auto& follower = view.AddComponent<AnimatorFollower>(animator);
    follower.Follow(EmotesPicker::MutedKey, [label = WeakRef<Label>(&card.MuteLabel)](float muted) {
        if (label)
            label->SetText(muted != 0 ? UnmuteText : MuteText);
    });
    follower.Follow(EmotesPicker::CanMuteKey, [mute = card.Mute.Owner().Ref()](float canMute) {
        if (mute)
            mute->SetActive(canMute != 0);
    });
    return {picker, notes};
}

Kavelo::EmotesPickerButton& BuildEmotesPickerButton(Node& statsRow, Kavelo::EmotesPicker& picker)
{
    Node& place = Place(statsRow, "EmotesButton", {1, 0.5f}, {1, 0.5f},
        {-(Theme::IconButtonSize + Theme::SmallGap), 0}, {Theme::IconButtonSize, Theme::IconButtonSize});
    Node& view = place.CreateChild("View");
    view.Stretch();
    view.AddComponent<CanvasGroup>(0.0f);
    Node& button = Mount(view, IconButton("UiSmiley", "Emotes", {}));
    // Switched off, the face is crossed out: not told by its colour alone.
    Node& enabled = *button.Find("Icon");
    Node& disabled = button.CreateChild("IconOff");
    disabled.SetSize({Theme::IconSize, Theme::IconSize});
    auto& off = disabled.AddComponent<Image>("UiSmileyOff");
    off.SetPreserveAspect(true);
    off.SetRaycastTarget(false);
    disabled.SetActive(false);
    button.SetActive(false);
    auto& animator = view.AddComponent<Animator>(HudButtonController());
    return view.AddComponent<Kavelo::EmotesPickerButton>(Kavelo::EmotesPickerButton::Parts {
        *button.GetComponent<Button>(), enabled, disabled, picker, animator});
}

EmotePlayer& BuildEmotePlayer(Node& safeArea, bool opponent)
{
    // On the player's side, below the opponent's bones, so that a bubble never hides the hand.
    constexpr Vec2 size {560, 240};
    const float side = opponent ? 1 : 0;
    const float inward = Edge + PanelInset;
    Node& place = Place(safeArea, opponent ? "OpponentEmotes" : "PlayerEmotes", {side, 1}, {side, 1},
        {opponent ? -inward : inward, -(Edge + TopPanelHeight + OpponentHandHeight)}, size);
    // The player's own emotes wait their turn, so that none is lost; so do the opponent's.
    return place.AddComponent<EmotePlayer>(EmotePlayer::Behavior::Queue,
        opponent ? EmotePlayer::Direction::Inbound : EmotePlayer::Direction::Outbound);
}

} // namespace Kavelo::MultiplayerScene
