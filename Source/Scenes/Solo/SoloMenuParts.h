#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Scenes/Widgets/Card.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Kavelo {

class Animator;
class Button;
class Label;
struct LabelStyle;

/// The pieces of the solo edition's menus, each built by one file of the scene.
namespace SoloScene {

// ---- Where the menu's clips find its pages, below the menu's own node ----

inline constexpr const char* MainPagePath = "MainPage";
inline constexpr const char* OptionsPagePath = "OptionsPage";
inline constexpr const char* SettingsPagePath = "SettingsPage";
inline constexpr const char* RulesPath = "RulesModal";
/// Below a modal's node: the part that dims what is behind and holds the card, and the card itself,
/// which grows into place as the panel fades in.
inline constexpr const char* PanelPath = ModalPanelName;
inline constexpr const char* PanelCardPath = "Panel/SafeArea/Content/Holder/Card";
inline constexpr const char* RulesCardPath = "RulesModal/SafeArea/Content/Holder/Card";
/// Below a choice: its plain caption, and the gold mark that covers it while it is chosen.
inline constexpr const char* ChoiceTextPath = "Text";
inline constexpr const char* ChoiceMarkPath = "Chosen";
/// Below a card of the main menu: the face that lights up when it is tapped.
inline constexpr const char* CardFacePath = "Face";

// ---- Clips ----

/// The main menu's pages: one at a time, each sliding and fading in over the last; the rules open
/// over the main page. "Default" puts the first page back at once.
std::shared_ptr<const AnimatorController> MenuController();
/// A modal that the bool opens and closes.
std::shared_ptr<const AnimatorController> ModalController(const std::string& openKey);
/// A choice that shows its gold mark while "Selected" is true.
std::shared_ptr<const AnimatorController> ChoiceController();
/// A card of the main menu that lights up for a moment on "Tapped".
std::shared_ptr<const AnimatorController> TapController();

// ---- Widgets of the menus ----

/// One choice among a few: plain until its animator marks it chosen, then gold with a check mark,
/// so that the choice is told by more than its colour.
Widget Choice(const std::string& text, float width);
/// Whether choices of this width hold each of the texts whole, measured with the real font.
bool ChoicesFit(Node& root, const std::vector<std::string>& texts, float width);
/// A page that fills the screen and fades: its content stands inside the safe area.
Node& Page(Node& parent, const std::string& name);
/// Text wrapped over as many lines as it needs at the width, measured with the real font when the
/// stage has one.
Widget Paragraph(Node& root, const std::string& text, float width, const LabelStyle& style);
/// The children from the top down, centred across: for a column whose children depend on the build.
Widget StackOf(float gap, std::vector<Widget> children);
/// The node's button, which a widget function put there.
Button& ButtonOf(Node& node);
/// Hands the built node back, so that the scene can wire it once it is in place.
Widget Keep(Node*& slot, Widget widget);

/// The width of a card's contents.
float CardInside();

// ---- Pages and modals, as built; the scene then adds the views and binds the controls ----

struct MainPage {
    Node* Fives = nullptr;
    Node* Draw = nullptr;
    Node* Block = nullptr;
    Node* Rules = nullptr;
    Node* Settings = nullptr;
    /// The controls of links that this build has; null for the others, which are not built.
    Node* PlayOnline = nullptr;
    Node* PrivacyPolicy = nullptr;
    Node* Support = nullptr;
};
MainPage BuildMainPage(Node& menu);

struct OptionsPage {
    Node* Page = nullptr;
    Node* Title = nullptr;
    std::array<Node*, 3> WinScores {};
    std::array<Node*, 4> Difficulties {};
    Node* Back = nullptr;
    Node* Start = nullptr;
};
OptionsPage BuildOptionsPage(Node& menu);

struct SettingsPage {
    Node* Page = nullptr;
    Node* ColorPips = nullptr;
    Node* MonoPips = nullptr;
    Node* HapticsOn = nullptr;
    Node* HapticsOff = nullptr;
    Node* Volume = nullptr;
    Node* Done = nullptr;
};
SettingsPage BuildSettingsPage(Node& menu);

struct RulesModal {
    std::array<Node*, 3> Tabs {};
    std::array<Node*, 3> Texts {};
    Node* Close = nullptr;
};
RulesModal BuildRulesModal(Node& menu);

/// A modal of a title, a line of explanation and its buttons from the top down; the first is the
/// gold one. Built under the node, which holds the modal's animator.
struct Modal {
    std::vector<Node*> Buttons;
};
Modal BuildModal(
    Node& modal, const std::string& title, const std::string& text, const std::vector<std::string>& buttons);

} // namespace SoloScene

} // namespace Kavelo
