/*
 * Makes the emote library: each table row becomes an entry with a key, a name and a template that
 * builds the emote's node tree. A row with art gets a picture, one without gets a speech bubble
 * with its display name. Either way the drawing hangs under one content node, which the shared
 * animator controller shows, moves and hides by its name, so the same clips serve both kinds.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Scenes/Table/MultiplayerScenes.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Clips.h"
#include "Scenes/Widgets/Placement.h"
#include "UI/Emotes/EmoteLibrary.h"
#include "UI/Emotes/EmoteView.h"

namespace Kavelo::MultiplayerScene {

namespace {

using namespace Clips;
using Test = AnimatorCondition::Test;

// Names the node in the template and the target of the clips' tracks, so both must go on using
// this constant.
constexpr const char* EmoteContent = "Content";
constexpr float BubbleHeight = 132;
constexpr float BubbleTail = 36;
const LabelStyle BubbleText {.Font = Theme::Black, .Size = 52, .Fill = Theme::TextOnGold};

// How an emote comes and goes: quickly in, held a little over a second, and away in time for the next
// one of a queue, which comes two seconds after it.
constexpr double PopTime = 0.3;
// Counts the pop as well: 0.3 seconds to arrive and 1.2 to drift. With GoTime the whole run is
// 1.75 seconds, which must stay under the two seconds between queued emotes.
constexpr double ShowLength = 1.5;
constexpr double GoTime = 0.25;
// The emote rises throughout: from 32 below its place to the place itself, on to 16 above while
// shown, and up to 48 while it fades.
constexpr float Drift = 16;

struct Entry {
    const char* Key;
    const char* DisplayName;
    /// The picture of an image emote; none for a phrase.
    const char* Art;
};

// The game's emotes, in the drawer's order. Keys travel in messages and never change.
const Entry ImageEmotes[] = {
    {"smile", "Smile", "EmoteSmile"},
    {"laugh", "Laugh", "EmoteLaugh"},
    {"wow", "Wow", "EmoteWow"},
    {"sad", "Sad", "EmoteSad"},
    {"angry", "Angry", "EmoteAngry"},
    {"cool", "Cool", "EmoteCool"},
};
// The null art is what makes MakeEntry choose the bubble.
const Entry TextEmotes[] = {
    {"good_game", "Good game!", nullptr},
    {"nice_move", "Nice move!", nullptr},
    {"oops", "Oops!", nullptr},
    {"hurry_up", "Hurry up!", nullptr},
    {"thanks", "Thanks!", nullptr},
    {"well_played", "Well played!", nullptr},
};

/// A picture that fills the view, as large as its square allows.
void BuildPicture(Node& content, const char* art)
{
    Node& picture = content.CreateChild("Art");
    picture.Stretch();
    auto& image = picture.AddComponent<Image>(art);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
}

/// A speech bubble of bone-white with dark words, its tail pointing up at the player's corner.
void BuildBubble(Node& content, const char* words)
{
    // The width is 0 here because the anchors set next span the content, which then gives the
    // bubble its width. It sits 18 lower than centre to leave room for the tail.
    Node& bubble =
        Place(content, "Bubble", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -BubbleTail / 2}, {0, BubbleHeight});
    bubble.SetAnchors({0, 0.5f}, {1, 0.5f});
    // A square turned by 45 degrees and centred on the bubble's top edge. Its side is 50.4, so its
    // corner stands about 35.6 above the edge, close to BubbleTail. It is made before the face,
    // which covers the lower half.
    Node& tail =
        Place(bubble, "Tail", {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {BubbleTail * 1.4f, BubbleTail * 1.4f});
    tail.SetRotation(45);
    tail.AddComponent<Panel>(Theme::BoneFaceTop, 6).SetRaycastTarget(false);
    Node& face = Inset(bubble, "Face", 0, 0, 0, 0);
    // A radius of half the height rounds the ends fully.
    face.AddComponent<Panel>(Theme::BoneFaceTop, BubbleHeight / 2).SetGradient(Theme::BoneFaceBottom);
    face.GetComponent<Panel>()->SetRaycastTarget(false);
    Node& text = Inset(face, "Words", Theme::SmallGap, 0, Theme::SmallGap, 0);
    text.AddComponent<Label>(words, BubbleText).SetRaycastTarget(false);
}

// The builder captures its own copies of the key and name. The art stays a bare pointer, which
// holds because the tables point at string literals.
EmoteEntry MakeEntry(const Entry& entry)
{
    const std::string key = entry.Key;
    const std::string name = entry.DisplayName;
    const char* art = entry.Art;
    return {key, name, Template("Emote-" + key, [key, name, art](Node& root) {
                root.Stretch();
                Node& content = root.CreateChild(EmoteContent);
                content.Stretch();
                content.AddComponent<CanvasGroup>(0.0f);
                if (art)
                    BuildPicture(content, art);
                else
                    BuildBubble(content, name.c_str());
                // Inactive and at alpha 0, the content matches the Idle state until a clip turns
                // it on.
                content.SetActive(false);
                root.AddComponent<Animator>(EmoteController());
                root.AddComponent<EmoteView>(key, name);
            })};
}

} // namespace

// From Idle an emote either plays Show and Hide and returns, or takes the still Button pose, which
// has no transition out. The controller is built on the first call and shared by all emotes, so it
// holds no state of a single one.
std::shared_ptr<const AnimatorController> EmoteController()
{
    static const auto controller = [] {
        using E = EmoteView;
        const std::string content = EmoteContent;
        const Vec2 full {1, 1};
        const Vec2 placed {0, 0};
        // Alpha is full after 0.15 seconds, half the time the scale and position take, so the
        // overshoot of the scale is seen at full strength.
        auto show = Clip(E::ShowClip, ShowLength,
            {
                ActiveTrack(content, {{0, true}}),
                Track(content, AnimatedProperty::Alpha, Eased(0, PopTime / 2, 0.0f, 1.0f, Ease::OutCubic)),
                Track(content, AnimatedProperty::Scale,
                    Eased(0, PopTime, Vec2 {0.4f, 0.4f}, full, Ease::OutBack)),
                Track(content, AnimatedProperty::Position,
                    Join(Eased(0, PopTime, Vec2 {0, -Drift * 2}, placed, Ease::OutCubic),
                        Eased(PopTime, ShowLength - PopTime, placed, Vec2 {0, Drift}, Ease::Linear, 4))),
            });
        // Starts at full size and Drift above the place, where Show ends; change the two together
        // or the emote jumps between them. The end event falls at the moment the content is
        // switched off.
        auto hide = Clip("Hide", GoTime,
            {
                ActiveTrack(content, {{0, true}, {GoTime, false}}),
                Track(content, AnimatedProperty::Alpha, Eased(0, GoTime, 1.0f, 0.0f, Ease::InCubic)),
                Track(content, AnimatedProperty::Scale,
                    Eased(0, GoTime, full, Vec2 {0.8f, 0.8f}, Ease::InCubic)),
                Track(content, AnimatedProperty::Position,
                    Eased(0, GoTime, Vec2 {0, Drift}, Vec2 {0, Drift * 3}, Ease::InCubic)),
            },
            {{GoTime, E::HideEndEvent}});
        // A pose of no length. It sets alpha, scale and position itself, since the content is
        // built with alpha 0.
        auto button = Clip("Button", 0,
            {ActiveTrack(content, {{0, true}}), Still(content, AnimatedProperty::Alpha, 1.0f),
                Still(content, AnimatedProperty::Scale, full),
                Still(content, AnimatedProperty::Position, placed)});
        auto made = std::make_shared<AnimatorController>();
        made->Parameters = {{E::ShowKey, ParameterType::Bool}, {E::HideKey, ParameterType::Bool},
            {E::ButtonGraphicKey, ParameterType::Bool}};
        made->States = {
            {"Idle", HiddenPose("Idle", {content})}, {"Show", show}, {"Hide", hide}, {"Button", button}};
        // Show goes to Hide when HideKey is set, or by itself once the clip has run to its end.
        made->Transitions = {
            {"Idle", "Button", {{E::ButtonGraphicKey, Test::If}}, std::nullopt},
            {"Idle", "Show", {{E::ShowKey, Test::If}}, std::nullopt},
            {"Show", "Hide", {{E::HideKey, Test::If}}, std::nullopt},
            {"Show", "Hide", {}, 1.0},
            {"Hide", "Idle", {}, 1.0},
        };
        return made;
    }();
    return controller;
}

// Built once and handed out as shared and const, so callers see the same entries, in the order of
// the tables.
std::shared_ptr<const EmoteLibrary> DefaultEmoteLibrary()
{
    static const auto library = [] {
        auto made = std::make_shared<EmoteLibrary>();
        made->LibraryName = "Kavelo";
        for (const Entry& entry : ImageEmotes)
            made->ImageEmotes.push_back(MakeEntry(entry));
        for (const Entry& entry : TextEmotes)
            made->TextEmotes.push_back(MakeEntry(entry));
        return std::shared_ptr<const EmoteLibrary>(std::move(made));
    }();
    return library;
}

} // namespace Kavelo::MultiplayerScene
