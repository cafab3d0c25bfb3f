/*
 * Puts the developer menus together in two steps. BuildDeveloperMenus creates the node tree
 * through the page builders, adds the views to the nodes these hand back, and binds every button,
 * field and slider to a view's method. InjectDeveloperMenus then gives the views their services,
 * and has to come second because it works on the references that the first step returns. The
 * structs of parts are locals that end with the build; what lasts are the components on the nodes,
 * so the returned references hold only while the menu's nodes exist.
 */
#include "Scenes/Developer/DeveloperMenuScenes.h"

#include "Developer/UI/LoginView.h"
#include "Developer/UI/MatchList.h"
#include "Developer/UI/MatchesView.h"
#include "Developer/UI/MenuNav.h"
#include "Developer/UI/NavBar.h"
#include "Developer/UI/PlatformClientProxy.h"
#include "Developer/UI/SettingsView.h"
#include "Developer/UI/TMTestView.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/TextField.h"
#include "Engine/Widgets/Toggle.h"
#include "Scenes/Developer/DeveloperMenuParts.h"
#include "Scenes/Developer/PageFade.h"
#include "Scenes/Solo/SoloMenuParts.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Flow.h"
#include "Scenes/Widgets/Handlers.h"
#include "Scenes/Widgets/Screen.h"
#include "UI/Helpers/ToggleGroupController.h"

namespace Kavelo {

using namespace DeveloperScene;
using SoloScene::ButtonOf;

namespace {

/// Each page fades as one and eases in whenever the navigation shows it.
void MakePage(Node& page)
{
    page.AddComponent<CanvasGroup>();
    page.AddComponent<PageFade>(Theme::PanelDuration);
}

// Dereferences without a check, so the node must be one that InputField made, as the four callers'
// nodes are.
TextField& FieldOf(Node* node)
{
    return *node->GetComponent<TextField>();
}

ToggleGroupController& PipChoices(Node& row)
{
    // The items take their child index as their value, so the order in which BuildSettingsPage
    // lists the choices decides which number stands for which.
    std::vector<WeakRef<ToggleGroupItem>> items;
    for (size_t i = 0; i < row.ChildCount(); ++i)
        items.emplace_back(row.Child(i).AddComponent<ToggleGroupItem>(int(i)));
    return row.AddComponent<ToggleGroupController>(std::move(items));
}

} // namespace

DeveloperMenuViews BuildDeveloperMenus(Node& root)
{
    // The menus cover the table while no match is loaded.
    Node& screen = root.CreateChild("DeveloperMenu");
    screen.Stretch();
    Felt(screen);
    Node& content = SafeContent(screen);

    Header header;
    LoginPage login;
    MatchesPage matches;
    NewMatchPage newMatch;
    MessagesPage messages;
    SettingsPage settings;
    // All pages are mounted in the same box and cover one another, so just one should be active at
    // a time.
    Widget pages = Box("Pages", {MenuWidth, PageHeight});
    Mount(*pages, BuildLoginPage(root, login));
    Mount(*pages, BuildMatchesPage(matches));
    Mount(*pages, BuildNewMatchPage(root, newMatch));
    Mount(*pages, BuildMessagesPage(root, messages));
    Mount(*pages, BuildSettingsPage(settings));
    // The pages leave this function's hands here, but the pointers in the structs stay usable,
    // since the nodes now live under the screen.
    Mount(content, Flow(Theme::Gap, {BuildHeader(header), std::move(pages)}));
    for (Node* page : {login.Page, matches.Page, newMatch.Page, messages.Page, settings.Page})
        MakePage(*page);

    auto& rootPanel = screen.AddComponent<PlatformClientProxy>();
    // Ties each view to its title and its page; the title is written into the header's label.
    auto& nav = screen.AddComponent<MenuNav>(
        std::vector<MenuNav::NavItem> {
            {MenuNav::View::Login, "Sign In", login.Page->Ref()},
            {MenuNav::View::Matches, "Your Matches", matches.Page->Ref()},
            {MenuNav::View::CreateMatch, "New Match", newMatch.Page->Ref()},
            {MenuNav::View::TMTest, "Messages", messages.Page->Ref()},
            {MenuNav::View::Settings, "Settings", settings.Page->Ref()},
        },
        *header.Title);
    // The first group belongs to a signed-in player and covers both the name and the tabs; the
    // second shows when nobody is signed in.
    auto& bar = screen.AddComponent<NavBar>(NavBar::Parts {{header.SignedIn, header.SignedInTabs},
        {header.SignedOut}, *header.Username, *header.UserUuid, *header.ServerEnv, nav});

    // Three columns have two gaps between them, so two gaps come off the card's width before it is
    // divided by three.
    const float nameWidth = (CardInside - Theme::SmallGap * float(NameColumns - 1)) / float(NameColumns);
    auto& loginView = login.Page->AddComponent<LoginView>(LoginView::Parts {
        FieldOf(login.Input), *login.Status, *login.Recent, *login.Testers, NameCell(nameWidth)});

    // The three lists sit on their own headings but share one content node, so their cells end up
    // in a single scrolling column. The index runs parallel to matches.Headings, which must hold
    // at least three entries.
    std::array<MatchList*, 3> lists {};
    for (size_t i = 0; i < lists.size(); ++i)
        lists[i] = &matches.Headings[i]->AddComponent<MatchList>(
            MatchList::Parts {*matches.Content, MatchCellTemplate(CardInside), matches.Headings[i]});
    auto& matchesView =
        matches.Page->AddComponent<MatchesView>(MatchesView::Parts {*lists[0], *lists[1], *lists[2]});

    auto& volume = *settings.Volume->GetComponent<Slider>();
    auto& settingsView = settings.Page->AddComponent<SettingsView>(
        SettingsView::Parts {PipChoices(*settings.Pips), nullptr, volume});

    auto& messagesView = messages.Page->AddComponent<TMTestView>(
        TMTestView::Parts {FieldOf(messages.Topic), FieldOf(messages.Key),
            *messages.Ack->GetComponent<Toggle>(), FieldOf(messages.Data), *messages.Reply});

    // The handlers capture the views by reference and not the local structs, which are gone by the
    // time a button is tapped.
    Bind(ButtonOf(*header.Matches), [&bar] { bar.ShowMatchesView(); });
    Bind(ButtonOf(*header.NewMatch), [&bar] { bar.ShowCreateMatchView(); });
    Bind(ButtonOf(*header.Logout), [&bar] { bar.Logout(); });
    Bind(ButtonOf(*header.Login), [&bar] { bar.ShowLoginView(); });
    Bind(ButtonOf(*header.Messages), [&bar] { bar.ShowTMTestView(); });
    Bind(ButtonOf(*header.Settings), [&bar] { bar.ShowSettingsView(); });
    Bind(ButtonOf(*login.Login), [&loginView] { loginView.LoginFromInput(); });
    // Submitting the field does the same as the button. The submitted text is ignored here because
    // the view already holds the field.
    HandlersOf(*login.Input).Add(FieldOf(login.Input).Submitted.Subscribe([&loginView](const std::string&) {
        loginView.LoginFromInput();
    }));
    Bind(ButtonOf(*matches.HidePast), [&matchesView] { matchesView.HideCompletedMatches(); });
    Bind(ButtonOf(*newMatch.OpenMessages), [&bar] { bar.ShowTMTestView(); });
    Bind(ButtonOf(*messages.Send), [&messagesView] { messagesView.SendTM(); });
    Bind(ButtonOf(*messages.Request), [&messagesView] { messagesView.RequestReply(); });
    // The subscription is stored with the slider's own node, as the one above is with the input's.
    HandlersOf(volume.Owner()).Add(volume.ValueChanged.Subscribe([&settingsView](float value) {
        settingsView.OnVolumeSliderChanged(value);
    }));
    Bind(ButtonOf(*settings.SendWarning), [&settingsView] { settingsView.SendRemoteLog(); });

    // Until the navigation knows who is signed in, the sign-in page alone shows.
    for (Node* page : {matches.Page, newMatch.Page, messages.Page, settings.Page})
        page->SetActive(false);
    // Filled by position, so the order has to follow the members of DeveloperMenuViews.
    return {rootPanel, nav, bar, loginView, matchesView, lists, settingsView, messagesView, screen};
}

void InjectDeveloperMenus(const DeveloperMenuViews& views, const DeveloperMenuServices& services)
{
    // The struct is const, but its members are references, so the views themselves can still be
    // changed.
    views.RootPanel.SetDependencies(services.MatchLoaderBloc);
    views.Nav.SetDependencies(services.LocalUser);
    views.Bar.SetDependencies(services.LocalUser, services.GameSettings);
    views.Login.SetDependencies(services.LocalUser, services.UserRepository, services.Preferences);
    // The lists first: the matches page may lay its first list out as soon as it has its collaborators.
    for (MatchList* list : views.MatchLists)
        list->SetDependencies(services.MatchRepository, services.Tmb);
    views.Matches.SetDependencies(services.MatchRepository, services.LocalUser);
    views.Settings.SetDependencies(services.GameSettings, services.ServerEnvPersister);
    views.Messages.SetDependencies(services.Tmb, services.TmSerializer);
}

} // namespace Kavelo
