/*
 * Builds the developer menu views on bare nodes, drives them by method calls and reads back
 * labels, active flags and shared state. NavFixture sets a MenuNav and a NavBar over one
 * LocalUser, so a sign-in or a logout has to move both. LoginFixture sets a LoginView over a
 * scripted player lookup. The views get their collaborators through SetDependencies before a test
 * acts on them. A sign-in through LoginView needs the test clock to run past the scripted reply,
 * 0.1 s by default, while setting the user directly shows at once.
 */
#include "Developer/UI/LoginView.h"
#include "Developer/UI/MenuNav.h"
#include "Developer/UI/NavBar.h"
#include "Developer/UI/PlatformClientProxy.h"
#include "Developer/ViewsFixture.h"
#include "Tools/Constants/ServerUrls.h"

#include <functional>
#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

TEST(PlatformClientProxy, ShowsTheMenusOnlyWhileNoMatchIsLoaded)
{
    ViewsFixture f;
    Node& panel = f.Root.CreateChild("Panel");
    panel.AddComponent<PlatformClientProxy>().SetDependencies(f.Loader);
    EXPECT_TRUE(panel.ActiveSelf());

    // One frame lets the loader take the event without finishing it; the assertion on Loading
    // makes sure the panel is checked in the middle of a load.
    f.Loader.PushEvent(std::make_shared<MatchLoaderBloc::LoadMultiplayer>("m1"));
    f.Test.RunFrames(1);
    ASSERT_NE(dynamic_cast<const MatchLoaderBloc::Loading*>(f.Loader.CurrentState().get()), nullptr);
    EXPECT_FALSE(panel.ActiveSelf());

    f.Loader.PushEvent(std::make_shared<MatchLoaderBloc::Unload>());
    f.Test.RunFor(1s);
    // The state is asserted before the panel, so a loader that is still busy is reported as such
    // and not blamed on the proxy.
    ASSERT_NE(dynamic_cast<const MatchLoaderBloc::NotLoaded*>(f.Loader.CurrentState().get()), nullptr);
    EXPECT_TRUE(panel.ActiveSelf());
}

/// The navigation with a page for each view and the bar over it.
struct NavFixture : ViewsFixture {
    // Each page node is named after its title, which lets a test find a page with Root.Find on the
    // text it expects in the title line.
    NavFixture()
    {
        std::vector<MenuNav::NavItem> items;
        for (auto [view, title] :
            std::vector<std::pair<MenuNav::View, const char*>> {{MenuNav::View::Login, "Log In"},
                {MenuNav::View::Matches, "Matches"}, {MenuNav::View::CreateMatch, "New Match"},
                {MenuNav::View::TMTest, "Messages"}, {MenuNav::View::Settings, "Settings"}})
            items.push_back({view, title, Root.CreateChild(title).Ref()});
        // The navigation has to exist before the bar, which takes a reference to it among its
        // parts.
        Nav = &Root.AddComponent<MenuNav>(items, TextNode("Title"));
        Bar = &Root.AddComponent<NavBar>(NavBar::Parts {{&SignedIn}, {&SignedOut}, Name, Uuid, Env, *Nav});
    }

    // Runs inside the initialisers of Name, Uuid and Env, which works because Root belongs to the
    // base and is built before them.
    Kavelo::Label& TextNode(const char* name) { return Root.CreateChild(name).AddComponent<Kavelo::Label>(); }
    // An empty string stands for no page shown, so a comparison with a title fails instead of
    // following a null pointer.
    std::string Shown() const { return Nav->Shown() ? Nav->Shown()->Title : ""; }
    std::string Title() const { return Text(Root, "Title"); }

    void Inject()
    {
        Nav->SetDependencies(User);
        Bar->SetDependencies(User, GameSettings);
    }

    // The nodes and labels are initialised in this order before the constructor body runs, and the
    // body hands them to NavBar.
    Node& SignedIn = Root.CreateChild("SignedIn");
    Node& SignedOut = Root.CreateChild("SignedOut");
    Kavelo::Label& Name = TextNode("Name");
    Kavelo::Label& Uuid = TextNode("Uuid");
    Kavelo::Label& Env = TextNode("Env");
    MenuNav* Nav = nullptr;
    NavBar* Bar = nullptr;
};

TEST(MenuNav, ShowsTheSignInUntilSomebodySignsInThenTheirMatches)
{
    NavFixture f;
    f.Inject();
    // Switching the root off and on opens the views again, this time with their dependencies in
    // place.
    f.Root.SetActive(false);
    f.Root.SetActive(true);
    EXPECT_EQ(f.Shown(), "Log In");
    EXPECT_EQ(f.Title(), "Log In");
    EXPECT_FALSE(f.SignedIn.ActiveSelf());
    EXPECT_TRUE(f.SignedOut.ActiveSelf());
    EXPECT_EQ(f.Name.Text(), "");

    // No frames run between the sign-in and the checks, so both views must follow the user's value
    // immediately.
    f.SignIn("u-ada", "ada");
    EXPECT_EQ(f.Shown(), "Matches");
    EXPECT_TRUE(f.SignedIn.ActiveSelf());
    EXPECT_FALSE(f.SignedOut.ActiveSelf());
    EXPECT_EQ(f.Name.Text(), "ada");
    EXPECT_EQ(f.Uuid.Text(), "u-ada");

    // Logout clears the shared user, and the navigation follows that change without being called
    // here.
    f.Bar->Logout();
    EXPECT_FALSE(f.User.HasValue());
    EXPECT_EQ(f.Shown(), "Log In");
    EXPECT_EQ(f.Uuid.Text(), "");
}

TEST(MenuNav, ChangesWhileHiddenShowWhenTheMenusComeBack)
{
    NavFixture f;
    f.Inject();
    f.Root.SetActive(false);
    // Signs in with the fixture's default name, "Local". The label must stay empty while the root
    // is off and catch up when it is switched on.
    f.SignIn();
    EXPECT_EQ(f.Name.Text(), "");
    f.Root.SetActive(true);
    EXPECT_EQ(f.Shown(), "Matches");
    EXPECT_EQ(f.Name.Text(), "Local");
}

TEST(NavBar, EachButtonShowsItsPageAlone)
{
    // Each case names another page than the case before it, so a button that did nothing would
    // fail. Nobody is signed in, so the bar reaches even the matches page without a user.
    const struct {
        std::function<void(NavBar&)> Tap;
        const char* Page;
    } cases[] = {
        {[](NavBar& b) { b.ShowCreateMatchView(); }, "New Match"},
        {[](NavBar& b) { b.ShowTMTestView(); }, "Messages"},
        {[](NavBar& b) { b.ShowSettingsView(); }, "Settings"},
        {[](NavBar& b) { b.ShowLoginView(); }, "Log In"},
        {[](NavBar& b) { b.ShowMatchesView(); }, "Matches"},
    };
    NavFixture f;
    f.Inject();
    for (const auto& [tap, page] : cases) {
        tap(*f.Bar);
        EXPECT_EQ(f.Shown(), page);
        EXPECT_EQ(f.Title(), page);
        // Counting the active page nodes proves that the page left behind was switched off; the
        // title checks alone would not show that.
        int shown = 0;
        for (const char* title : {"Log In", "Matches", "New Match", "Messages", "Settings"})
            shown += f.Root.Find(title)->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << page;
    }
}

TEST(NavBar, NamesTheServersAndFollowsEverySettingsUpdate)
{
    const struct {
        ServerEnv Env;
        const char* Text;
    } cases[] = {{ServerEnv::Dev, "DEV"}, {ServerEnv::Prod, "PROD"}, {ServerEnv::Default, "DEFAULT"}};
    NavFixture f;
    f.Inject();
    for (const auto& [env, text] : cases) {
        // Setting the static alone tells nobody. The empty settings change that follows raises the
        // update on which the bar reads the environment again.
        ServerUrls::Env = env;
        f.GameSettings.UpdateState({});
        EXPECT_EQ(f.Env.Text(), text);
    }
    // The environment is shared by the whole process, so it is put back for later tests, whatever
    // case the table ends with.
    ServerUrls::Env = ServerEnv::Default;
}

/// The sign-in page with its two lists of names.
struct LoginFixture : ViewsFixture {
    explicit LoginFixture(float delay = 0.1f) : ViewsFixture(delay)
    {
        // The name decides the reply: "nobody" gets 404, "busy" gets 429, and another name
        // succeeds with a uuid made from it, such as "u-ada" for "ada".
        Answer("CLIENT.PLAYER", "LOOKUP", [](const TopicMessage& request) {
            const auto name = (*request.Payload())["username"].get<std::string>();
            if (name == "nobody")
                return Reply(request, 404);
            if (name == "busy")
                return Reply(request, 429);
            return Reply(request, 0, LookupData("u-" + name, name));
        });
        Login = &Root.AddComponent<LoginView>(LoginView::Parts {
            Input, Status, Root.CreateChild("Recent"), Root.CreateChild("Testers"), NameCell()});
        Login->SetDependencies(User, UserRepository, Preferences);
    }

    void SignInAs(const std::string& name)
    {
        // The 0.2 s outlast the default reply delay of 0.1 s. With a longer delay the sign-in is
        // still running when this returns.
        Login->Login(name);
        Test.RunFor(0.2s);
    }
    void Reopen()
    {
        Root.SetActive(false);
        Root.SetActive(true);
    }
    std::string Signed() const
    {
        // Gives "nobody" when no user is set. The word cannot be mistaken for a signed-in user,
        // because the scripted lookup refuses that name.
        return User.Value().Select(
            [] { return std::string("nobody"); }, [](const auto& u) { return u->Username(); });
    }

    Label& Status = Root.CreateChild("Status").AddComponent<Label>();
    TextField& Input =
        Root.CreateChild("Input").AddComponent<TextField>(Root.CreateChild("Typed").AddComponent<Label>());
    LoginView* Login = nullptr;
};

TEST(LoginView, KeepsTheFiveLatestNewNamesButNoTesters)
{
    LoginFixture f;
    // A tester signs in like anyone else but must leave the list of past logins empty.
    f.SignInAs(LoginView::TesterLogins[2]);
    EXPECT_EQ(f.Signed(), LoginView::TesterLogins[2]);
    EXPECT_TRUE(f.Login->PastLogins().empty());

    // Six names go into a list of five: the newest comes first, and n1, the oldest, drops out.
    for (const char* name : {"n1", "n2", "n3", "n4", "n5", "n6"})
        f.SignInAs(name);
    EXPECT_EQ(f.Signed(), "n6");
    EXPECT_EQ(f.Login->PastLogins(), (std::vector<std::string> {"n6", "n5", "n4", "n3", "n2"}));
    // The lists on screen change the next time the page opens.
    EXPECT_TRUE(ViewsFixture::Names(*f.Root.Find("Recent")).empty());
    f.Reopen();
    EXPECT_EQ(ViewsFixture::Names(*f.Root.Find("Recent")),
        (std::vector<std::string> {"n6", "n5", "n4", "n3", "n2"}));
    EXPECT_EQ(ViewsFixture::Names(*f.Root.Find("Testers")).size(), 6u);
}

TEST(LoginView, ARefusedNameSaysWhyAndChangesNothing)
{
    const struct {
        const char* Name;
        const char* Status;
    } cases[] = {{"nobody", "Username not found"}, {"busy", "TooManyRequests"}};
    for (const auto& [name, status] : cases) {
        LoginFixture f;
        // A successful sign-in comes first, so that the refusal has a user and a past login it
        // could wrongly disturb.
        f.SignInAs("ada");
        f.SignInAs(name);
        EXPECT_EQ(f.Status.Text(), status);
        EXPECT_EQ(f.Signed(), "ada");
        EXPECT_EQ(f.Login->PastLogins(), std::vector<std::string> {"ada"});
        EXPECT_FALSE(f.Login->IsLoggingIn());
    }
}

TEST(LoginView, ASecondSignInWhileOneRunsIsIgnored)
{
    LoginFixture f;
    f.Input.SetText("ada");
    f.Login->LoginFromInput();
    EXPECT_EQ(f.Status.Text(), "Logging in...");
    // Tries both ways in while the first lookup is waiting. The single lookup counted below shows
    // that neither attempt reached the host.
    f.Login->LoginFromInput();
    f.Login->Login("ben");
    f.Test.RunFor(0.2s);
    EXPECT_EQ(f.Tmb->Bridge.GetCount("CLIENT.PLAYER", "LOOKUP"), 1);
    EXPECT_EQ(f.Signed(), "ada");
    EXPECT_EQ(f.Status.Text(), "");

    // Once the first sign-in has ended, the same call is accepted, so the guard does not outlast
    // the request.
    f.Login->Login("ben");
    f.Test.RunFor(0.2s);
    EXPECT_EQ(f.Signed(), "ben");
}

TEST(LoginView, TappingANameSignsItIn)
{
    LoginFixture f;
    // The testers' buttons are there as soon as the dependencies are set; unlike new recent names,
    // they need no reopening of the page.
    Node& testers = *f.Root.Find("Testers");
    ASSERT_EQ(ViewsFixture::Names(testers).front(), LoginView::TesterLogins[0]);
    EXPECT_EQ(ViewsFixture::Text(testers.Child(0), "Text"), LoginView::TesterLogins[0]);
    testers.Child(0).GetComponent<LabeledButton>()->Tap();
    f.Test.RunFor(0.2s);
    EXPECT_EQ(f.Signed(), LoginView::TesterLogins[0]);
}

TEST(LoginView, AnUnexpectedFailureShowsItsMessageAndIsPassedOn)
{
    LoginFixture f(10); // no reply within the network time-out
    f.SignInAs("ada");
    // Together with the 0.2 s in SignInAs this makes 9.2 s, short of the 10 s reply, so a time-out
    // must have ended the sign-in.
    f.Test.RunFor(9s);
    EXPECT_EQ(f.Signed(), "nobody");
    EXPECT_FALSE(f.Login->IsLoggingIn());
    const auto status = f.Status.Text();
    // A match at position 0 means that the status starts with this sentence. What follows it may
    // vary but is held to 40 characters.
    EXPECT_EQ(status.rfind("The operation has timed out. ", 0), 0u) << status;
    EXPECT_LE(status.size(), std::string("The operation has timed out. ").size() + 40);
    EXPECT_EQ(f.Test.Console.Errors.size(), 1u);
}

} // namespace
} // namespace Kavelo
