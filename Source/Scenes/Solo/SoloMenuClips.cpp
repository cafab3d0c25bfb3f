#include "Scenes/Solo/SoloMenuParts.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Clips.h"
#include "Solo/UI/SoloButton.h"
#include "Solo/UI/SoloMainMenu.h"

namespace Kavelo::SoloScene {

namespace {

using namespace Clips;
using Test = AnimatorCondition::Test;

/// How far a page slides as it comes in or goes.
constexpr float PageSlide = 160;
/// How long a choice takes to turn gold or plain again.
constexpr double ChoiceDuration = 0.15;
/// How long a tapped card stays lit.
constexpr double TapDuration = 0.25;

const Vec2 Placed {0, 0};

/// The main page at rest with every other page put away.
ClipPtr MainPose(std::string name)
{
    return Clip(std::move(name), 0,
        {
            ActiveTrack(MainPagePath, {{0, true}}),
            Answers(MainPagePath, true),
            Still(MainPagePath, AnimatedProperty::Alpha, 1.0f),
            Still(MainPagePath, AnimatedProperty::Position, Placed),
            ActiveTrack(OptionsPagePath, {{0, false}}),
            ActiveTrack(SettingsPagePath, {{0, false}}),
            ActiveTrack(RulesPath, {{0, false}}),
        });
}

/// A page coming in from the right over the main page, which slides away to the left and whose
/// controls stop answering: a quick second tap must not open another page over this one.
ClipPtr PageIn(std::string name, const std::string& page, std::vector<AnimationEvent> events = {})
{
    const double in = Theme::PanelDuration;
    return Clip(std::move(name), in,
        {
            ActiveTrack(page, {{0, true}}),
            Answers(page, true),
            Track(page, AnimatedProperty::Alpha, Eased(0, in, 0.0f, 1.0f, Ease::OutCubic)),
            Track(
                page, AnimatedProperty::Position, Eased(0, in, Vec2 {PageSlide, 0}, Placed, Ease::OutCubic)),
            ActiveTrack(MainPagePath, {{0, true}, {in, false}}),
            Answers(MainPagePath, false),
            Track(MainPagePath, AnimatedProperty::Alpha, Eased(0, in, 1.0f, 0.0f, Ease::OutCubic)),
            Track(MainPagePath, AnimatedProperty::Position,
                Eased(0, in, Placed, Vec2 {-PageSlide, 0}, Ease::OutCubic)),
        },
        std::move(events));
}

/// The same backwards: the page leaves to the right, its controls no longer answering, and the main
/// page comes back.
ClipPtr PageOut(std::string name, const std::string& page)
{
    const double out = Theme::BannerDuration;
    return Clip(std::move(name), out,
        {
            ActiveTrack(page, {{0, true}, {out, false}}),
            Answers(page, false),
            Track(page, AnimatedProperty::Alpha, Eased(0, out, 1.0f, 0.0f, Ease::InOutCubic)),
            Track(page, AnimatedProperty::Position,
                Eased(0, out, Placed, Vec2 {PageSlide, 0}, Ease::InOutCubic)),
            ActiveTrack(MainPagePath, {{0, true}}),
            Answers(MainPagePath, true),
            Track(MainPagePath, AnimatedProperty::Alpha, Eased(0, out, 0.0f, 1.0f, Ease::InOutCubic)),
            Track(MainPagePath, AnimatedProperty::Position,
                Eased(0, out, Vec2 {-PageSlide, 0}, Placed, Ease::InOutCubic)),
        });
}

/// A page or modal that a bool opens from the main page: in, held, out, and back to the main page.
void AddOpenable(
    AnimatorController& controller, const std::string& key, const std::string& stem, ClipPtr in, ClipPtr out)
{
    const std::string opening = stem + "In";
    const std::string closing = stem + "Out";
    controller.States.push_back({opening, std::move(in)});
    controller.States.push_back({closing, std::move(out)});
    controller.Transitions.push_back({"Main", opening, {{key, Test::If}}, {}});
    controller.Transitions.push_back({opening, closing, {{key, Test::IfNot}}, {}});
    controller.Transitions.push_back({closing, opening, {{key, Test::If}}, {}});
    controller.Transitions.push_back({closing, "Main", {}, 1.0});
}

} // namespace

std::shared_ptr<const AnimatorController> MenuController()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {
        {SoloMainMenu::DefaultKey, ParameterType::Trigger},
        {SoloMainMenu::GameOptionsKey, ParameterType::Bool},
        {SoloMainMenu::SettingsKey, ParameterType::Bool},
        {SoloMainMenu::IsRulesOpenKey, ParameterType::Bool},
    };
    controller->States = {{"Main", MainPose("Main")}, {"Reset", MainPose("Reset")}};
    // "Default" wins over everything else and is used up on the way, also from the main page.
    controller->Transitions = {
        {"*", "Reset", {{SoloMainMenu::DefaultKey, Test::If}}, {}},
        {"Reset", "Main", {}, 1.0},
    };
    // The options page fills itself in as it starts to come in, so that it never shows stale choices.
    const AnimationEvent fillIn {0, SoloMainMenu::ShowGameOptionsEvent};
    AddOpenable(*controller, SoloMainMenu::GameOptionsKey, "Options",
        PageIn("OptionsIn", OptionsPagePath, {fillIn}), PageOut("OptionsOut", OptionsPagePath));
    AddOpenable(*controller, SoloMainMenu::SettingsKey, "Settings", PageIn("SettingsIn", SettingsPagePath),
        PageOut("SettingsOut", SettingsPagePath));
    AddOpenable(*controller, SoloMainMenu::IsRulesOpenKey, "Rules",
        PanelIn("RulesIn", RulesPath, RulesCardPath), PanelOut("RulesOut", RulesPath, RulesCardPath));
    return controller;
}

std::shared_ptr<const AnimatorController> ModalController(const std::string& openKey)
{
    return OnOff(openKey,
        {
            .Off = {"Closed", HiddenPose("Closed", {PanelPath})},
            .On = {"Opening", PanelIn("Opening", PanelPath, PanelCardPath)},
            .TurningOff = {"Closing", PanelOut("Closing", PanelPath, PanelCardPath)},
        });
}

std::shared_ptr<const AnimatorController> ChoiceController()
{
    const std::string selected = "Selected";
    const double at = ChoiceDuration;
    auto plain = Clip("Plain", 0,
        {ActiveTrack(ChoiceTextPath, {{0, true}}), Still(ChoiceTextPath, AnimatedProperty::Alpha, 1.0f),
            ActiveTrack(ChoiceMarkPath, {{0, false}})});
    auto choosing = Clip("Choosing", at,
        {
            ActiveTrack(ChoiceMarkPath, {{0, true}}),
            Track(ChoiceMarkPath, AnimatedProperty::Alpha, Eased(0, at, 0.0f, 1.0f, Ease::OutCubic)),
            // The plain caption gives way, so that only one caption stands on the choice.
            ActiveTrack(ChoiceTextPath, {{0, true}, {at, false}}),
            Track(ChoiceTextPath, AnimatedProperty::Alpha, Eased(0, at, 1.0f, 0.0f, Ease::OutCubic)),
        });
    auto unchoosing = Clip("Unchoosing", at,
        {
            ActiveTrack(ChoiceMarkPath, {{0, true}, {at, false}}),
            Track(ChoiceMarkPath, AnimatedProperty::Alpha, Eased(0, at, 1.0f, 0.0f, Ease::OutCubic)),
            ActiveTrack(ChoiceTextPath, {{0, true}}),
            Track(ChoiceTextPath, AnimatedProperty::Alpha, Eased(0, at, 0.0f, 1.0f, Ease::OutCubic)),
        });
    return OnOff(selected,
        {.Off = {"Plain", plain}, .On = {"Chosen", choosing}, .TurningOff = {"Unchoosing", unchoosing}});
}

std::shared_ptr<const AnimatorController> TapController()
{
    const double half = TapDuration / 2;
    auto lit = Clip("Lit", TapDuration,
        {Track(CardFacePath, AnimatedProperty::Color,
            {{0, Theme::PanelFill}, {half * 0.4, Theme::QuietFill}, {TapDuration, Theme::PanelFill}})});
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{SoloButton::TappedKey, ParameterType::Trigger}};
    controller->States = {{"Idle", nullptr}, {"Lit", lit}};
    controller->Transitions = {
        {"Idle", "Lit", {{SoloButton::TappedKey, Test::If}}, {}},
        {"Lit", "Lit", {{SoloButton::TappedKey, Test::If}}, {}},
        {"Lit", "Idle", {}, 1.0},
    };
    return controller;
}

} // namespace Kavelo::SoloScene
