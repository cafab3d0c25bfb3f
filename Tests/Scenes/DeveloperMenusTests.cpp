/*
 * Drives the developer menus by tapping labelled buttons over scripted replies, then checks the
 * page shown, the messages heard on the bus or the drawn picture. The DeveloperMenus fixture
 * scripts the replies first, builds the scene, injects the services and lets the test loop run, so
 * a test starts with the sign-in page at rest. Replies and animations need loop time, which is why
 * a tap ends in Settle. A table of pages feeds one layout test over the screen sizes; the other
 * tests each follow one behaviour.
 */
#include "Developer/DeveloperFixture.h"
#include "Developer/Services/ServerEnvPersister.h"
#include "Developer/UI/LoginView.h"
#include "Developer/UI/MatchCell.h"
#include "Developer/UI/MenuNav.h"
#include "Developer/UI/NavBar.h"
#include "Developer/UI/PlatformClientProxy.h"
#include "Developer/ViewsFixture.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Messaging/ClientInfo.h"
#include "Messaging/TopicMessageSerializer.h"
#include "Scenes/Developer/DeveloperMenuScenes.h"
#include "Scenes/SceneTesting.h"
#include "Tools/Collections/PersistedStringList.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

/// The developer menus on a real renderer at one screen size, over a scripted host that knows a few
/// players and lists a few matches.
struct DeveloperMenus {
    explicit DeveloperMenus(const ScreenSize& size) : Offscreen(Services.Test.Loop, size)
    {
        // The reply depends on the name asked for: "nobody" gets code 404 and no player, while any
        // other name succeeds with the same SampleLocalUuid, so two logins differ in name only.
        Services.Answer("CLIENT.PLAYER", "LOOKUP", [](const TopicMessage& request) {
            const auto name = (*request.Payload())["username"].get<std::string>();
            return name == "nobody" ? Reply(request, 404)
                                    : Reply(request, 0, LookupData(SampleLocalUuid, name));
        });
        Services.AnswerWithCode("CLIENT.MATCH_LIST", "LIST", 0,
            MatchListData({ListedMatch("mine"),
                              ListedMatch("blitz", false, MultiplayerMatchStatus::Open, MatchType::Blitz)},
                {ListedMatch("done", true, MultiplayerMatchStatus::Ended)}));
        // The builder fills Views, so it has to have run before the injection below dereferences
        // the optional.
        Stage.LoadScene("Developer", [this](Node& root) { Views.emplace(BuildDeveloperMenus(root)); });
        auto& s = Services;
        InjectDeveloperMenus(*Views,
            {s.Loader, s.User, s.GameSettings, s.Preferences, s.Bus(), Serializer, s.MatchRepository,
                s.UserRepository, EnvPersister});
        Settle();
    }

    /// Long enough for every page to ease in and every reply to come.
    void Settle() { Services.Test.RunFor(1s); }
    Button* FindButton(const std::string& label) { return Testing::FindButton(Stage, label); }
    void Tap(const std::string& label)
    {
        // A missing label fails the test here, but ASSERT_NE returns from this helper only: the
        // caller goes on with its next step on whatever page is up.
        Button* button = FindButton(label);
        ASSERT_NE(button, nullptr) << label;
        Testing::Tap(Stage, Services.Test, button->Owner());
        Settle();
    }
    std::string Shown() const { return Views->Nav.Shown() ? Views->Nav.Shown()->Title : ""; }
    void Draw() { Offscreen.Draw(); }

    // Declaration order matters: Serializer is made from Services and Client, Offscreen from the
    // loop in Services, and Stage refers into Offscreen, so each must follow what it uses.
    ViewsFixture Services;
    ClientInfo Client;
    TopicMessageSerializer Serializer {Services.User, Client};
    ServerEnvPersister EnvPersister;
    OffscreenStage Offscreen;
    Kavelo::Stage& Stage = Offscreen.Stage;
    std::optional<DeveloperMenuViews> Views;
};

const TextRules MenuTexts {.Skip = TextRules::Unseen::WithGroups, .Whole = true, .SameWordsMayOverlap = true};

/// The pages that a developer meets, each reached as a developer reaches it.
const struct {
    const char* Name;
    std::function<void(DeveloperMenus&)> Open;
} Screens[] = {
    {"SignIn",
        [](DeveloperMenus& m) {
            // The sign-in page is already up when the fixture is ready, so the names are stored
            // first and the page is then left and entered again, to be shown anew after the list
            // was filled.
            PersistedStringList recent(
                m.Services.Preferences, LoginView::PastLoginsKey, LoginView::PastLoginsMax);
            recent.Add("marta");
            recent.Add("jonas_k");
            m.Tap("Messages");
            m.Tap("Sign in");
        }},
    {"Matches", [](DeveloperMenus& m) { m.Tap(LoginView::TesterLogins[0]); }},
    {"NewMatch",
        [](DeveloperMenus& m) {
            m.Tap(LoginView::TesterLogins[0]);
            m.Tap("Create");
        }},
    {"Messages",
        [](DeveloperMenus& m) {
            m.Tap("Messages");
            m.Tap("Request");
        }},
    {"Settings", [](DeveloperMenus& m) { m.Tap("Settings"); }},
};

TEST(DeveloperMenus, EveryPageHoldsAtEverySize)
{
    for (const auto& screen : Screens)
        for (const ScreenSize& size : Sizes) {
            SCOPED_TRACE(fmt::format("{} at {}", screen.Name, SizeName(size)));
            // A new fixture for each pair of page and size keeps the login or stored names of one
            // run out of the next.
            DeveloperMenus menus(size);
            screen.Open(menus);
            menus.Settle();
            menus.Draw();
            WritePng(
                menus.Offscreen, "kavelo-developer-menus", fmt::format("{}-{}", screen.Name, SizeName(size)));
            ExpectTextsInTheirPanels(menus.Offscreen, MenuTexts);
            ExpectTouchTargets(menus.Offscreen);
            ExpectEverythingOnScreen(menus.Offscreen);
        }
}

TEST(DeveloperMenus, AtRestNothingIsDrawnAgain)
{
    DeveloperMenus menus(Sizes[1]);
    menus.Tap(LoginView::TesterLogins[1]);
    ExpectNothingRedrawn(menus.Stage, menus.Services.Test, 1s);
}

TEST(DeveloperMenus, SigningInShowsTheMatchesAndATapOpensOne)
{
    DeveloperMenus menus(Sizes[1]);
    EXPECT_EQ(menus.Shown(), "Sign In");
    EXPECT_EQ(menus.FindButton("Log out"), nullptr);
    menus.Tap(LoginView::TesterLogins[0]);
    EXPECT_EQ(menus.Shown(), "Your Matches");
    ASSERT_NE(menus.FindButton("Log out"), nullptr);

    std::vector<std::string> loads;
    auto heard =
        menus.Services.Bus().IncomingMessages("CLIENT.GAME_UI", "*").Subscribe([&](const TopicMessagePtr& m) {
            loads.push_back(m->MatchUuid());
        });
    // Two matches from the first scripted list and one from the second make three cells, "mine"
    // first. The count is asserted because cells[0] is read next.
    const auto cells = menus.Stage.Canvas().GetComponentsInChildren<MatchCell>();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->GetMatch()->Uuid(), "mine");
    Testing::Tap(menus.Stage, menus.Services.Test, cells[0]->Owner());
    menus.Settle();
    EXPECT_EQ(loads, std::vector<std::string> {"mine"});

    menus.Tap("Log out");
    EXPECT_EQ(menus.Shown(), "Sign In");
    EXPECT_EQ(menus.FindButton("Log out"), nullptr);
}

TEST(DeveloperMenus, TheMenusGoWhileAMatchLoadsAndComeBackAfter)
{
    DeveloperMenus menus(Sizes[1]);
    Node& screen = menus.Views->MenuScreen;
    menus.Services.Loader.PushEvent(std::make_shared<MatchLoaderBloc::LoadMultiplayer>("m1"));
    menus.Settle();
    EXPECT_FALSE(screen.ActiveSelf());
    menus.Services.Loader.PushEvent(std::make_shared<MatchLoaderBloc::Unload>());
    menus.Settle();
    EXPECT_TRUE(screen.ActiveSelf());
}

TEST(DeveloperMenus, APageEasesInWithinItsTime)
{
    DeveloperMenus menus(Sizes[1]);
    // The page is opened through the bar and not with Tap, since Tap settles for a second and the
    // ease-in would be over before it could be measured.
    menus.Views->Bar.ShowSettingsView();
    Node& page = *menus.Views->MenuScreen.Find("SafeArea/Content/Flow/Pages/SettingsPage");
    auto* group = page.GetComponent<CanvasGroup>();
    menus.Services.Test.RunFor(0.1s);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    // The page was partly faded in at 0.1 s; at 0.1 + 0.3 = 0.4 s it must be fully opaque.
    menus.Services.Test.RunFor(0.3s);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

} // namespace
} // namespace Kavelo
