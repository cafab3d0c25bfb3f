/*
 * Puts the solo menus together and connects them to their behaviour. BuildSoloMenus first creates
 * the nodes, then adds the view components, then binds the buttons to the views' methods, and last
 * puts the inactive pages away. That order matters, because views take references to animators,
 * labels and other views, and the handlers capture references to the views. The Bind functions
 * pair buttons with levels, difficulties or texts by index, so they depend on the order in which
 * the pages were built.
 */
#include "Scenes/Solo/SoloMenuScenes.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Slider.h"
#include "Scenes/Solo/SoloMenuParts.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Handlers.h"
#include "Scenes/Widgets/Screen.h"
#include "Solo/SoloLinker.h"
#include "Solo/UI/ButtonAnimTrigger.h"
#include "Solo/UI/ContinueGameModal.h"
#include "Solo/UI/ExitGameModal.h"
#include "Solo/UI/RatePromptModal.h"
#include "Solo/UI/SoloBridge.h"
#include "Solo/UI/SoloButton.h"
#include "Solo/UI/SoloGameOptionsMenu.h"
#include "Solo/UI/SoloMainMenu.h"
#include "Solo/UI/SoloSettingsMenu.h"

namespace Kavelo {

using namespace SoloScene;

namespace {

/// Where the main menu opens the multiplayer invitation from, for the link and the analytics.
constexpr const char* MainMenuSource = "MainMenu";

// The animator sits on this outer node and its clips address the panel below it, so BuildModal has
// to be given the same node. The key must be the bool that the modal's view sets, or the modal
// never opens.
Node& ModalNode(Node& parent, const std::string& name, const std::string& openKey)
{
    Node& node = parent.CreateChild(name);
    node.Stretch();
    node.AddComponent<Animator>(ModalController(openKey));
    return node;
}

// Expects a node that already carries an animator, as the choices do; the result is not tested for
// null.
Animator& AnimatorOf(Node* node)
{
    return *node->GetComponent<Animator>();
}

/// A card of the main menu that lights up when it is tapped, then does what it stands for.
void BindCard(Node* card, std::function<void()> action)
{
    // Each card gets an animator of its own, so tapping one does not light the others.
    card->AddComponent<Animator>(TapController());
    auto& tapped = card->AddComponent<SoloButton>();
    // The light is triggered before the action runs, since the action may open another page over
    // the card. Capturing the component by reference works because it sits on the card itself.
    Bind(ButtonOf(*card), [&tapped, action = std::move(action)] {
        tapped.OnTapped();
        action();
    });
}

// Privacy and support are not bound here: BuildSoloMenus hands their buttons to the main menu view
// instead.
void BindMainPage(const MainPage& page, SoloMainMenu& menu, SoloBridge& bridge)
{
    BindCard(page.Fives, [&menu] { menu.OnFivesClicked(); });
    BindCard(page.Draw, [&menu] { menu.OnDrawClicked(); });
    BindCard(page.Block, [&menu] { menu.OnBlockClicked(); });
    Bind(ButtonOf(*page.Rules), [&menu] { menu.ToggleRulesModal(true); });
    Bind(ButtonOf(*page.Settings), [&menu] { menu.ToggleSettings(true); });
    if (page.PlayOnline)
        Bind(ButtonOf(*page.PlayOnline), [view = WeakRef<SoloBridge>(bridge)] {
            // The invitation hangs below the root rather than the menu's screen, so its lifetime
            // is not tied to this button's; once it is gone, the tap does nothing.
            if (!view)
                return;
            // The source is set before the modal opens, so it is already in place for whatever the
            // opening sets off.
            view->SetBridgeSource(MainMenuSource);
            view->ToggleBridgeModal(true);
        });
}

void BindOptionsPage(const OptionsPage& page, SoloGameOptionsMenu& options)
{
    // Button i sends entry i of WinScoreLevels, so that table has to follow the order of the
    // choices on the page. The level is copied into the handler and does not depend on the loop
    // variable.
    for (size_t i = 0; i < page.WinScores.size(); ++i)
        Bind(ButtonOf(*page.WinScores[i]),
            [&options, level = SoloGameOptionsMenu::WinScoreLevels[i]] { options.OnWinScoreClicked(level); });
    // Here the same table also gave the buttons their names in BuildOptionsPage, so caption and
    // difficulty agree by construction.
    for (size_t i = 0; i < page.Difficulties.size(); ++i)
        Bind(ButtonOf(*page.Difficulties[i]), [&options, difficulty = SoloGameOptionsMenu::Difficulties[i]] {
            options.OnDifficultyClicked(difficulty);
        });
    Bind(ButtonOf(*page.Start), [&options] { options.OnStartGameClicked(); });
    Bind(ButtonOf(*page.Back), [&options] { options.OnBackButtonClicked(); });
}

void BindSettingsPage(const SettingsPage& page, SoloSettingsMenu& settings, SoloMainMenu& menu)
{
    Bind(ButtonOf(*page.ColorPips), [&settings] { settings.OnPipsTypeClicked(PipTheme::Color); });
    Bind(ButtonOf(*page.MonoPips), [&settings] { settings.OnPipsTypeClicked(PipTheme::Black); });
    Bind(ButtonOf(*page.HapticsOn), [&settings] { settings.OnHapticsClicked(1); });
    Bind(ButtonOf(*page.HapticsOff), [&settings] { settings.OnHapticsClicked(0); });
    auto& slider = *page.Volume->GetComponent<Slider>();
    // The subscription is handed to the handlers of the slider's own node, which keep it beyond
    // this function. The new value is ignored here because the view was given the slider itself.
    HandlersOf(slider.Owner()).Add(slider.ValueChanged.Subscribe([&settings](float) {
        settings.OnSoundVolumeChanged();
    }));
    // Saving comes first, then the page closes, so the choices are stored before the menu moves
    // on.
    Bind(ButtonOf(*page.Done), [&settings, &menu] {
        settings.OnSaveClicked();
        menu.ToggleSettings(false);
    });
}

/// The tabs of the rules show one variant's explanation at a time.
void BindRules(const RulesModal& rules, SoloMainMenu& menu)
{
    std::array<ButtonAnimTrigger*, 3> tabs {};
    // This loop has to finish before the buttons are bound: each handler copies the whole array,
    // and binding inside it would copy null pointers for the later tabs.
    for (size_t i = 0; i < tabs.size(); ++i)
        tabs[i] = &rules.Tabs[i]->AddComponent<ButtonAnimTrigger>(AnimatorOf(rules.Tabs[i]));
    // The first text is the one BuildRulesModal leaves active.
    tabs[0]->SetBool(SoloGameOptionsMenu::SelectedKey, true);
    for (size_t chosen = 0; chosen < tabs.size(); ++chosen)
        Bind(ButtonOf(*rules.Tabs[chosen]), [tabs, texts = rules.Texts, chosen] {
            // Sets each tab and text outright instead of tracking the previous one: tapping tab 1
            // gives false, true, false. Tapping the chosen tab again changes nothing.
            for (size_t i = 0; i < tabs.size(); ++i) {
                tabs[i]->SetBool(SoloGameOptionsMenu::SelectedKey, i == chosen);
                texts[i]->SetActive(i == chosen);
            }
        });
    Bind(ButtonOf(*rules.Close), [&menu] { menu.ToggleRulesModal(false); });
}

} // namespace

// Returns the views along with the screen node, for the caller to drive the menus.
SoloMenuViews BuildSoloMenus(Node& root)
{
    // The menu's screen covers the table while no match is loaded.
    Node& screen = root.CreateChild("SoloMenu");
    screen.Stretch();
    // The felt hides the table below.
    Felt(screen);
    // The clips find the pages by paths relative to this node, so the pages and the rules have to
    // be its children.
    auto& menuAnimator = screen.AddComponent<Animator>(MenuController());
    const MainPage mainPage = BuildMainPage(screen);
    const OptionsPage optionsPage = BuildOptionsPage(screen);
    const SettingsPage settingsPage = BuildSettingsPage(screen);
    const RulesModal rules = BuildRulesModal(screen);

    // A child of the screen, so it is hidden whenever the menu is.
    Node& continueNode = ModalNode(screen, "ContinueModal", GenericModal::IsOpenKey);
    const SoloScene::Modal continuePanel = BuildModal(continueNode, "Game in progress",
        "Pick up your last game where you left it, or put it away and start a new one.",
        {"Continue", "New game"});

    // The exit modal opens over the table; the invitation over the menu.
    Node& exitNode = ModalNode(root, "ExitModal", GenericModal::IsOpenKey);
    std::vector<std::string> exitButtons = {"Keep playing", "Exit"};
    // The third button exists only with a multiplayer link, which is why its binding further down
    // tests the number of buttons.
    if (SoloLinker::HasMultiplayerLink())
        exitButtons.push_back("Play online");
    const SoloScene::Modal exitPanel = BuildModal(exitNode, "Leave this game?",
        "Your game is saved: continue it from the menu whenever you like.", exitButtons);

    Node& bridgeNode = ModalNode(root, "Bridge", SoloBridge::IsBridgeOpenKey);
    const SoloScene::Modal bridgePanel = BuildModal(bridgeNode, "Play online",
        "Take on friends and players everywhere in the multiplayer app.", {"Get the app", "Not now"});
    // Rating needs a store, which this edition has not: the prompt stays without a control.
    root.CreateChild("RatePrompt").AddComponent<RatePromptModal>();

    // A null pointer tells the view that this edition has no such button.
    auto& mainMenu = screen.AddComponent<SoloMainMenu>(SoloMainMenu::Parts {menuAnimator,
        mainPage.PrivacyPolicy ? &ButtonOf(*mainPage.PrivacyPolicy) : nullptr,
        mainPage.Support ? &ButtonOf(*mainPage.Support) : nullptr});
    auto& continueModal = continueNode.AddComponent<ContinueGameModal>();
    auto& exitModal = exitNode.AddComponent<ExitGameModal>();
    auto& bridge = bridgeNode.AddComponent<SoloBridge>();

    // Needs the main menu and the continue modal by reference, so both are added before it. The
    // empty braces are the score captions, score choices and difficulty choices, filled by the two
    // loops below.
    SoloGameOptionsMenu::Parts optionsParts {
        mainMenu, continueModal, *optionsPage.Title->GetComponent<Label>(), {}, {}, {}};
    for (size_t i = 0; i < optionsPage.WinScores.size(); ++i) {
        Node& choice = *optionsPage.WinScores[i];
        // A score is written twice, on the plain caption and on the one inside the gold mark at
        // "Chosen/Text". Grouping both labels lets the view change them together, so the number
        // stays the same when the mark covers it.
        optionsParts.WinScoreTexts[i] =
            MultipleText({WeakRef<Label>(choice.Find(ChoiceTextPath)->GetComponent<Label>()),
                WeakRef<Label>(choice.Find(std::string(ChoiceMarkPath) + "/Text")->GetComponent<Label>())});
        optionsParts.WinScoreChoices[i] = &AnimatorOf(optionsPage.WinScores[i]);
    }
    for (size_t i = 0; i < optionsPage.Difficulties.size(); ++i)
        optionsParts.DifficultyChoices[i] = &AnimatorOf(optionsPage.Difficulties[i]);
    // Added only now that the loops have filled the parts.
    auto& options = optionsPage.Page->AddComponent<SoloGameOptionsMenu>(optionsParts);
    // The two views refer to each other: the options take the main menu as they are made, so the
    // main menu learns of the options afterwards.
    mainMenu.SetOptionsMenu(options);

    auto& settings = settingsPage.Page->AddComponent<SoloSettingsMenu>(
        SoloSettingsMenu::Parts {AnimatorOf(settingsPage.ColorPips), AnimatorOf(settingsPage.MonoPips),
            AnimatorOf(settingsPage.HapticsOn), AnimatorOf(settingsPage.HapticsOff),
            *settingsPage.Volume->GetComponent<Slider>()});

    // From here on every view exists, so the handlers can capture references to them.
    BindMainPage(mainPage, mainMenu, bridge);
    BindOptionsPage(optionsPage, options);
    BindSettingsPage(settingsPage, settings, mainMenu);
    BindRules(rules, mainMenu);
    Bind(ButtonOf(*continuePanel.Buttons[0]), [&continueModal] { continueModal.OnContinueGameClicked(); });
    // "New game" gives up the saved one: it goes to the method that deletes it.
    Bind(ButtonOf(*continuePanel.Buttons[1]), [&continueModal] { continueModal.OnDeleteGameClicked(); });
    Bind(ButtonOf(*exitPanel.Buttons[0]), [&exitModal] { exitModal.CloseModal(); });
    Bind(ButtonOf(*exitPanel.Buttons[1]), [&exitModal] { exitModal.OnExitGameClicked(); });
    // True only for three captions, that is, when "Play online" was added above.
    if (exitPanel.Buttons.size() > 2)
        Bind(ButtonOf(*exitPanel.Buttons[2]), [&exitModal] { exitModal.OnMultiplayerClicked(); });
    Bind(ButtonOf(*bridgePanel.Buttons[0]), [&bridge] { bridge.OnMultiplayerClicked(); });
    Bind(ButtonOf(*bridgePanel.Buttons[1]), [&bridge] { bridge.ToggleBridgeModal(false); });

    // The pages are put away after their views and handlers are in place; the menu's animator
    // brings them back when they are opened.
    optionsPage.Page->SetActive(false);
    settingsPage.Page->SetActive(false);
    return {mainMenu, options, settings, continueModal, exitModal, bridge, screen};
}

} // namespace Kavelo
