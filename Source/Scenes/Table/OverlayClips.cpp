/*
 * Describes the overlays' motion as data: clips made of tracks, each bound to a node path, and
 * state machines that choose between the clips. The panel and game-over machines follow keys that
 * stay on or off, while the banner machine follows triggers and also returns to hidden by itself.
 * Events placed on the clips name the moments, such as a finished entrance, at which the views are
 * told to act. The game-over machine reads its paths and the confetti's places from nodes already
 * built, so its view must be complete first.
 */
#include "Engine/Scene/Node.h"
#include "Scenes/Table/OverlayParts.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Clips.h"
#include "UI/Modals/GameOverModal.h"
#include "UI/Views/AnimatorView.h"

#include <cmath>

namespace Kavelo::OverlayScene {

namespace {

using namespace Clips;
using Test = AnimatorCondition::Test;

/// How far a banner drops into place as it comes in.
constexpr float BannerDrop = 60;
/// How long a banner stays before it eases out by itself.
constexpr double BannerHold = 1.0;
/// How far the card of a loss rises into place.
constexpr float LossRise = 80;

// The scale a banner or a won game's card grows from, and the one a banner shrinks back to as it
// leaves.
const Vec2 EnterScale {Theme::PanelEnterScale, Theme::PanelEnterScale};
const Vec2 FullScale {1, 1};

} // namespace

std::shared_ptr<const AnimatorController> PanelController(const std::string& showKey)
{
    // Coming in and going out raise the same event, each at its own duration, so its name alone
    // does not tell which of the two has ended.
    const std::vector<AnimationEvent> finished {{Theme::PanelDuration, AnimatorView::FinishedEvent}};
    const std::vector<AnimationEvent> gone {{Theme::BannerDuration, AnimatorView::FinishedEvent}};
    return OnOff(showKey,
        {
            .Off = {"Hidden", HiddenPose("Hidden", {PanelPath})},
            .On = {"Shown", PanelIn("PanelIn", PanelPath, CardPath, finished)},
            .TurningOff = {"Hiding", PanelOut("PanelOut", PanelPath, CardPath, gone)},
        });
}

std::shared_ptr<const AnimatorController> ToastController(
    const std::string& showKey, const std::string& hideKey)
{
    // The times build on each other: with a BannerDuration of 0.2, the banner is in at 0.2, starts
    // to leave at 1.2 and is gone at 1.4. In the joined tracks below, the first part ends on the
    // value the second starts with, so the banner holds still in between.
    const double in = Theme::BannerDuration;
    const double leave = in + BannerHold;
    const double length = leave + in;
    const Vec2 above {0, BannerDrop};
    const Vec2 placed {0, 0};
    auto showing = Clip("BannerShow", length,
        {
            ActiveTrack(PanelPath, {{0, true}, {length, false}}),
            Track(PanelPath, AnimatedProperty::Alpha,
                Join(Eased(0, in, 0.0f, 1.0f, Ease::OutCubic), Eased(leave, in, 1.0f, 0.0f, Ease::InCubic))),
            Track(PanelPath, AnimatedProperty::Position, Eased(0, in, above, placed, Ease::OutBack)),
            Track(PanelPath, AnimatedProperty::Scale,
                Join(Eased(0, in, EnterScale, FullScale, Ease::OutBack),
                    Eased(leave, in, FullScale, EnterScale, Ease::InCubic))),
        },
        {{length, AnimatorView::FinishedEvent}});
    // A dismissed banner only fades, with no hold and no change of place or scale.
    auto hiding = Clip("BannerHide", in,
        {
            ActiveTrack(PanelPath, {{0, true}, {in, false}}),
            Track(PanelPath, AnimatedProperty::Alpha, Eased(0, in, 1.0f, 0.0f, Ease::InCubic)),
        },
        {{in, AnimatorView::FinishedEvent}});
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{showKey, ParameterType::Trigger}, {hideKey, ParameterType::Trigger}};
    controller->States = {
        {"Hidden", HiddenPose("Hidden", {PanelPath})}, {"Showing", showing}, {"Hiding", hiding}};
    // A transition without conditions and with 1.0 at its end is taken when the clip has run
    // through; the others are taken as soon as their key is set. Nothing leaves Showing on the
    // show key, so a second show does not restart a running banner, whereas one that is hiding can
    // be called back.
    controller->Transitions = {
        {"Hidden", "Showing", {{showKey, Test::If}}, {}},
        {"Showing", "Hiding", {{hideKey, Test::If}}, {}},
        {"Showing", "Hidden", {}, 1.0},
        {"Hiding", "Showing", {{showKey, Test::If}}, {}},
        {"Hiding", "Hidden", {}, 1.0},
    };
    return controller;
}

std::shared_ptr<const AnimatorController> GameOverController(const Node& view)
{
    const double in = Theme::PanelDuration;
    const double out = Theme::BannerDuration;
    // Paths are kept as text from here on, so renaming or moving one of these nodes later would
    // leave its tracks without a target.
    const Node& confetti = Descendant(view, "Confetti");
    const std::string confettiPath = PathTo(view, confetti);
    const std::string playerRing = PathTo(view, Descendant(view, "PlayerAvatarRing"));
    const std::string opponentRing = PathTo(view, Descendant(view, "OpponentAvatarRing"));
    const std::string status = PathTo(view, Descendant(view, "Status"));
    const std::string playerScore = PathTo(view, Descendant(view, "PlayerScore"));
    const std::string opponentScore = PathTo(view, Descendant(view, "OpponentScore"));
    // Who won is told by the ring and the brighter score as well as by the words.
    const auto colour = [](const std::string& path, Color value) {
        return Track(path, AnimatedProperty::Color, {{0, value}});
    };

    // A win: the card grows in over the dimmed table, then confetti falls past it and is gone by the
    // end of the clip, so that the modal at rest is still.
    constexpr double won = 1.6;
    // The win and loss clips set the same rings, colours, card position and card scale, even where
    // a value does not move. Either can follow the other on the same view, and a property set in
    // just one would carry over, such as the lowered card of a loss.
    std::vector<AnimationTrack> victory {
        ActiveTrack(PanelPath, {{0, true}}),
        Answers(PanelPath, true),
        ActiveTrack(confettiPath, {{0, true}, {won, false}}),
        ActiveTrack(playerRing, {{0, true}}),
        ActiveTrack(opponentRing, {{0, false}}),
        colour(status, Theme::Accent),
        colour(playerScore, Theme::Text),
        colour(opponentScore, Theme::SecondaryText),
        Track(PanelPath, AnimatedProperty::Alpha, Eased(0, in, 0.0f, 1.0f, Ease::OutCubic)),
        Track(CardPath, AnimatedProperty::Position, {{0, Vec2 {0, 0}}}),
        Track(CardPath, AnimatedProperty::Scale, Eased(0, in, EnterScale, FullScale, Ease::OutBack)),
    };
    // Pieces are addressed by name, so each needs a name of its own under the confetti node.
    for (size_t i = 0; i < confetti.ChildCount(); ++i) {
        const Node& piece = confetti.Child(i);
        const std::string path = confettiPath + "/" + piece.Name();
        // The resting place is read now, as the clip is built, so the pieces must be laid out
        // before this call.
        const Vec2 start = piece.AnchoredPosition();
        // Each piece starts a little later than the one before, falls its own way and spins.
        const double delay = 0.05 * double(i % 7);
        // The remainders vary the pieces without randomness, so each build gives the same fall.
        // Piece 8 waits 0.05 seconds, falls 1100 + 270 = 1370 and, being even, drifts left by 40 +
        // 50 = 90.
        const float fall = 1100 + 90 * float(i % 5);
        const float drift = (i % 2 ? 1.0f : -1.0f) * (40 + 25 * float(i % 3));
        // The duration is what the delay leaves of the clip, so all pieces land together at its
        // end.
        victory.push_back(Track(path, AnimatedProperty::Position,
            Eased(delay, won - delay, start, start + Vec2 {drift, -fall}, Ease::OutSine)));
        victory.push_back(Track(path, AnimatedProperty::Rotation,
            Eased(delay, won - delay, piece.Rotation(), piece.Rotation() + 260 + 40 * float(i % 4),
                Ease::Linear)));
        // Fades in over 0.15 seconds and out over the last 0.4. The latest piece starts at 0.3 and
        // is opaque at 0.45, well before fading starts at 1.2; a longer delay or shorter clip must
        // keep that order.
        victory.push_back(Track(path, AnimatedProperty::Alpha,
            Join(Eased(delay, 0.15, 0.0f, 1.0f, Ease::OutCubic),
                Eased(won - 0.4, 0.4, 1.0f, 0.0f, Ease::InCubic))));
    }
    // The buttons are announced at 0.1, before the card has settled, so the player need not wait
    // for the confetti.
    auto victoryClip = Clip("GameOverWon", won, std::move(victory),
        {
            {0, GameOverModal::PlaySlowMoSoundEvent},
            {0.1, GameOverModal::ShowActionButtonsEvent},
            {in, GameOverModal::PlayThudSoundEvent},
            {in + 0.15, GameOverModal::PlayShimmerSoundEvent},
            {won, GameOverModal::FinishedShowingEvent},
        });

    // A loss: no confetti; the card rises into place more slowly and settles.
    constexpr double lost = 0.6;
    // The card arrives at 0.4, together with the thud, and the clip runs on to 0.6 before it
    // reports that showing has finished.
    const double rise = 0.4;
    auto lossClip = Clip("GameOverLost", lost,
        {
            ActiveTrack(PanelPath, {{0, true}}),
            Answers(PanelPath, true),
            ActiveTrack(confettiPath, {{0, false}}),
            ActiveTrack(playerRing, {{0, false}}),
            ActiveTrack(opponentRing, {{0, true}}),
            colour(status, Theme::Text),
            colour(playerScore, Theme::SecondaryText),
            colour(opponentScore, Theme::Text),
            Track(PanelPath, AnimatedProperty::Alpha, Eased(0, rise, 0.0f, 1.0f, Ease::InOutSine)),
            Track(CardPath, AnimatedProperty::Position,
                Eased(0, rise, Vec2 {0, -LossRise}, Vec2 {0, 0}, Ease::OutCubic)),
            Track(CardPath, AnimatedProperty::Scale, {{0, FullScale}}),
        },
        {
            {0.1, GameOverModal::ShowActionButtonsEvent},
            {rise, GameOverModal::PlayThudSoundEvent},
            {lost, GameOverModal::FinishedShowingEvent},
        });

    // The panel stays active until it has faded, but Answers turns false at the start. The
    // confetti goes at once, since a win can be closed before its 1.6 seconds are up.
    auto hiding = Clip("GameOverOut", out,
        {
            ActiveTrack(PanelPath, {{0, true}, {out, false}}),
            Answers(PanelPath, false),
            ActiveTrack(confettiPath, {{0, false}}),
            Track(PanelPath, AnimatedProperty::Alpha, Eased(0, out, 1.0f, 0.0f, Ease::InCubic)),
        },
        {{0, GameOverModal::HideActionButtonsEvent}});

    const std::string show = GameOverModal::ShowKey;
    const std::string victoryKey = GameOverModal::IsVictoryKey;
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{show, ParameterType::Bool}, {victoryKey, ParameterType::Bool}};
    controller->States = {
        {"Hidden", HiddenPose("Hidden", {PanelPath, confettiPath})},
        {"Won", victoryClip},
        {"Lost", lossClip},
        {"Hiding", hiding},
    };
    // The victory key is read only on the way in from Hidden or Hiding, so it must be set before
    // the show key. If show were acted on first, the machine would enter Lost, and a later change
    // of the victory key would not move it to Won until show had been cleared and set again.
    controller->Transitions = {
        {"Hidden", "Won", {{show, Test::If}, {victoryKey, Test::If}}, {}},
        {"Hidden", "Lost", {{show, Test::If}, {victoryKey, Test::IfNot}}, {}},
        {"Won", "Hiding", {{show, Test::IfNot}}, {}},
        {"Lost", "Hiding", {{show, Test::IfNot}}, {}},
        {"Hiding", "Won", {{show, Test::If}, {victoryKey, Test::If}}, {}},
        {"Hiding", "Lost", {{show, Test::If}, {victoryKey, Test::IfNot}}, {}},
        {"Hiding", "Hidden", {}, 1.0},
    };
    return controller;
}

std::shared_ptr<const AnimatorController> GameOverActionsController()
{
    const double in = Theme::BannerDuration;
    // Each clip handles just its own group of buttons; the other is already off, because both
    // groups are entered only from Hidden, whose pose covers the two.
    const auto shown = [in](std::string name, const char* path) {
        return Clip(std::move(name), in,
            {
                ActiveTrack(path, {{0, true}}),
                Track(path, AnimatedProperty::Alpha, Eased(0, in, 0.0f, 1.0f, Ease::OutCubic)),
            });
    };
    const std::string show = "Show";
    const std::string type = "MatchType";
    auto controller = std::make_shared<AnimatorController>();
    // The type starts at -1, which matches neither group, so show alone brings up no buttons until
    // a type of 1 or 2 is set.
    controller->Parameters = {{show, ParameterType::Bool}, {type, ParameterType::Int, -1}};
    controller->States = {
        {"Hidden", HiddenPose("Hidden", {CasualActionsPath, BlitzActionsPath})},
        {"Casual", shown("CasualActions", CasualActionsPath)},
        {"Blitz", shown("BlitzActions", BlitzActionsPath)},
    };
    // There is no way straight from one group to the other: a type changed while buttons are up
    // takes effect only after show has been cleared. Clearing it goes directly to the hidden pose,
    // without a fade-out clip.
    controller->Transitions = {
        {"Hidden", "Casual", {{show, Test::If}, {type, Test::Equals, 1}}, {}},
        {"Hidden", "Blitz", {{show, Test::If}, {type, Test::Equals, 2}}, {}},
        {"Casual", "Hidden", {{show, Test::IfNot}}, {}},
        {"Blitz", "Hidden", {{show, Test::IfNot}}, {}},
    };
    return controller;
}

} // namespace Kavelo::OverlayScene
