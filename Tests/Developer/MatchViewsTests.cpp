/*
 * Tests the developer menus' matches page and a single match cell against scripted replies. The
 * page's fixture answers list requests from two fields that a test may change between openings,
 * then reads the lists back as the names of their children. The cell's fixture listens on the bus
 * for the load messages that a tap sends. In both, the keys of the messages sent show which
 * requests were made and in what order.
 */
#include "Developer/UI/MatchesView.h"
#include "Developer/ViewsFixture.h"
#include "Match/BlocFixtures.h"
#include "Models/MatchExtensions.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

/// The matches page with its three lists, each under a heading that its cells follow.
struct MatchesFixture : ViewsFixture {
    MatchesFixture()
    {
        SignIn();
        // Code and Listed are read when a request is answered, not when the responder is set, so a
        // test can change them at any time before the next fetch.
        Answer("CLIENT.MATCH_LIST", "LIST",
            [this](const TopicMessage& request) { return Reply(request, Code, Listed); });
        // The braces evaluate from left to right, so the three lists are created under the page in
        // this order.
        View = &Page.AddComponent<MatchesView>(
            MatchesView::Parts {List("YourTurn"), List("TheirTurn"), List("Past")});
    }

    MatchList& List(const char* name)
    {
        // The footer is there to show that cells go in right after the heading and not at the end
        // of the content.
        Node& content = Page.CreateChild(name);
        Node& heading = content.CreateChild("Heading");
        content.CreateChild("Footer");
        auto& list = content.AddComponent<MatchList>(MatchList::Parts {content, Cell(), &heading});
        list.SetDependencies(MatchRepository, Bus());
        return list;
    }

    /// The children of a list's content by name: the cells' opponent texts stand in for the cells.
    std::vector<std::string> Content(const char* name) const
    {
        std::vector<std::string> children;
        const Node& content = *Page.Find(name);
        for (size_t i = 0; i < content.ChildCount(); ++i) {
            const Node& child = content.Child(i);
            // A destroyed node can still be among the children, so it is passed over.
            if (child.IsDestroyed())
                continue;
            // Cells appear as their match's uuid and other nodes by name, so one comparison covers
            // content and order, as in "Heading", "mine1", "mine2", "Footer".
            children.push_back(
                child.Name() == "Cell" ? child.GetComponent<MatchCell>()->GetMatch()->Uuid() : child.Name());
        }
        return children;
    }

    void Open()
    {
        // Switching off first makes this a real opening even when the page is already active. It
        // also means that the page passes through its closed state, which empties the lists.
        Page.SetActive(false);
        Page.SetActive(true);
        Test.RunFor(0.2s);
    }

    Node& Page = Root.CreateChild("Matches");
    MatchesView* View = nullptr;
    int Code = 0;
    // The opponent's match sits between the player's two, so the page has to sort them by turn
    // while keeping mine1 ahead of mine2.
    Data Listed = MatchListData({ListedMatch("mine1"), ListedMatch("theirs", false), ListedMatch("mine2")},
        {ListedMatch("done", true, MultiplayerMatchStatus::Ended)});
};

TEST(MatchesView, OpeningFetchesTheMatchesAndSortsThemByTurn)
{
    MatchesFixture f;
    // The page is already active here, so handing over the dependencies is enough to start the
    // fetch.
    f.View->SetDependencies(f.MatchRepository, f.User);
    f.Test.RunFor(0.2s);
    EXPECT_EQ(f.Content("YourTurn"), (std::vector<std::string> {"Heading", "mine1", "mine2", "Footer"}));
    EXPECT_EQ(f.Content("TheirTurn"), (std::vector<std::string> {"Heading", "theirs", "Footer"}));
    EXPECT_EQ(f.Content("Past"), (std::vector<std::string> {"Heading", "done", "Footer"}));
    // Three lists are filled from one request.
    EXPECT_EQ(f.Tmb->Bridge.GetCount("CLIENT.MATCH_LIST", "LIST"), 1);

    // Closing the page empties the lists; opening it fetches afresh.
    f.Page.SetActive(false);
    // No frame runs between closing and this check, so the lists must be empty at once.
    EXPECT_EQ(f.Content("YourTurn"), (std::vector<std::string> {"Heading", "Footer"}));
    f.Listed = MatchListData({}, {ListedMatch("old", true, MultiplayerMatchStatus::Quit)});
    f.Open();
    EXPECT_EQ(f.Content("YourTurn"), (std::vector<std::string> {"Heading", "Footer"}));
    EXPECT_EQ(f.Content("Past"), (std::vector<std::string> {"Heading", "old", "Footer"}));
}

TEST(MatchesView, AFailedFetchKeepsTheLastListAndSaysSo)
{
    MatchesFixture f;
    f.View->SetDependencies(f.MatchRepository, f.User);
    f.Test.RunFor(0.2s);
    // From now on the host answers with a failure, though Listed still holds the same matches.
    f.Code = 500;
    // Closing empties the lists, so the cells checked next must have been put back from the last
    // good fetch.
    f.Open();
    EXPECT_EQ(f.Content("YourTurn"), (std::vector<std::string> {"Heading", "mine1", "mine2", "Footer"}));
    ASSERT_FALSE(f.Test.Console.Lines.empty());
    EXPECT_NE(f.Test.Console.Lines.back().find("ServerErrorMessagingException"), std::string::npos);
}

TEST(MatchesView, HidingCompletedMatchesSendsEveryPastMatchOnceThenShowsTheNewList)
{
    MatchesFixture f;
    // Must do nothing: there is neither a repository nor a list yet. The first key checked below
    // is LIST, which shows that no request came from this call.
    f.View->HideCompletedMatches(); // nothing fetched yet
    f.View->SetDependencies(f.MatchRepository, f.User);
    f.Test.RunFor(0.2s);
    // Changed before hiding, so the fetch that follows gets the new list, while the request to
    // hide still names "done" from the earlier one.
    f.Listed = MatchListData({ListedMatch("mine1")}, {});
    f.View->HideCompletedMatches();
    // Twice the usual wait, because the second fetch starts only after the hiding is answered.
    f.Test.RunFor(0.4s);
    EXPECT_EQ(f.SentKeys(), (std::vector<std::string> {"LIST", "HIDE_MATCHES", "LIST"}));
    EXPECT_EQ(f.SentData(1), R"({"match_uuids":["done"]})");
    EXPECT_EQ(f.Content("Past"), (std::vector<std::string> {"Heading", "Footer"}));

    f.Listed = MatchListData({ListedMatch("mine1")}, {});
    f.Open();
    // With no past match left to hide, the last message is expected to be a LIST and not a
    // HIDE_MATCHES.
    f.View->HideCompletedMatches();
    f.Test.RunFor(0.2s);
    EXPECT_EQ(f.SentKeys().back(), "LIST");
}

/// One cell on its own, and the load requests that reach the game.
struct CellFixture : ViewsFixture {
    CellFixture()
    {
        // A load message is kept as its key and match uuid with a space between, such as
        // "LOAD_MULTIPLAYER_GAME m1".
        Loads = Bus().IncomingMessages("CLIENT.GAME_UI", "*").Subscribe([this](const TopicMessagePtr& m) {
            Loaded.push_back(m->Key() + " " + m->MatchUuid());
        });
        // The code is passed by value, so changing AcceptCode later has no effect on the reply; a
        // test that wants another code calls AnswerWithCode again.
        AnswerWithCode("CLIENT.MATCH", "ACCEPT", AcceptCode);
        CellView = Cell().Instantiate(Root).GetComponent<MatchCell>();
        CellView->SetDependencies(Bus(), MatchRepository);
    }

    void Tap()
    {
        // Raises the click directly on the button, with no pointer involved, then leaves time for
        // an acceptance to be answered and the load to follow.
        CellView->Owner().GetComponent<Button>()->Clicked.Raise();
        Test.RunFor(0.2s);
    }

    int AcceptCode = 0;
    MatchCell* CellView = nullptr;
    // Declared before Loads, so the subscription that fills it is destroyed first.
    std::vector<std::string> Loaded;
    Subscription Loads;
};

TEST(MatchCell, ShowsTheOpponentTheKindTheStatusAndTheScore)
{
    CellFixture f;
    auto tm = ListedMatch("m1", true, MultiplayerMatchStatus::Open, MatchType::Blitz);
    // Replaces the sample's players to get known names and scores. The local player's 35 comes
    // first in the score text and the rival's 20 second.
    tm.Players = PlayersDict {
        {SampleLocalUuid,
            std::make_shared<const Player>(std::make_shared<const User>(SampleLocalUuid, "Local"),
                PlayerInMatchStatus::InProgress, "", 35, 1)},
        {"rival",
            std::make_shared<const Player>(
                std::make_shared<const User>("rival", "Rival"), PlayerInMatchStatus::InProgress, "", 20, 1)},
    };
    const auto match = MatchConversion::GetMatch(tm, SampleLocalUuid);
    f.CellView->SetMatch(match);
    const Node& cell = f.CellView->Owner();
    EXPECT_EQ(ViewsFixture::Text(cell, "Opponent"), "Rival");
    EXPECT_EQ(ViewsFixture::Text(cell, "Type"), MatchExtensions::GetMatchDescription(*match));
    EXPECT_EQ(ViewsFixture::Text(cell, "Status"), "Open");
    EXPECT_EQ(ViewsFixture::Text(cell, "Score"), "35 - 20");
    EXPECT_TRUE(cell.Find("Blitz")->ActiveSelf());

    // The same cell is used again, so what the last match left behind must be reset: first the
    // blitz mark, then, for a computer match, the status text.
    f.CellView->SetMatch(ModelMatch("m2"));
    EXPECT_FALSE(cell.Find("Blitz")->ActiveSelf());
    f.CellView->SetMatch(Computer("ai"));
    EXPECT_EQ(ViewsFixture::Text(cell, "Status"), "");
}

TEST(MatchCell, AChallengeIsAcceptedBeforeItLoadsOnlyOnThePlayersOwnTurn)
{
    // Sent lists the requests expected to reach the host, and Loaded the one message expected on
    // the bus. Only the Matching status together with the player's own turn calls for ACCEPT; a
    // 404 reply to it does not stop the load.
    const struct {
        const char* Case;
        MatchRef Match;
        int AcceptCode;
        std::vector<std::string> Sent;
        std::string Loaded;
    } cases[] = {
        {"a challenge on the player's turn", ModelMatch("m1", true, MultiplayerMatchStatus::Matching), 0,
            {"ACCEPT"}, "LOAD_MULTIPLAYER_GAME m1"},
        {"a refused acceptance still loads", ModelMatch("m1", true, MultiplayerMatchStatus::Matching), 404,
            {"ACCEPT"}, "LOAD_MULTIPLAYER_GAME m1"},
        {"a challenge on the opponent's turn", ModelMatch("m1", false, MultiplayerMatchStatus::Matching), 0,
            {}, "LOAD_MULTIPLAYER_GAME m1"},
        {"an open match", ModelMatch("m1", true, MultiplayerMatchStatus::Open), 0, {},
            "LOAD_MULTIPLAYER_GAME m1"},
        {"a blitz match", ModelMatch("b1", true, MultiplayerMatchStatus::Open, MatchType::Blitz), 0, {},
            "LOAD_MULTIPLAYER_GAME b1"},
        {"a match against the computer", Computer("ai"), 0, {}, " ai"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // A new fixture for each case, so the recorded messages start out empty.
        CellFixture f;
        // Takes the place of the reply that the fixture's constructor set up.
        f.AnswerWithCode("CLIENT.MATCH", "ACCEPT", c.AcceptCode);
        f.CellView->SetMatch(c.Match);
        f.Tap();
        EXPECT_EQ(f.SentKeys(), c.Sent);
        EXPECT_EQ(f.Loaded, std::vector<std::string> {c.Loaded});
    }
}

TEST(MatchCell, TheLoadWaitsForTheAcceptance)
{
    CellFixture f;
    f.CellView->SetMatch(ModelMatch("m1", true, MultiplayerMatchStatus::Matching));
    // Called directly because Tap would let enough time pass for the reply to arrive.
    f.CellView->OpenMatch();
    // One frame is too short for the acceptance to be answered, so a load seen here would have
    // gone out ahead of it.
    f.Test.RunFrames(1);
    EXPECT_TRUE(f.Loaded.empty());
    f.Test.RunFor(0.2s);
    EXPECT_EQ(f.Loaded.size(), 1u);
}

} // namespace
} // namespace Kavelo
