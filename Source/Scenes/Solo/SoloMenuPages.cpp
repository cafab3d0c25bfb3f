/*
 * Builds the node trees of the solo menu's pages and modals and returns pointers to the nodes that
 * need wiring. Nothing is bound here: the controls are made with empty handlers, and Keep records
 * each one in a result struct as the tree is put together. The scene code then adds the views and
 * binds the buttons, often by index, so the order of choices, tabs and buttons here has to agree
 * with the tables it uses there. The node names come from the same path constants as the animation
 * clips.
 */
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Models/MatchEnums.h"
#include "Scenes/Solo/SoloMenuParts.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/BoneArt.h"
#include "Scenes/Widgets/Buttons.h"
#include "Scenes/Widgets/Card.h"
#include "Scenes/Widgets/Flow.h"
#include "Scenes/Widgets/MenuCard.h"
#include "Scenes/Widgets/Section.h"
#include "Scenes/Widgets/Stack.h"
#include "Scenes/Widgets/Text.h"
#include "Scenes/Widgets/VolumeSlider.h"
#include "Solo/SoloLinker.h"
#include "Solo/UI/SoloGameOptionsMenu.h"

namespace Kavelo::SoloScene {

namespace {

// Two of these and the small gap between them fill the content width exactly: at a width of 600
// and a gap of 20, each is 290.
constexpr float HalfWidth = (Theme::ContentWidth - Theme::SmallGap) / 2;

/// A title that shares its line with a control: it starts at the left.
const LabelStyle Heading = Theme::Aligned(Theme::Title, TextAlign::Left);

/// The short explanation of each variant, in the order of the main menu.
struct VariantRules {
    // Doubles as the caption of the variant's tab in the rules modal.
    const char* Name;
    const char* Text;
};

// The number and order matter: BuildRulesModal writes one slot of Texts per entry, and that array
// holds three, as does Tabs. Entry i is the text that tab i shows.
constexpr VariantRules Rules[] = {
    {"Fives",
        "Match a bone to an open end of the line. The first double is the spinner: bones can be played "
        "on all four of its sides. After each play, add up the open ends: a total of 5, 10, 15 or any "
        "multiple of five scores that many points. Stuck? Draw from the boneyard until you can play. "
        "Whoever goes out opens the next round."},
    {"Draw",
        "Match a bone to either end of the line. Nothing scores on the board: the points come at the end "
        "of the round. Stuck? Draw from the boneyard until you can play, and pass once it is empty. You "
        "take turns to open the rounds."},
    {"Block",
        "Match a bone to either end of the line. There is no boneyard: the bones that are not dealt stay "
        "out of the round. Stuck? You pass. You take turns to open the rounds."},
};

// Stands below the tabs' texts whichever tab is chosen, so it holds just what the variants share,
// apart from the rounding in Fives.
constexpr const char* EveryGame =
    "You each get 7 bones. The highest double, or else the heaviest bone, opens the first round. Going "
    "out scores the pips left in your opponent's hand. When nobody can play, the lighter hand scores the "
    "difference. In Fives these scores are rounded to the nearest five. The first to reach the match's "
    "points wins.";

} // namespace

// The pointers of optional controls stay null when their link does not exist, so callers have to
// test PlayOnline, PrivacyPolicy and Support before using them.
MainPage BuildMainPage(Node& menu)
{
    MainPage page;
    Node& content = Page(menu, MainPagePath);
    const bool online = SoloLinker::HasMultiplayerLink();
    // An address that is not real gets no button at all, rather than one that leads nowhere.
    const bool privacy = SoloLinker::IsRealAddress(SoloLinker::PrivacyPolicyUrl());
    const bool support = SoloLinker::IsRealAddress(SoloLinker::SupportMailUrl());

    // Collected in a vector because the number of rows depends on the links; StackOf then takes
    // them in the order they were pushed.
    std::vector<Widget> controls;
    controls.push_back(Column({.Gap = Theme::SmallGap + Theme::LipDepth},
        {
            Keep(page.Fives, MenuCard({"Fives", "Score when the ends add up to fives", 1, 4}, {})),
            Keep(page.Draw, MenuCard({"Draw", "Go out first, draw when stuck", 4, 2}, {})),
            Keep(page.Block, MenuCard({"Block", "No boneyard, no second chances", 6, 6}, {})),
        }));
    controls.push_back(Row({.Gap = Theme::SmallGap},
        {
            Keep(page.Rules, QuietButton("Rules", {}, HalfWidth)),
            Keep(page.Settings, QuietButton("Settings", {}, HalfWidth)),
        }));
    if (online)
        controls.push_back(Keep(page.PlayOnline, QuietButton("Play online", {}, Theme::ContentWidth)));
    // Privacy and support share a row at half width when both exist. With only one of them it
    // takes the full width, and with neither no row is added, so no empty gap is left.
    if (privacy && support)
        controls.push_back(Row({.Gap = Theme::SmallGap},
            {
                Keep(page.PrivacyPolicy, QuietButton("Privacy", {}, HalfWidth)),
                Keep(page.Support, QuietButton("Support", {}, HalfWidth)),
            }));
    else if (privacy)
        controls.push_back(Keep(page.PrivacyPolicy, QuietButton("Privacy", {}, Theme::ContentWidth)));
    else if (support)
        controls.push_back(Keep(page.Support, QuietButton("Support", {}, Theme::ContentWidth)));

    // Title and controls go in as two separate blocks, which Flow arranges as wholes.
    Mount(content,
        Flow(Theme::Gap,
            {
                Column({.Gap = Theme::Gap, .Align = LayoutGroup::Cross::Center},
                    {
                        BoneFan(),
                        Text("Kavelo!", Theme::Display, Theme::TitleWidth),
                    }),
                StackOf(Theme::Gap, std::move(controls)),
            }));
    return page;
}

// Title, choices and buttons are all returned, since the options view needs the title's label and
// the choices' animators as well as the taps.
OptionsPage BuildOptionsPage(Node& menu)
{
    OptionsPage page;
    Node& content = Page(menu, OptionsPagePath);
    // Page returns the content node, so the page's own node is two levels up. That outer node is
    // the one the clips switch on and off, and the scene puts the options view on it; a change in
    // how Page nests its nodes has to be followed here.
    page.Page = content.Parent()->Parent();
    const float inside = CardInside();
    const float third = Share(inside, 3);
    // Back takes 36% of the line and Start what remains after the gap: with 500 inside and a gap
    // of 20, they are 180 and 300 wide.
    const float back = inside * 0.36f;
    auto& scores = page.WinScores;
    auto& levels = page.Difficulties;
    // Names follow the order of the Difficulties table, and the scene binds levels[i] to entry i
    // of that same table. The code below reads names[0] to names[3], so the table needs at least
    // four entries.
    std::vector<std::string> names;
    for (const auto difficulty : SoloGameOptionsMenu::Difficulties)
        names.emplace_back(AIMatchDifficultyExt::Name(difficulty));
    // Two by two when the names fit, which leaves room for a short landscape window.
    const float half = Share(inside, 2);
    // Only the chosen branch is evaluated, so each slot of levels is filled once, by the layout
    // that is really built. If a single name is too wide for half the card, all four choices go
    // one below the other at full width.
    Widget difficulties = ChoicesFit(menu, names, half)
        ? Column({.Gap = Theme::SmallGap},
              {
                  Row({.Gap = Theme::SmallGap},
                      {Keep(levels[0], Choice(names[0], half)), Keep(levels[1], Choice(names[1], half))}),
                  Row({.Gap = Theme::SmallGap},
                      {Keep(levels[2], Choice(names[2], half)), Keep(levels[3], Choice(names[3], half))}),
              })
        : Column({.Gap = Theme::SmallGap},
              {
                  Keep(levels[0], Choice(names[0], inside)),
                  Keep(levels[1], Choice(names[1], inside)),
                  Keep(levels[2], Choice(names[2], inside)),
                  Keep(levels[3], Choice(names[3], inside)),
              });
    Mount(content,
        Card({.Gap = Theme::Gap},
            {
                Keep(page.Title, Text("Game Options", Theme::Title, inside)),
                Section("Points to win",
                    Row({.Gap = Theme::SmallGap},
                        {
                            Keep(scores[0], Choice("100", third)),
                            Keep(scores[1], Choice("150", third)),
                            Keep(scores[2], Choice("250", third)),
                        }),
                    inside),
                Section("Computer", std::move(difficulties), inside),
                Row({.Gap = Theme::SmallGap},
                    {
                        Keep(page.Back, QuietButton("Back", {}, back)),
                        Keep(page.Start, PrimaryButton("Start", {}, inside - back - Theme::SmallGap)),
                    }),
            }));
    return page;
}

// Returns both choices of each pair, because the settings view drives the animators of the two
// sides separately.
SettingsPage BuildSettingsPage(Node& menu)
{
    SettingsPage page;
    Node& content = Page(menu, SettingsPagePath);
    // Two levels up from the content is the page's own node, as in BuildOptionsPage.
    page.Page = content.Parent()->Parent();
    const float inside = CardInside();
    const float half = Share(inside, 2);
    Mount(content,
        Card({.Gap = Theme::Gap},
            {
                Text("Settings", Theme::Title, inside),
                Section("Pips",
                    Row({.Gap = Theme::SmallGap},
                        {
                            Keep(page.ColorPips, Choice("Colour", half)),
                            Keep(page.MonoPips, Choice("Mono", half)),
                        }),
                    inside),
                Section("Haptics",
                    Row({.Gap = Theme::SmallGap},
                        {
                            Keep(page.HapticsOn, Choice("On", half)),
                            Keep(page.HapticsOff, Choice("Off", half)),
                        }),
                    inside),
                Section("Volume", VolumeSlider(inside, page.Volume), inside),
                Paragraph(menu, "Pips and haptics change from your next game.", inside, Theme::QuietBody),
                Keep(page.Done, PrimaryButton("Done", {}, inside)),
            }));
    return page;
}

// Unlike the other pages this one makes its node itself, named RulesPath so that the menu's clips
// find it, and covers the whole menu with it.
RulesModal BuildRulesModal(Node& menu)
{
    RulesModal modal;
    Node& rules = menu.CreateChild(RulesPath);
    rules.Stretch();
    // Lets the scrim and the card fade together through one alpha.
    rules.AddComponent<CanvasGroup>();
    // The scrim takes the taps beside the card, so that nothing below answers them.
    rules.AddComponent<Panel>(Theme::Scrim);
    const float inside = CardInside();
    const float third = Share(inside, 3);

    // The three explanations take turns in one place, as high as the longest of them.
    Widget texts = Box("Texts", {inside, 0});
    // The box starts with no height and gets its real one after the loop, once each paragraph has
    // been measured.
    float height = 0;
    for (size_t i = 0; i < std::size(Rules); ++i) {
        Node& text = Mount(*texts, Paragraph(menu, Rules[i].Text, inside, Theme::Body));
        // Anchor and pivot at the top centre make the texts start on the same line, so a shorter
        // one leaves its spare room at the bottom.
        text.SetAnchor({0.5f, 1});
        text.SetPivot({0.5f, 1});
        // Agrees with BindRules, which marks the first tab as chosen; the two have to name the
        // same starting tab.
        text.SetActive(i == 0);
        // With heights of 180, 120 and 90 the box becomes 180 high, so the card keeps its size
        // when the tabs change.
        height = std::max(height, text.Size().y);
        modal.Texts[i] = &text;
    }
    // Has to come before the box is moved into the card below, as the variable no longer holds it
    // afterwards.
    texts->SetSize({inside, height});

    Widget card = Card({.Gap = Theme::Gap},
        {
            Row({.Gap = Theme::SmallGap, .Align = LayoutGroup::Cross::Center},
                {
                    Text("How to play", Heading, inside - Theme::IconButtonSize - Theme::SmallGap),
                    Keep(modal.Close, IconButton("UiClose", "Close", {})),
                }),
            Row({.Gap = Theme::SmallGap},
                {
                    Keep(modal.Tabs[0], Choice(Rules[0].Name, third)),
                    Keep(modal.Tabs[1], Choice(Rules[1].Name, third)),
                    Keep(modal.Tabs[2], Choice(Rules[2].Name, third)),
                }),
            std::move(texts),
            Paragraph(menu, EveryGame, inside, Theme::QuietBody),
        });
    HoldCard(rules, card);
    // Put away from the start, in keeping with the menu's main pose, which also holds this node
    // inactive.
    rules.SetActive(false);
    return modal;
}

// Buttons[i] of the result belongs to the caption buttons[i], and callers wire them by that index,
// so reordering the captions means reordering the handlers too.
Modal BuildModal(
    Node& node, const std::string& title, const std::string& text, const std::vector<std::string>& buttons)
{
    Modal modal;
    const float inside = CardInside();
    std::vector<Widget> actions;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Keep fills this local slot before the pointer is pushed, so no reference into the
        // growing vector is needed.
        Node* button = nullptr;
        actions.push_back(Keep(
            button, i == 0 ? PrimaryButton(buttons[i], {}, inside) : QuietButton(buttons[i], {}, inside)));
        modal.Buttons.push_back(button);
    }
    HoldCard(ModalPanel(node, true),
        Card({.Gap = Theme::Gap},
            {
                Text(title, Theme::Title, inside),
                Paragraph(node, text, inside, Theme::QuietBody),
                StackOf(Theme::SmallGap + Theme::LipDepth, std::move(actions)),
            }));
    return modal;
}

} // namespace Kavelo::SoloScene
