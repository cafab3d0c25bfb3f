/*
 * Builds the header bar and the five pages of the developer menus as widgets that are not yet
 * mounted under the scene. Each builder also fills a struct with pointers to the nodes and labels
 * that the scene needs later, taken before the widgets move into their parents. No view is created
 * and no button gets an action here: the buttons are made with empty handlers, and the scene binds
 * them through the kept pointers. The pages share one frame, PageOf, so they have equal size and
 * hang their card from the same edge.
 */
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Graphics/RectMask.h"
#include "Engine/Layout/LayoutGroup.h"
#include "Engine/Widgets/ScrollView.h"
#include "Scenes/Developer/DeveloperMenuParts.h"
#include "Scenes/Developer/NameGrid.h"
#include "Scenes/Solo/SoloMenuParts.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Buttons.h"
#include "Scenes/Widgets/Card.h"
#include "Scenes/Widgets/Section.h"
#include "Scenes/Widgets/Stack.h"
#include "Scenes/Widgets/Text.h"
#include "Scenes/Widgets/VolumeSlider.h"

namespace Kavelo::DeveloperScene {

using SoloScene::Keep;

namespace {

// In canvas units, like MenuWidth; the rest of the bar's 1000 units, less one gap, goes to the
// player's name.
constexpr float EnvPillWidth = 240;
constexpr float LoginButtonWidth = 300;

// The lambda lets a const style start as a copy of Caption and change just the font and the
// alignment.
const LabelStyle EnvText = [] {
    LabelStyle style = Theme::Caption;
    style.Font = Theme::Black;
    style.Align = TextAlign::Center;
    return style;
}();

// For the headings between the match lists; it keeps Caption's own alignment, unlike EnvText.
const LabelStyle Heading = [] {
    LabelStyle style = Theme::Caption;
    style.Font = Theme::Black;
    return style;
}();

/// A text that a view fills in; it keeps its node's name, for tests and screen readers.
Widget Slot(
    Label*& slot, const std::string& name, const LabelStyle& style, float width, const std::string& text = "")
{
    // The widget is named after its role and not its text, since the text changes while the menus
    // run. The label pointer points into the widget's node, so it is good for as long as that node
    // lives.
    Widget widget = Text(text, style, width);
    widget->SetName(name);
    slot = widget->GetComponent<Label>();
    return widget;
}

/// Who is signed in, or that nobody is: the two take turns in one place.
Widget Who(Header& header, float width)
{
    // Username and UserUuid start empty and are filled through the header's pointers once the
    // navigation bar has them.
    Widget signedIn = Column({.Gap = Theme::TinyGap},
        {
            Slot(header.Username, "Username", Theme::Heading, width),
            Slot(header.UserUuid, "UserUuid", Theme::Caption, width),
        });
    Widget signedOut = Column({.Gap = Theme::TinyGap},
        {
            Text("Not signed in", Theme::Heading, width),
            Text("Pick a name to play as", Theme::Caption, width),
        });
    // Both columns stack a Heading line over a Caption line at the same width, so the size of the
    // signed-in one serves for both, and swapping them does not move the bar.
    Widget who = Box("Who", signedIn->Size());
    // The two columns lie on top of each other in the box, so one of them has to be inactive; the
    // NavBar receives them as separate groups for that.
    header.SignedIn = &Mount(*who, signedIn);
    header.SignedIn->SetName("SignedIn");
    header.SignedOut = &Mount(*who, signedOut);
    header.SignedOut->SetName("SignedOut");
    return who;
}

/// A page of the menus: a card at the top of the pages' room, faded up whenever it is shown.
Widget PageOf(const std::string& name, Node*& page, Widget card)
{
    Widget holder = Box(name, {MenuWidth, PageHeight});
    // The caller gets the holder, not the card: switching this one node on or off takes the whole
    // page with it.
    page = &*holder;
    Node& placed = Mount(*holder, card);
    // Anchor and pivot are both the middle of the top edge, so a card lower than PageHeight leaves
    // its spare room below and starts at the same height as the cards of the other pages.
    placed.SetAnchor({0.5f, 1});
    placed.SetPivot({0.5f, 1});
    placed.SetAnchoredPosition({0, 0});
    return holder;
}

/// The buttons of names, three to a row, with the note that shows while there are none.
Widget NameArea(const std::string& name, Node*& area, const std::string& emptyNote)
{
    const float inside = CardInside;
    const float cell = Share(inside, NameColumns);
    // Room for two rows of buttons and the gap between them, which at three columns is six names.
    Widget wrapper = Box(name, {inside, 2 * Theme::TouchTarget + Theme::SmallGap});
    Node* note = nullptr;
    // An empty emptyNote creates no text, and the grid then receives a null note.
    if (!emptyNote.empty()) {
        Node& text = Mount(*wrapper, Text(emptyNote, Theme::QuietBody, inside));
        text.SetAnchor({0.5f, 1});
        text.SetPivot({0.5f, 1});
        note = &text;
    }
    // The grid starts without buttons; they are added under it while the menus run. It stretches
    // over the whole wrapper, and it gets the note so that it can go with the names.
    Node& grid = wrapper->CreateChild("Names");
    grid.Stretch();
    grid.AddComponent<NameGrid>(NameColumns, Vec2 {cell, Theme::TouchTarget}, Theme::SmallGap, note);
    // The grid is handed out rather than the wrapper, because new name buttons must become
    // children of the node that carries the NameGrid.
    area = &grid;
    return wrapper;
}

} // namespace

// Stacks the bar, the title, the tabs for a signed-in player and the row of general buttons. The
// tabs are a row of their own so that hiding one node removes all three at once.
Widget BuildHeader(Header& header)
{
    const float third = Share(MenuWidth, 3);
    // The bar stands on the felt, as the table's heads-up display does, to leave the room to the page.
    Widget bar = Row({.Gap = Theme::SmallGap, .Align = LayoutGroup::Cross::Center},
        {
            Who(header, MenuWidth - EnvPillWidth - Theme::SmallGap),
            [&] {
                // The pill and the name area beside it add up, with the gap, to exactly MenuWidth.
                // A corner radius of half the height gives it round ends.
                Widget pill = Box("Servers", {EnvPillWidth, Theme::PillHeight});
                pill->AddComponent<Panel>(Theme::QuietFill, Theme::PillHeight / 2);
                header.ServerEnv = &FillWithText(*pill, "", EnvText, Theme::TinyGap);
                return pill;
            }(),
        });
    Widget signedInTabs = Row({.Gap = Theme::SmallGap},
        {
            Keep(header.Matches, QuietButton("Matches", {}, third)),
            Keep(header.NewMatch, QuietButton("Create", {}, third)),
            Keep(header.Logout, QuietButton("Log out", {}, third)),
        });
    // Taken before the row is moved into the column below; the pointer is to the node, which the
    // move leaves in place.
    header.SignedInTabs = &*signedInTabs;
    Widget column = Column({.Gap = Theme::SmallGap + Theme::LipDepth, .Align = LayoutGroup::Cross::Center},
        {
            std::move(bar),
            Slot(header.Title, "Title", Theme::Title, MenuWidth),
            std::move(signedInTabs),
            Row({.Gap = Theme::SmallGap},
                {
                    Keep(header.Login, QuietButton("Sign in", {}, third)),
                    Keep(header.Messages, QuietButton("Messages", {}, third)),
                    Keep(header.Settings, QuietButton("Settings", {}, third)),
                }),
        });
    // Without the tabs of a signed-in player the bar closes up, rather than leaving a hole over the page.
    column->GetComponent<LayoutGroup>()->SetOptions(
        {.Gap = Theme::SmallGap + Theme::LipDepth, .Align = LayoutGroup::Cross::Center, .FitContent = true});
    return column;
}

// The input takes what the 300 units of the login button and one gap leave of the card's width, so
// the row ends flush with the status line below it.
Widget BuildLoginPage(Node&, LoginPage& page)
{
    const float inside = CardInside;
    return PageOf("LoginPage", page.Page,
        Card({.Gap = Theme::SmallGap},
            {
                Row({.Gap = Theme::SmallGap, .Align = LayoutGroup::Cross::Center},
                    {
                        Keep(page.Input,
                            InputField(
                                "Username", "", "User name", inside - LoginButtonWidth - Theme::SmallGap)),
                        Keep(page.Login, PrimaryButton("Log in", {}, LoginButtonWidth)),
                    }),
                Slot(page.Status, "Status", Theme::QuietBody, inside),
                Section("Recent", NameArea("RecentNames", page.Recent, "Your recent names show here.")),
                Section("Testers", NameArea("TesterNames", page.Testers, "")),
            }));
}

// A clipped viewport shows part of a taller content column, which holds the headings and cells of
// all three match lists, so that they scroll together.
Widget BuildMatchesPage(MatchesPage& page)
{
    const float inside = CardInside;
    // What is left of the page's 1170 units after the card's padding above and below, the button
    // with its lip, and the gap between button and viewport. A change to the card's contents has
    // to be repeated here, or the card no longer fits the page.
    const float room =
        PageHeight - 2 * Theme::PanelPadding - Theme::ButtonHeight - Theme::LipDepth - Theme::Gap;
    Widget viewport = Box("Viewport", {inside, room});
    // The whole viewport takes the drag, also between the cells.
    viewport->AddComponent<Panel>(Color::Clear());
    // Cuts off the cells that scroll past the viewport's edges.
    viewport->AddComponent<RectMask>();
    Node& content = viewport->CreateChild("Content");
    content.SetAnchor({0.5f, 1});
    content.SetPivot({0.5f, 1});
    // The height starts at zero because FitContent sets it from the children; hanging from the top
    // edge, the column grows downwards as cells arrive.
    content.SetSize({inside, 0});
    content.AddComponent<LayoutGroup>(LayoutGroup::Axis::Column,
        LayoutGroup::Options {
            .Gap = Theme::SmallGap, .Align = LayoutGroup::Cross::Stretch, .FitContent = true});
    // The order is a contract with the scene, which puts a MatchList on each heading by index: 0
    // is the player's turn, 1 the opponent's, 2 the past matches.
    for (const char* heading : {"Your turn", "Their turn", "Past matches"})
        page.Headings.push_back(&Mount(content, Text(heading, Heading, inside)));
    auto& scroll = viewport->AddComponent<ScrollView>();
    scroll.SetHorizontal(false);
    scroll.SetContent(&content);
    page.Content = &content;
    return PageOf("MatchesPage", page.Page,
        Card({.Gap = Theme::Gap},
            {
                std::move(viewport),
                Keep(page.HidePast, QuietButton("Hide past matches", {}, inside)),
            }));
}

// An explanation in place of a form, with a button that leads to the message page. The root is
// needed for the paragraph.
Widget BuildNewMatchPage(Node& root, NewMatchPage& page)
{
    const float inside = CardInside;
    return PageOf("NewMatchPage", page.Page,
        Card({.Gap = Theme::Gap},
            {
                Text("Not in these menus yet", Theme::Heading, inside),
                SoloScene::Paragraph(root,
                    "To start a match, send CLIENT.MATCH with the key CREATE from the message page: its data "
                    "holds the match mask and the uuid of the player you challenge.",
                    inside, Theme::QuietBody),
                Keep(page.OpenMessages, PrimaryButton("Open messages", {}, inside)),
            }));
}

Widget BuildMessagesPage(Node& root, MessagesPage& page)
{
    const float inside = CardInside;
    const float half = Share(inside, 2);
    constexpr int ReplyLines = 5;
    Widget reply = SoloScene::Paragraph(root, "The reply shows here.", inside, Theme::Caption);
    reply->SetName("Reply");
    // Fixes the height at five lines whatever the first text needs, so the card keeps its size
    // when a reply replaces it.
    reply->SetSize({inside, LineHeight(Theme::Caption) * ReplyLines});
    page.Reply = reply->GetComponent<Label>();
    // Topic, key and data start out as a complete ping message, so Send and Request have something
    // to work with before anything is typed.
    return PageOf("MessagesPage", page.Page,
        Card({.Gap = Theme::SmallGap},
            {
                Row({.Gap = Theme::SmallGap},
                    {
                        Keep(page.Topic, InputField("Topic", "CLIENT.PING", "Topic", half)),
                        Keep(page.Key, InputField("Key", "PING", "Key", half)),
                    }),
                Keep(page.Data, InputField("Data", "{}", "Data, a JSON object", inside)),
                Keep(page.Ack, ToggleChoice("Ask for an ack", inside)),
                Row({.Gap = Theme::SmallGap},
                    {
                        Keep(page.Send, QuietButton("Send", {}, half)),
                        Keep(page.Request, PrimaryButton("Request", {}, half)),
                    }),
                std::move(reply),
            }));
}

Widget BuildSettingsPage(SettingsPage& page)
{
    const float inside = CardInside;
    const float half = Share(inside, 2);
    // The order of the two choices counts: the scene numbers them by child index, so Black is 0
    // and Colour is 1.
    Widget pips = Row({.Gap = Theme::SmallGap}, {ToggleChoice("Black", half), ToggleChoice("Colour", half)});
    page.Pips = &*pips;
    return PageOf("SettingsPage", page.Page,
        Card({.Gap = Theme::Gap},
            {
                Section("Pips", std::move(pips)),
                Section("Volume", VolumeSlider(inside, page.Volume)),
                Keep(page.SendWarning, QuietButton("Send test warning", {}, inside)),
            }));
}

} // namespace Kavelo::DeveloperScene
