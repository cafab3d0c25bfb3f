/*
 * Checks the game-over modal and its row of action buttons by playing a short clip on a simulated
 * loop. Show sets the animator going, the clip's first event brings in the actions for the kind of
 * match, and its last event completes the show, so most tests run the loop before they look.
 * Results are read from labels, images, animator parameters, the trail and the recorders of match
 * actions and remote reports. The turn a test loads matters as well, since the modal compares its
 * scores with the match and reports a difference.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/EngineFakes.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/Button.h"
#include "Flow/FlowFixture.h"
#include "UI/Modals/GameOverModal.h"
#include "UI/Modals/GameOverModalActions.h"
#include "UI/OverlayFakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

using Test = AnimatorCondition::Test;

/// The modal's state machine as the scene gives it, cut down to its timeline: the buttons come in at
/// 0.1 s and the show ends at 0.3 s.
std::shared_ptr<AnimatorController> ModalController()
{
    auto shown = std::make_shared<AnimationClip>(AnimationClip {"Shown", 0.3, false, {},
        {{0.1, GameOverModal::ShowActionButtonsEvent}, {0.3, GameOverModal::FinishedShowingEvent}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {
        {GameOverModal::ShowKey, ParameterType::Bool}, {GameOverModal::IsVictoryKey, ParameterType::Bool}};
    controller->States = {{"Hidden", nullptr}, {"Shown", shown}};
    // Both transitions test the same bool, and none leads from Shown back to itself. A second show
    // while the bool is still true therefore does not replay the clip or its events.
    controller->Transitions = {
        {"Hidden", "Shown", {{GameOverModal::ShowKey, Test::If}}, {}},
        {"Shown", "Hidden", {{GameOverModal::ShowKey, Test::IfNot}}, {}},
    };
    return controller;
}

std::shared_ptr<AnimatorController> ActionsController()
{
    auto controller = std::make_shared<AnimatorController>();
    // MatchType starts at -1, the value the tests expect whenever no actions are offered. The
    // single state has no clip, so only the code under test changes these parameters.
    controller->Parameters = {{"Show", ParameterType::Bool}, {"MatchType", ParameterType::Int, -1}};
    controller->States = {{"Idle", nullptr}};
    return controller;
}

/// The game-over modal and its actions over the real state holders of one match.
struct ModalFixture : FlowFixture {
    explicit ModalFixture(MatchRef match, bool loadTurn = true) : FlowFixture(std::move(match))
    {
        // Passing false lets a test load a turn of its own, or leave the turn holder without a
        // match so that no scores are compared.
        if (loadTurn)
            LoadTurn();
        // The modal and its actions are wired before the first frame runs, and the members they
        // use are already built by the time this body starts.
        Modal.SetDependencies(CurrentMatch, Actions, GameTurnBloc, Avatars, &Trail);
        Modal.SetGameOverActions(GameOverActions);
        GameOverActions.SetDependencies(CurrentMatch, Actions);
        Loop.RunFrames(1);
    }

    Node& Part(Node& parent, const char* name) { return parent.CreateChild(name); }
    // Called from the member initialisers below and uses ModalNode, so the members built with it
    // must be declared after ModalNode.
    Label& LabelPart(const char* name) { return Part(ModalNode, name).AddComponent<Label>(); }
    Image& ImagePart(Node& parent, const char* name) { return Part(parent, name).AddComponent<Image>(); }
    Button& ButtonPart(Node& parent, const char* name) { return Part(parent, name).AddComponent<Button>(); }

    /// Shows the modal and plays its clip to the end; the completions heard are counted.
    void ShowToTheEnd()
    {
        Modal.Show([this] { ++Completions; });
        // The last event comes at 0.3 s, so one second plays the clip well past its end.
        Loop.RunFor(1s);
    }

    // These come before Stage because its initialiser refers to them; the nodes below in turn need
    // Stage.
    RecordingRenderer Renderer;
    FixedTextMeasurer Measurer;
    FakeImageSizes Images;
    Kavelo::Stage Stage {Loop.Loop, {Renderer, Measurer, &Images}};
    RecordingMatchActions Actions;
    InstantAvatars Avatars;
    int Completions = 0;

    Node& ModalNode = Stage.Canvas().CreateChild("GameOver");
    Animator& ModalAnimator = ModalNode.AddComponent<Animator>(ModalController());
    // The share button's node is kept by itself so that a test can read whether it is active.
    Node& ShareNode = Part(ModalNode, "Share");
    Button& Share = ShareNode.AddComponent<Button>();
    Node& ActionsNode = Part(ModalNode, "Actions");
    Animator& ActionsAnimator = ActionsNode.AddComponent<Animator>(ActionsController());
    Button& Rematch = ButtonPart(ActionsNode, "Rematch");
    Button& PlayAgain = ButtonPart(ActionsNode, "PlayAgain");
    Button& Decline = ButtonPart(ActionsNode, "Decline");
    GameOverModalActions& GameOverActions = ActionsNode.AddComponent<GameOverModalActions>(
        GameOverModalActions::Parts {ActionsAnimator, Rematch, PlayAgain, Decline});
    Label& Status = LabelPart("Status");
    Label& PlayerName = LabelPart("PlayerName");
    Label& PlayerScore = LabelPart("PlayerScore");
    Label& OpponentName = LabelPart("OpponentName");
    Label& OpponentScore = LabelPart("OpponentScore");
    Image& ShareImage = ImagePart(ShareNode, "ShareIcon");
    Image& PlayerAvatar = ImagePart(ModalNode, "PlayerAvatar");
    Image& OpponentAvatar = ImagePart(ModalNode, "OpponentAvatar");
    // Parts is filled by position, and several neighbours have the same type. Two swapped labels
    // would still compile and only show up as wrong text.
    GameOverModal& Modal =
        ModalNode.AddComponent<GameOverModal>(GameOverModal::Parts {ModalAnimator, Status, Share, ShareImage,
            PlayerAvatar, PlayerName, PlayerScore, OpponentAvatar, OpponentName, OpponentScore});
};

} // namespace

TEST(GameOverModal, TellsHowTheMatchEnded)
{
    using S = MultiplayerMatchStatus;
    using P = PlayerInMatchStatus;
    // Each shape gives the local player's status and score before the opponent's. The margin is
    // written without a sign: 150 to 115 is won by 35, and 90 to 150 is lost by 60. An open match
    // has no result text, yet its scores are still written.
    const struct {
        EndShape Shape;
        const char* Text;
    } cases[] = {
        {{S::Ended, P::Won, P::Lost, 150, 115}, "You won by 35"},
        {{S::Ended, P::Lost, P::Won, 90, 150}, "You lost by 60"},
        {{S::Quit, P::QuitOn, P::Quit, 40, 70}, "Your opponent resigned the game"},
        {{S::Quit, P::Quit, P::QuitOn, 40, 70}, "You resigned the game"},
        {{S::TimeExpired, P::TimeExpiredOn, P::TimeExpired, 10, 20, true},
            "Your opponent let the game expire"},
        {{S::TimeExpired, P::TimeExpired, P::TimeExpiredOn, 10, 20, true}, "You let the game expire"},
        {{S::Open, P::InProgress, P::InProgress, 10, 20}, ""},
    };
    for (const auto& [shape, text] : cases) {
        // The default turn does not agree with these scores. That affects only the remote reports,
        // which this test leaves alone, and not the labels.
        ModalFixture fixture(Ended(shape));
        fixture.ShowToTheEnd();
        EXPECT_EQ(fixture.Status.Text(), text) << text;
        EXPECT_EQ(fixture.PlayerScore.Text(), std::to_string(shape.LocalScore)) << text;
        EXPECT_EQ(fixture.OpponentScore.Text(), std::to_string(shape.OpponentScore)) << text;
    }
}

TEST(GameOverModal, AComputerMatchIsWonOnlyByTheHigherScore)
{
    // A computer match is judged by its scores alone. At 120 to 120 the margin is 0 and the
    // player's score is not higher, so the text says lost and the victory flag stays false.
    const struct {
        int Player;
        int Computer;
        const char* Text;
        bool Victory;
    } cases[] = {
        {155, 120, "You won by 35", true},
        {120, 120, "You lost by 0", false}, // a tie is no win
        {80, 150, "You lost by 70", false},
    };
    for (const auto& [player, computer, text, victory] : cases) {
        ModalFixture fixture(Computer("ai-1", 9, player, computer));
        fixture.ShowToTheEnd();
        EXPECT_EQ(fixture.Status.Text(), text);
        EXPECT_EQ(fixture.ModalAnimator.GetBool(GameOverModal::IsVictoryKey), victory) << text;
        // The trail must name the same outcome as the animator flag.
        EXPECT_TRUE(fixture.Trail.Contains(victory ? "GOM: Show True" : "GOM: Show False")) << text;
    }
}

TEST(GameOverModal, ShowsBothPlayersAndCompletesOnceAtTheEndOfItsClip)
{
    // No default turn is loaded, so the turn below, with the same 150 to 115 as the match, is the
    // only one compared. That is what keeps the remote records empty at the end.
    ModalFixture fixture(Ended({}), false);
    fixture.LoadTurn(TurnOf("m-1", {StateAt(9, "m-1", true, true, 150, 115)}));
    fixture.Modal.Show([&] { ++fixture.Completions; });
    // 0.2 s lies between the two clip events: the buttons came in at 0.1 s, but the end at 0.3 s
    // is still ahead, so nothing may have completed.
    fixture.Loop.RunFor(0.2s);
    EXPECT_EQ(fixture.Completions, 0);
    fixture.Loop.RunFor(1s);
    // The clip has been over for most of a second by now, so a count of one also shows that the
    // completion is not repeated.
    EXPECT_EQ(fixture.Completions, 1);
    EXPECT_TRUE(fixture.Trail.Contains("GOM: AnimFinish"));
    EXPECT_EQ(fixture.PlayerName.Text(), "me");
    EXPECT_EQ(fixture.OpponentName.Text(), "ada");
    EXPECT_EQ(fixture.PlayerAvatar.Asset(), "AvatarLevelOne");
    EXPECT_EQ(fixture.OpponentAvatar.Asset(), "AvatarLevelThree");
    EXPECT_EQ(fixture.ShareImage.Asset(), GameOverModal::ShareSprite);
    EXPECT_TRUE(fixture.Remote.Records.empty());
}

TEST(GameOverModal, HidingClearsThePlayersAndClosesTheClip)
{
    ModalFixture fixture(Ended({}));
    fixture.ShowToTheEnd();
    // No frame runs after this call, so the checks below cover what Hide does at once rather than
    // what the animator does later.
    fixture.Modal.Hide();
    EXPECT_FALSE(fixture.Modal.IsShowing());
    EXPECT_FALSE(fixture.ModalAnimator.GetBool(GameOverModal::ShowKey));
    for (const Label* label : {&fixture.Status, &fixture.PlayerName, &fixture.OpponentName,
             &fixture.PlayerScore, &fixture.OpponentScore})
        EXPECT_EQ(label->Text(), "");
    // The avatars go back to a placeholder instead of to no image.
    EXPECT_EQ(fixture.PlayerAvatar.Asset(), "AvatarPlaceholder");
    EXPECT_EQ(fixture.OpponentAvatar.Asset(), "AvatarPlaceholder");
    EXPECT_TRUE(fixture.Trail.Contains("GOM: Hide"));
}

TEST(GameOverModal, ReportsScoresThatDisagreeWithTheLastGameState)
{
    // This value is shared rather than held by the fixture. It is set to a known word because a
    // mismatch report ends with it.
    Remote::LastIncomingRawTM = "raw";
    MatchRef match = Ended({.LocalScore = 150, .OpponentScore = 115});
    {
        ModalFixture fixture(match, false);
        // Only the player's score differs, 140 here against 150 in the match, so a single report
        // is expected and none for the opponent.
        fixture.LoadTurn(TurnOf("m-1", {StateAt(9, "m-1", true, true, 140, 115)}));
        fixture.ShowToTheEnd();
        ASSERT_EQ(fixture.Remote.Types(), std::vector<std::string> {"Mismatch player score"});
        // The detail gives the match's score first, then the game state's, then the match and its
        // step, and last the raw text set above.
        EXPECT_EQ(fixture.Remote.Records[0].Detail, "150 != 140 Ended match:m-1 step:9 raw");
        EXPECT_EQ(fixture.Status.Text(), "You won by 35"); // the record's scores are shown all the same
    }
    {
        ModalFixture fixture(match, false);
        // The same match with an agreeing turn: 150 and 115 on both sides, so nothing is reported.
        fixture.LoadTurn(TurnOf("m-1", {StateAt(9, "m-1", true, true, 150, 115)}));
        fixture.ShowToTheEnd();
        EXPECT_TRUE(fixture.Remote.Records.empty());
    }
    {
        // Without a turn the game state reads as -1 to -1, and both disagree.
        ModalFixture fixture(match);
        fixture.ShowToTheEnd();
        // 150 and 115 are each compared with -1, and the player's report comes before the
        // opponent's.
        EXPECT_EQ(fixture.Remote.Types(),
            (std::vector<std::string> {"Mismatch player score", "Mismatch opponent score"}));
    }
    {
        // The turn holder that holds no match has nothing to compare.
        ModalFixture fixture(match, false);
        fixture.ShowToTheEnd();
        EXPECT_TRUE(fixture.Remote.Records.empty());
    }
    Remote::LastIncomingRawTM.clear();
}

TEST(GameOverModal, ShowingTwiceOrWithoutAMatchIsReportedAndStillShows)
{
    {
        // Without a turn there is no score comparison, so the list below can hold nothing but the
        // report about the second show.
        ModalFixture fixture(Ended({}), false);
        fixture.ShowToTheEnd();
        fixture.ShowToTheEnd();
        EXPECT_EQ(fixture.Remote.Types(), std::vector<std::string> {"Showing GameOver twice"});
        EXPECT_EQ(fixture.Completions, 1); // the second show's clip is already at its end
    }
    ModalFixture empty(Ended({}), false);
    // The match is cleared after the modal was wired, so Show finds none when it looks.
    empty.MatchBloc.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
    empty.ShowToTheEnd();
    EXPECT_EQ(empty.Remote.Types(), std::vector<std::string> {"Showing GameOver with no game"});
    EXPECT_EQ(empty.Status.Text(), "");
    // The completion still comes without a match, so a caller that waits for it is not left
    // hanging.
    EXPECT_EQ(empty.Completions, 1);
}

TEST(GameOverModal, TheClipBringsInTheActionsOfTheMatchKind)
{
    // Type is the MatchType the actions' animator should hold: 1 for casual and computer matches
    // alike, 2 for blitz, and -1 when nothing is offered.
    const struct {
        MatchRef Match;
        bool Shown;
        int Type;
    } cases[] = {
        {Ended({}), true, 1}, {Computer("ai-1", 9, 150, 20), true, 1}, {Ended({.Blitz = true}), true, 2},
        {Ended({.Muted = true}), false, -1}, // a muted opponent is offered nothing
    };
    for (const auto& [match, shown, type] : cases) {
        ModalFixture fixture(match);
        // The clip has to be played, since it is its event at 0.1 s that brings in the actions.
        fixture.ShowToTheEnd();
        EXPECT_EQ(fixture.ActionsAnimator.GetBool("Show"), shown) << match->ToString();
        EXPECT_EQ(fixture.ActionsAnimator.GetInteger("MatchType"), type) << match->ToString();
    }
}

TEST(GameOverModal, TwoSharesWithinASecondAskOnce)
{
    ModalFixture fixture(Ended({}));
    fixture.ShowToTheEnd();
    fixture.Share.Clicked.Raise();
    fixture.Loop.RunFor(0.5s);
    fixture.Share.Clicked.Raise();
    EXPECT_EQ(fixture.Actions.Count(MatchAction::ShowShare), 1);
    EXPECT_EQ(fixture.Actions.ShareRects.size(), 1u);
    // This tap falls 1.1 s after the first but only 0.6 s after the refused one. It is accepted,
    // so a refused tap does not start the second again.
    fixture.Loop.RunFor(0.6s);
    fixture.Share.Clicked.Raise();
    EXPECT_EQ(fixture.Actions.Count(MatchAction::ShowShare), 2);
}

TEST(GameOverModal, AnEditionThatCannotShareShowsNoShareButton)
{
    ModalFixture fixture(Computer("ai-1", 9, 150, 20));
    // Set before the show, so the test also proves that showing the modal does not bring the
    // button back.
    fixture.Modal.SetShareShown(false);
    fixture.ShowToTheEnd();
    EXPECT_FALSE(fixture.ShareNode.ActiveSelf());
}

TEST(GameOverModalActions, EachTapBecomesTheActionOfItsMatch)
{
    // Sent is the full list of actions expected from one tap. It is empty for declining a computer
    // match, where no opponent is there to be told.
    const struct {
        MatchRef Match;
        Button& (*Tap)(ModalFixture&);
        std::vector<MatchAction> Sent;
    } cases[] = {
        {Computer("ai-1", 9, 150, 20), [](ModalFixture& f) -> Button& { return f.Rematch; },
            {MatchAction::RematchAI}},
        {Ended({}), [](ModalFixture& f) -> Button& { return f.Rematch; }, {MatchAction::RematchCasual}},
        {Ended({}), [](ModalFixture& f) -> Button& { return f.Decline; },
            {MatchAction::DeclineRematchCasual}},
        {Computer("ai-1", 9, 150, 20), [](ModalFixture& f) -> Button& { return f.Decline; }, {}},
        {Ended({.Blitz = true}), [](ModalFixture& f) -> Button& { return f.PlayAgain; },
            {MatchAction::PlayAgainBlitz}},
    };
    for (const auto& [match, tap, sent] : cases) {
        ModalFixture fixture(match);
        fixture.ShowToTheEnd();
        // Raising the event directly works even for a button that is not on show, such as Decline
        // in a computer match.
        tap(fixture).Clicked.Raise();
        EXPECT_EQ(fixture.Actions.Actions, sent) << match->ToString();
        // Every accepted tap takes the buttons away.
        EXPECT_FALSE(fixture.ActionsAnimator.GetBool("Show"));
        // This holds for the row that sends nothing too: declining a computer match still closes
        // the row of buttons.
        EXPECT_EQ(fixture.ActionsAnimator.GetInteger("MatchType"), -1);
    }
}

TEST(GameOverModalActions, ASecondTapWithinASecondIsRefused)
{
    ModalFixture fixture(Computer("ai-1", 9, 150, 20));
    fixture.ShowToTheEnd();
    fixture.Rematch.Clicked.Raise();
    // The first tap took the buttons away, so they are brought back here. The refusal at 0.9 s is
    // then due to the time passed and not to missing buttons.
    fixture.GameOverActions.ShowCasualActions();
    fixture.Loop.RunFor(0.9s);
    fixture.Rematch.Clicked.Raise();
    EXPECT_EQ(fixture.Actions.Count(MatchAction::RematchAI), 1);
    // 0.9 s and 0.2 s make 1.1 s since the accepted tap, just past the limit, so the next one
    // counts.
    fixture.Loop.RunFor(0.2s);
    fixture.Rematch.Clicked.Raise();
    EXPECT_EQ(fixture.Actions.Count(MatchAction::RematchAI), 2);
}

TEST(GameOverModalActions, DeclineIsOfferedOnlyWhereSomeoneWaitsForTheAnswer)
{
    {
        // Both kinds of match get the same MatchType of 1, so the animator cannot tell them apart;
        // the button's own node has to be switched off for the computer.
        ModalFixture computer(Computer("ai-1", 9, 150, 20));
        computer.ShowToTheEnd();
        EXPECT_FALSE(computer.Decline.Owner().ActiveSelf());
    }
    ModalFixture casual(Ended({}));
    casual.ShowToTheEnd();
    EXPECT_TRUE(casual.Decline.Owner().ActiveSelf());
}
