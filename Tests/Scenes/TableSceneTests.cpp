/*
 * Builds the game table on a test stage and checks its parts, clips, touch handling and look at
 * several screen sizes. BuiltTable loads the scene and fills the directory of references;
 * TableOnStage adds a screen size and a first frame for the behaviour tests, while Drawn adds a
 * match, services and a game position for the tests that write pictures. A position is a GameData,
 * which LayoutGameAnimation turns into bones on the table. The table's measurements land in
 * GameLayout, outside any one table, so a new table needs its first frame before they are read.
 * Clips advance as a test runs the loop.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/EngineFakes.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Input/InputDispatcher.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Game/BoneSet.h"
#include "Match/BlocFixtures.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/MatchBloc.h"
#include "Messaging/LocalUser.h"
#include "Scenes/SceneTesting.h"
#include "Scenes/Table/TableScene.h"
#include "Scenes/Theme/Theme.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Avatars/IAvatarService.h"
#include "Support/Fakes.h"
#include "UI/Animations/LayoutGameAnimation.h"
#include "UI/Game/BoardView.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/BoneyardView.h"
#include "UI/Game/Draggable.h"
#include "UI/Game/FirstMoveIndicator.h"
#include "UI/Game/GameLayout.h"
#include "UI/Game/PlayerHandDragHandler.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Game/Zoomable.h"
#include "UI/Hud/ChatButton.h"
#include "UI/Hud/GameStatsView.h"
#include "UI/Hud/MatchDescriptionView.h"
#include "UI/Hud/MatchHud.h"
#include "UI/Hud/NumberedBadge.h"
#include "UI/Hud/PlayerUI.h"
#include "UI/Hud/PlayerUIManager.h"
#include "UI/TableFixture.h"
#include "UI/Views/GameViewRefs.h"
#include "UI/Views/GameViewSetup.h"
#include "UI/ViewsTesting.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <set>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

/// The table built on a stage as the game scene builds it, with its directory filled.
struct BuiltTable {
    explicit BuiltTable(Stage& stage)
    {
        // LoadScene has to run the builder before it returns, because Views is empty until then
        // and the next statement dereferences it. BuildTable receives Refs before they are
        // assigned; Assign fills them afterwards from the references that the build produced.
        stage.LoadScene("Game", [this](Node& root) { Views.emplace(BuildTable(root, Refs)); });
        Refs.Assign(Views->Refs);
    }

    // Paths start at the node that owns the match HUD. A path that leads nowhere throws with its
    // text, so the test fails with the name of the node instead of going on with a null pointer.
    Node& Named(const char* path) const
    {
        Node* node = Views->MatchHud.Owner().Find(path);
        if (!node)
            throw std::runtime_error(std::string("no node ") + path);
        return *node;
    }

    // Declared before Views and so destroyed after them: the views go first, then the directory
    // they were built with.
    GameViewRefs Refs;
    std::optional<TableViews> Views;
};

struct TableOnStage : StageFixture {
    // The comma expression sets the screen first and then yields Stage, so the table is built at
    // the requested size. Stage belongs to the base class and therefore exists before Table is
    // initialised.
    explicit TableOnStage(const ScreenSize& size = Sizes[1])
        : Table((Stage.SetScreen({{float(size.Width), float(size.Height)}, size.Safe}), Stage))
    {
        // The table measures itself in its first frame.
        Loop.RunFrames(1);
    }
    BuiltTable Table;
    // Both references reach into Table, so they must stay declared below it: the second one
    // dereferences an optional that Table's constructor fills.
    GameViewRefs& Refs = Table.Refs;
    TableViews& Views = *Table.Views;
};

// ---- What the animations and the flow reach ----

TEST(TableScene, BuildsEveryReferenceOfTheTableAtEverySize)
{
    for (const ScreenSize& size : Sizes) {
        SCOPED_TRACE(SizeName(size));
        TableOnStage f(size);
        const auto& parts = f.Views.Refs;
        // Each reference is reduced to a bool beside its name. The loop below uses EXPECT, which
        // does not stop the test, so one run names every reference that is missing.
        const std::pair<const char*, bool> present[] = {
            {"DefaultBoneParent", parts.DefaultBoneParent.Get()},
            {"BoneViews", parts.BoneViews.Get()},
            {"BoardView", parts.BoardView.Get()},
            {"PlayIndicator", parts.PlayIndicator.Get()},
            {"SpinnerHighlight", parts.SpinnerHighlight.Get()},
            {"BoneyardParent", parts.BoneyardParent.Get()},
            {"BoneyardView", parts.BoneyardView.Get()},
            {"SelectedBoneyardBone", parts.SelectedBoneyardBone.Get()},
            {"FirstMoveIndicator", parts.FirstMoveIndicator.Get()},
            {"PlayerHand", parts.PlayerHand.Get()},
            {"OpponentHand", parts.OpponentHand.Get()},
            {"PlayerRevealParent", parts.PlayerRevealParent.Get()},
            {"OpponentRevealParent", parts.OpponentRevealParent.Get()},
            {"EndRoundTappableAreaButton", parts.EndRoundTappableAreaButton.Get()},
            {"NextGameCellPositioner", parts.NextGameCellPositioner.Get()},
            {"MatchHud", parts.MatchHud.Get()},
            {"PlayerUIManager", parts.PlayerUIManager.Get()},
            {"ChatButton", parts.ChatButton.Get()},
            {"GameStatsView", parts.GameStatsView.Get()},
            {"MatchDescriptionView", parts.MatchDescriptionView.Get()},
        };
        for (const auto& [name, there] : present)
            EXPECT_TRUE(there) << name;
        // A double-six set: 7 doubles and 21 mixed bones make 28.
        EXPECT_EQ(f.Views.BoneViews.Values().size(), 28u);
        EXPECT_FALSE(parts.EndRoundTappableAreaButton->Owner().ActiveSelf()) << "shown only at a round's end";

        // The metrics measure the board where it stands: between the panels, inside the safe area.
        const Rect safe = WorldRect(f.Table.Named("SafeArea"));
        const Rect board = WorldRect(f.Table.Named("SafeArea/Board"));
        // GameLayout's values outlive a single table, so from the second size on, a table that
        // failed to measure itself would be caught with the numbers of the size before.
        EXPECT_EQ(GameLayout::BoardRect, board);
        EXPECT_EQ(GameLayout::ScreenSize, f.Stage.CanvasSize());
        EXPECT_GT(board.Height, 400) << "room for a board";
        for (const char* panel :
            {"SafeArea/TopPanel", "SafeArea/Hand", "SafeArea/StatsRow", "SafeArea/OpponentHand"}) {
            const Rect rect = WorldRect(f.Table.Named(panel));
            EXPECT_TRUE(Inside(rect, safe)) << panel << " " << Describe(rect);
            // Neighbouring edges may meet with a rounding error: an overlap 0.3 high passes, one
            // 0.5 high fails.
            EXPECT_TRUE(rect.Intersect(board).Empty() || rect.Intersect(board).Height < 0.5f)
                << panel << " covers the board";
        }
        // The dealer waits off the right edge, where the screen watch puts it.
        EXPECT_GT(parts.DefaultBoneParent->WorldPosition().x, f.Stage.CanvasSize().x);
    }
}

// ---- Clips that someone waits for ----

TEST(TableScene, EveryClipThatCodeWaitsForReportsItsEnd)
{
    TableOnStage f;
    BoneyardView& boneyard = *f.Refs.BoneyardView();
    // The boneyard has to finish opening before it is told to hide, so that each clip's end is
    // counted by itself.
    EXPECT_TRUE(PlaysToEndOnce(boneyard, f.Loop, [&] { boneyard.Show(); }));
    EXPECT_TRUE(boneyard.IsShowing());
    EXPECT_TRUE(PlaysToEndOnce(boneyard, f.Loop, [&] { boneyard.Hide(); }));

    // The badge plays only on a chat button that shows.
    ChatButton& chat = f.Views.ChatButton;
    chat.LayoutForMatch(*Casual());
    f.Loop.RunFor(Seconds(1));
    EXPECT_TRUE(chat.IsChatVisible()) << "the show clip raises OnChatShown";
    NumberedBadge& badge = *f.Views.ChatButton.Owner().Find("Chat/Badge/View")->GetComponent<NumberedBadge>();
    std::vector<AudioHapticKey> cues;
    auto listening = AudioHaptics::OnFire.Subscribe([&](AudioHapticKey key) { cues.push_back(key); });
    EXPECT_TRUE(PlaysToEndOnce(badge, f.Loop, [&] { badge.SetNumber(3); }));
    // Compared before the badge goes back to 0, so the expectation covers the change to 3 alone:
    // exactly one cue, neither missing nor doubled.
    EXPECT_EQ(cues, std::vector<AudioHapticKey> {AudioHapticKey::ChatBadge});
    EXPECT_TRUE(PlaysToEndOnce(badge, f.Loop, [&] { badge.SetNumber(0); }));

    chat.Hide();
    f.Loop.RunFor(Seconds(1));
    EXPECT_FALSE(chat.IsChatVisible()) << "the hide clip raises OnChatHidden";

    for (bool goodGuy : {true, false}) {
        // A score of 0 has to report both moments as well, since a flow that waits for the
        // callbacks would otherwise never go on.
        for (int score : {10, 0}) {
            SCOPED_TRACE(fmt::format("{} scored {}", goodGuy ? "player" : "opponent", score));
            std::vector<std::string> calls;
            PlayerScoringUIData scoring;
            scoring.score = score;
            scoring.totalScore = 40;
            scoring.didGoodGuyScore = goodGuy;
            scoring.scoringAnimationCompletedHalfWay = [&] { calls.push_back("halfway"); };
            scoring.scoringAnimationCompleted = [&] { calls.push_back("completed"); };
            f.Views.PlayerUIManager.ShowScoringAnimation(std::move(scoring));
            // Long enough for both callbacks. They hold calls by reference, and calls lives for
            // this one pass of the loop, so the animation has to be over before the pass ends.
            f.Loop.RunFor(Seconds(3));
            // Comparing the whole vector checks order and number at once: a callback that came
            // twice or too early would fail here.
            EXPECT_EQ(calls, (std::vector<std::string> {"halfway", "completed"}));
        }
    }

    // The bones' highlights, on a bone that lies on the board.
    GameData data = WithBoard("55", {{BranchSide::West, "52"}});
    LayoutGameAnimation layout(data, LayoutGameAnimation::LayoutFlags::All, false, false);
    layout.Start(f.Refs, [](GameAnimation&) {});
    for (bool wholeDouble : {false, true}) {
        // Counted rather than flagged, so that a highlight that reports its end twice fails just
        // like one that never does. A new count for each pass keeps the half and the whole double
        // apart.
        int ended = 0;
        f.Views.BoneViews["55"].HighlightValue(5, wholeDouble, [&] { ++ended; });
        f.Loop.RunFor(Seconds(2));
        EXPECT_EQ(ended, 1) << (wholeDouble ? "double" : "half");
    }
}

// ---- Touch ----

/// The screen position of a canvas point.
Vec2 ScreenOf(Stage& stage, Vec2 canvas)
{
    return stage.CanvasToScreen(canvas);
}

TEST(TableScene, ADragOnAnEmptyStretchOfTheHandDoesNothing)
{
    TableOnStage f;
    GameData data = WithBoard("55", {{BranchSide::West, "52"}});
    for (const char* key : {"66", "63", "44"})
        data.GoodGuy.Bones.Add(Bone(std::string_view(key)));
    LayoutGameAnimation layout(data, LayoutGameAnimation::LayoutFlags::All, false, false);
    layout.Start(f.Refs, [](GameAnimation&) {});
    // Touch is switched on for the bones in the hand and off for the others, so a bone on the
    // board cannot be what answers the drags below.
    for (BoneView* view : f.Views.BoneViews.Values())
        view->SetTouchEnabled(f.Refs.PlayerHand()->Contains(*view));
    f.Views.PlayerHandDragHandler.SetIsDragOutEnabled(true);

    std::vector<std::string> dragged;
    auto started =
        Draggable::OnStartDrag.Subscribe([&](Draggable& bone) { dragged.push_back(bone.View()->Key); });
    Node& board = f.Refs.BoardView()->BoneParent();
    // The parent of the bones' node is what a pan moves, so its position before the drags is the
    // one to compare with afterwards.
    const Vec2 boardBefore = board.Parent()->AnchoredPosition();
    // One finger goes down, moves in ten equal steps and lifts. Step 5 is halfway and step 10
    // lands on the target, so the finger lifts where it last moved. The loop does not run in
    // between: the checks after a drag see what the dispatched events alone have done.
    auto drag = [&](Vec2 from, Vec2 to) {
        Vec2 a = ScreenOf(f.Stage, from);
        Vec2 b = ScreenOf(f.Stage, to);
        f.Stage.Dispatcher().Dispatch(InputEvent {PointerEvent {PointerEvent::Phase::Down, 1, a}});
        for (int step = 1; step <= 10; ++step)
            f.Stage.Dispatcher().Dispatch(
                InputEvent {PointerEvent {PointerEvent::Phase::Move, 1, a + (b - a) * (float(step) / 10)}});
        f.Stage.Dispatcher().Dispatch(InputEvent {PointerEvent {PointerEvent::Phase::Up, 1, b}});
    };

    // Beside the three bones, up and sideways.
    const Rect hand = WorldRect(f.Table.Named("SafeArea/Hand"));
    // Sixty units in from the panel's left edge at mid-height, a spot that the three bones leave
    // free.
    const Vec2 empty {hand.X + 60, hand.Center().y};
    // The upward drag crosses into the board, which could pull out a bone or pan the board; the
    // sideways one stays in the hand's row. Both must come to nothing.
    drag(empty, empty + Vec2 {0, 500});
    drag(empty, empty + Vec2 {400, 0});
    // The message is evaluated only when the expectation fails, and then dragged has a first
    // element, so front() is never called on an empty vector.
    EXPECT_TRUE(dragged.empty()) << dragged.front();
    EXPECT_EQ(board.Parent()->AnchoredPosition(), boardBefore) << "the board does not pan";
    for (const char* key : {"66", "63", "44"})
        EXPECT_EQ(f.Views.BoneViews[key].Owner().Parent(), &f.Refs.PlayerHand()->BonesParent()) << key;

    // On a bone, the same drag takes it out of the hand.
    const Vec2 bone = f.Views.BoneViews["63"].Owner().WorldPosition();
    // This also gives the checks above their meaning: the same 500 units upward start a drag here,
    // so the silence before was not due to input being switched off.
    drag(bone, bone + Vec2 {0, 500});
    EXPECT_EQ(dragged, std::vector<std::string> {"63"});
}

TEST(TableScene, ABoardThatFitsStaysInTheMiddleWhenDragged)
{
    TableOnStage f;
    // Three bones lie on each side of the double, none of them a double, so the row is as long to
    // the west as to the east and the 55 belongs in the exact middle of the board.
    GameData data = WithBoard("55", {{BranchSide::West, "52 21 61"}, {BranchSide::East, "53 43 64"}});
    LayoutGameAnimation layout(data, LayoutGameAnimation::LayoutFlags::All, false, false);
    layout.Start(f.Refs, [](GameAnimation&) {});
    BoardView& board = *f.Refs.BoardView();
    Node& content = *board.BoneParent().Parent();
    // Read straight after Start, with no frame in between: the layout has to place the bones at
    // once.
    const Vec2 spinner = f.Views.BoneViews["55"].Owner().WorldPosition();
    EXPECT_NEAR(spinner.x, GameLayout::BoardRect.Center().x, 1);
    EXPECT_NEAR(spinner.y, GameLayout::BoardRect.Center().y, 1);

    // The finger starts 300 units from the centre, off the row of bones, and ends 300 to the left
    // and 200 further up. A pan would therefore show on both axes.
    const Vec2 from = f.Stage.CanvasToScreen(GameLayout::BoardRect.Center() + Vec2 {0, 300});
    const Vec2 to = f.Stage.CanvasToScreen(GameLayout::BoardRect.Center() + Vec2 {-300, 500});
    auto drag = [&] {
        f.Stage.Dispatcher().Dispatch(InputEvent {PointerEvent {PointerEvent::Phase::Down, 1, from}});
        for (int step = 1; step <= 10; ++step)
            f.Stage.Dispatcher().Dispatch(InputEvent {
                PointerEvent {PointerEvent::Phase::Move, 1, from + (to - from) * (float(step) / 10)}});
        f.Stage.Dispatcher().Dispatch(InputEvent {PointerEvent {PointerEvent::Phase::Up, 1, to}});
    };
    drag();
    EXPECT_NEAR(content.AnchoredPosition().x, 0, 0.01f) << "nothing beyond the board to pan to";
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01f);

    // Zoomed in and panned, the next layout brings the whole board back into the middle.
    board.Zoomable().ZoomTo(Zoomable::AbsolutetMaxBoardZoom, false);
    // The same gesture as before, so the zoom alone accounts for a different outcome.
    drag();
    // The finger travels 300 units to the left, and a third of that is enough here, which leaves
    // room for limits on how far the content may go.
    EXPECT_LT(content.AnchoredPosition().x, -100) << "zoomed in, the board pans";
    // A second layout of unchanged data has to undo the pan, even though no bone has a new place
    // to go to.
    LayoutGameAnimation again(data, LayoutGameAnimation::LayoutFlags::All, false, false);
    again.Start(f.Refs, [](GameAnimation&) {});
    EXPECT_NEAR(content.AnchoredPosition().x, 0, 0.01f);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01f);
}

// ---- Screenshots ----

class FakeAvatars final : public IAvatarService {
public:
    // The tasks finish without waiting for anything, so pictures never depend on loading. The
    // opponent gets a sprite of its own whatever the match option is, while the local player
    // shares the placeholder.
    SpriteRef PlaceholderSprite() const override { return Placeholder; }
    Task<> CachePlayerSprite() override { co_return; }
    Task<SpriteRef> FetchPlayerSprite() override { co_return Placeholder; }
    Task<> CacheOpponentSprite(MatchOption) override { co_return; }
    Task<SpriteRef> FetchOpponentSprite(MatchOption) override { co_return Opponent; }

    SpriteRef Placeholder = std::make_shared<const Sprite>(Sprite {"AvatarPlaceholder", 256, 256});
    SpriteRef Opponent = std::make_shared<const Sprite>(Sprite {"AvatarLevelThree", 256, 256});
};

/// A game part played: bones on the board and in both hands, the rest in the boneyard.
GameData MidGame(int handSize)
{
    // Eight bones go on the board and five to the opponent. With 6 in the player's hand the
    // boneyard keeps 28 - 13 - 6 = 9; with 14 it keeps a single one, the 51. The scores and the
    // turn are set before CalculateAll, which comes last so that it works on the finished
    // position.
    GameData data = WithBoard(
        "55", {{BranchSide::West, "52 21 61"}, {BranchSide::East, "53 43 64"}, {BranchSide::North, "50"}});
    // Fourteen keys, none of them on the board or in the opponent's hand. handSize must stay
    // between 0 and 14, because the loops index this array without a check.
    const char* hand[] = {"66", "63", "44", "42", "11", "00", "62", "41", "40", "30", "20", "10", "31", "60"};
    for (int i = 0; i < handSize; ++i)
        data.GoodGuy.Bones.Add(Bone(std::string_view(hand[i])));
    for (const char* key : {"65", "54", "32", "33", "22"})
        data.BadGuy.Bones.Add(Bone(std::string_view(key)));
    // The rest lie in the boneyard; a key names a bone whichever way round it is written.
    auto pips = [](std::string key) {
        // Sorting the two digits gives both spellings one form: "52" and "25" both become "25".
        // Without it a bone dealt under one spelling could turn up again in the boneyard. The key
        // is taken by value because it is sorted in place.
        std::sort(key.begin(), key.end());
        return key;
    };
    std::set<std::string> dealt;
    for (const char* key : {"55", "52", "21", "61", "53", "43", "64", "50", "65", "54", "32", "33", "22"})
        dealt.insert(pips(key));
    for (int i = 0; i < handSize; ++i)
        dealt.insert(pips(hand[i]));
    for (const Bone& bone : BoneSet::Instance())
        if (!dealt.contains(pips(bone.Key())))
            data.Boneyard.Add(bone);
    data.GoodGuy.Score = 95;
    data.BadGuy.Score = 90;
    data.IsGoodGuysTurn = true;
    data.CalculateAll();
    return data;
}

std::shared_ptr<const BlitzMatch> LongNamedBlitz()
{
    // The long opponent name is the point of this match: 31 characters that have to fit into the
    // top panel.
    return std::make_shared<const BlitzMatch>("b-1", Option<UtcTime>(At(1)), Option<UtcTime>(At(0)), 3,
        MatchVariant::Fives, MatchWinScoreLevel::Blitz, OpponentType::Challenge, MultiplayerMatchStatus::Open,
        false, 2, "c2", Nothing {}, PlayerCalled("me"),
        Option<PlayerRef>(PlayerCalled("Maximiliana Throckmorton-Smythe")),
        MultiplayerMatch::WhoseTurn::LocalPlayer, At(60), Seconds(30));
}

// Brings a complete table to the state a picture is taken in. The constructor does all the work,
// in an order that matters: build, first frame, match, dependencies, layout, counts, settling and
// at last the drawing. Tests then just inspect the result.
struct Drawn {
    Drawn(const ScreenSize& size, MatchRef match, const GameData& data, bool drawing)
        : Offscreen(Loop.Loop, size)
    {
        Table.emplace(Offscreen.Stage);
        Loop.RunFrames(1);
        // The match is announced before the views are given Current and Matches, and they have
        // their dependencies before anything is laid out or shown.
        Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(match));
        TableViews& views = *Table->Views;
        views.PlayerUIManager.SetDependencies(User, Avatars);
        views.GameStatsView.SetDependencies(Current);
        views.MatchDescriptionView.SetDependencies(Current);
        views.MatchHud.SetDependencies(Table->Refs, Matches);

        // A local of the constructor that stays alive through the RunFor below, so the animation
        // is not destroyed while the loop is still running.
        LayoutGameAnimation layout(data, LayoutGameAnimation::LayoutFlags::All, false, false);
        layout.Start(Table->Refs, [](GameAnimation&) {});
        views.MatchHud.Show();
        views.PlayerUIManager.LayoutForGame({data.GoodGuy.Score, data.BadGuy.Score, data.IsGoodGuysTurn});
        views.GameStatsView.SetBoardCount(data.Board.BoardCount);
        views.GameStatsView.SetBoneyardCount(data.Boneyard.Count());
        // Set for every match, even one without chat; whether the button shows at all is decided
        // by the match.
        views.ChatButton.SetChatUnreadCount(2);
        if (drawing)
            Table->Refs.BoneyardView()->Show();
        // As the player's setting has it by default.
        Table->Named("SafeArea/Board/Content/Bones/SpinnerHighlight")
            .GetComponent<Animator>()
            ->SetBool("Show", true);
        // Long enough for every panel to ease in and settle.
        Loop.RunFor(Seconds(1));
        Offscreen.Draw();
    }

    // Members are initialised in this order: Offscreen needs Loop, and Current needs User and
    // Matches. Table comes last and is an optional, because it can be built only once the stage
    // exists; it is also destroyed first, before the services and blocs that its views were
    // handed.
    TestLoop Loop;
    OffscreenStage Offscreen;
    LocalUser User;
    FakeAvatars Avatars;
    MatchBloc Matches;
    CurrentMatch Current {User, Matches};
    std::optional<BuiltTable> Table;
};

/// A text on the table may be faded out by its own look; a long name is cut short with an ellipsis.
const TextRules TableTexts {.Skip = TextRules::Unseen::OwnAlpha};

TEST(TableScene, AGameInPlayHoldsAtEverySize)
{
    for (const ScreenSize& size : Sizes) {
        SCOPED_TRACE(SizeName(size));
        Drawn drawn(size, Computer(), MidGame(6), false);
        // Written before the checks, so a size that fails still leaves its picture to look at.
        WritePng(drawn.Offscreen, "kavelo-gallery", "Table-" + SizeName(size));
        ExpectTextsInTheirPanels(drawn.Offscreen, TableTexts);
        ExpectTouchTargets(drawn.Offscreen);
        ExpectEverythingOnScreen(drawn.Offscreen);
        // A table at rest draws nothing.
        ExpectNothingRedrawn(drawn.Offscreen.Stage, drawn.Loop, Seconds(0.5));
        const TableViews& views = *drawn.Table->Views;
        EXPECT_EQ(views.PlayerUIManager.Opponent().Name(), "Apprentice");
        EXPECT_FALSE(views.ChatButton.IsChatVisible()) << "no chat against the computer";
    }
}

TEST(TableScene, DrawingFromTheBoneyardInABlitzMatchHoldsAtEverySize)
{
    for (const ScreenSize& size : Sizes) {
        SCOPED_TRACE(SizeName(size));
        // Fourteen bones are all that MidGame can hand out, and the open boneyard lies over the
        // table as well: the fullest table of these tests.
        Drawn drawn(size, LongNamedBlitz(), MidGame(14), true);
        WritePng(drawn.Offscreen, "kavelo-gallery", "TableDrawing-" + SizeName(size));
        ExpectTextsInTheirPanels(drawn.Offscreen, TableTexts);
        ExpectTouchTargets(drawn.Offscreen);
        ExpectEverythingOnScreen(drawn.Offscreen);
        const TableViews& views = *drawn.Table->Views;
        EXPECT_TRUE(views.ChatButton.IsChatVisible());
        EXPECT_TRUE(drawn.Table->Refs.BoneyardView()->IsShowing());
        // The long name takes the room that the short one leaves, on one line, in type no smaller
        // than the smallest.
        const Label& name =
            *drawn.Table->Named("SafeArea/TopPanel/Players/Row/Opponent/Texts/Name").GetComponent<Label>();
        // ASSERT, because the next line reads the first element. Together they demand the whole
        // name on one line, without an ellipsis.
        ASSERT_EQ(name.Lines().size(), 1u);
        EXPECT_EQ(name.Lines()[0], "Maximiliana Throckmorton-Smythe");
        EXPECT_GE(name.GetStyle().Size, Theme::MinTextSize);
    }
}

/// A round with only the opening double down: the player holds the given number of bones, the
/// opponent the given number, the rest lie in the boneyard.
GameData Hands(int mine, int theirs)
{
    // The 66 reads the same both ways, so comparing keys is enough to leave it out of the deal.
    // The other 27 go out in the set's order without shuffling: Hands(7, 5) gives the first 7 to
    // the player, the next 5 to the opponent and 15 to the boneyard.
    GameData data = WithBoard("66", {});
    int dealt = 0;
    for (const Bone& bone : BoneSet::Instance()) {
        if (bone.Key() == "66")
            continue;
        if (dealt < mine)
            data.GoodGuy.Bones.Add(bone);
        else if (dealt < mine + theirs)
            data.BadGuy.Bones.Add(bone);
        else
            data.Boneyard.Add(bone);
        ++dealt;
    }
    data.IsGoodGuysTurn = true;
    data.CalculateAll();
    return data;
}

/// The numbers on the marks over the stacks at the hand's edges, 0 where a mark is hidden.
int MarkedBeyond(const BuiltTable& table, const char* side)
{
    // The joined string is a temporary that lives until the end of this statement, long enough for
    // Named to search with its characters.
    const Node& mark = table.Named((std::string("SafeArea/Hand/") + side).c_str());
    if (!mark.ActiveInHierarchy())
        return 0;
    // The label's text is one leading character followed by the number; substr(1) drops that
    // character. Text that holds no number makes stoi throw, which fails the test.
    return std::stoi(mark.GetComponentsInChildren<Label>().front()->Text().substr(1));
}

TEST(TableScene, AHandOfAnyLengthReadsWellAndScrollsToEveryBone)
{
    for (const ScreenSize& size : Sizes)
        for (int length : {7, 12, 20}) {
            SCOPED_TRACE(fmt::format("{} bones at {}", length, SizeName(size)));
            // The opponent takes whatever the player does not, so the boneyard is empty: 7 against
            // 20, 12 against 15, 20 against 7.
            Drawn drawn(size, Computer(), Hands(length, 27 - length), false);
            WritePng(drawn.Offscreen, "kavelo-gallery", fmt::format("Hand{}-{}", length, SizeName(size)));
            ExpectTextsInTheirPanels(drawn.Offscreen, TableTexts);
            ExpectEverythingOnScreen(drawn.Offscreen);
            BuiltTable& table = *drawn.Table;
            PlayersHand& hand = *table.Refs.PlayerHand();
            ASSERT_EQ(int(hand.Bones().size()), length);
            // The bones in the finger's reach, as the touch handler makes them on the player's turn.
            for (BoneView* view : hand.Bones())
                view->SetTouchEnabled(true);
            table.Views->PlayerHandDragHandler.SetIsDragOutEnabled(true);
            const Rect panel = WorldRect(table.Named("SafeArea/Hand"));

            // Collects keys over all the checks of one hand. A set counts a bone once however many
            // frames show it.
            std::set<std::string> seen;
            // The rules for a single moment of the row: each bone lies inside the panel,
            // neighbours in full view do not overlap, and the marks at the edges count exactly the
            // bones squeezed there. It is called at rest and after each step of a sweep, so the
            // rules have to hold in mid-scroll too.
            auto check = [&] {
                int squeezed[2] = {0, 0};
                const BoneView* previous = nullptr;
                for (const BoneView* view : hand.Bones()) {
                    const Rect rect = WorldRect(view->Owner());
                    EXPECT_TRUE(Inside(rect, panel)) << view->Key << " " << Describe(rect);
                    const bool whole = view->Scale() == GameLayout::BoneViewScale::GoodGuyHand;
                    // Any scale other than the full one counts as squeezed, and the sign of x
                    // tells at which edge: below 0 is the left. With 20 bones, 11 of them whole
                    // and 5 squeezed on the left, the marks must read 5 and 4.
                    if (whole)
                        seen.insert(view->Key);
                    else
                        ++squeezed[view->Position().x < 0 ? 0 : 1];
                    // Bones in full view stand apart; only those squeezed beyond an edge overlap.
                    if (previous && whole && previous->Scale() == GameLayout::BoneViewScale::GoodGuyHand) {
                        EXPECT_TRUE(WorldRect(previous->Owner()).Intersect(rect).Empty())
                            << previous->Key << " and " << view->Key;
                    }
                    // Moves on after squeezed bones as well, so a bone is compared with its direct
                    // neighbour and not with the last one in full view.
                    previous = view;
                }
                EXPECT_EQ(MarkedBeyond(table, "MoreOnTheLeft"), squeezed[0]);
                EXPECT_EQ(MarkedBeyond(table, "MoreOnTheRight"), squeezed[1]);
            };
            check();
            // A finger sweeps the row one way to its end, then the other way to its other end.
            const float y = panel.Center().y;
            // The finger takes twelve steps with a frame after each, then lifts, and the row has
            // 1.5 seconds to come to rest before the last check.
            auto sweep = [&](float from, float to) {
                const Vec2 a = ScreenOf(drawn.Offscreen.Stage, {from, y});
                const Vec2 b = ScreenOf(drawn.Offscreen.Stage, {to, y});
                auto& input = drawn.Offscreen.Stage.Dispatcher();
                input.Dispatch(InputEvent {PointerEvent {PointerEvent::Phase::Down, 1, a}});
                for (int step = 1; step <= 12; ++step) {
                    input.Dispatch(InputEvent {
                        PointerEvent {PointerEvent::Phase::Move, 1, a + (b - a) * (float(step) / 12)}});
                    drawn.Loop.RunFrames(1);
                    check();
                }
                input.Dispatch(InputEvent {PointerEvent {PointerEvent::Phase::Up, 1, b}});
                drawn.Loop.RunFor(Seconds(1.5));
                check();
            };
            // The finger runs between 20% and 80% of the panel's width, so one pass covers 60% of
            // it and stays clear of the edges.
            const float left = panel.X + panel.Width * 0.2f;
            const float right = panel.X + panel.Width * 0.8f;
            // A hand that fits has nothing to scroll: a drag on it takes a bone out instead.
            if (hand.CanScroll()) {
                // Moving the finger left raises the scroll position. Passes beyond what the hand
                // needs push against the end, where the position must rest on the limit itself and
                // not merely near it.
                for (int pass = 0; pass < 3; ++pass)
                    sweep(right, left);
                EXPECT_FLOAT_EQ(hand.ScrollPosition(), hand.MaxScrollPosition());
                // The way back begins at the far end and so has the whole range to cover; it gets
                // six passes.
                for (int pass = 0; pass < 6; ++pass)
                    sweep(left, right);
                EXPECT_FLOAT_EQ(hand.ScrollPosition(), hand.MinScrollPosition());
            }
            EXPECT_EQ(int(seen.size()), length) << "every bone comes into full view";
            // After the last sweep to the right the row rests at its minimum, where the squeezed
            // bones are on the right. That mark alone therefore tells whether the hand scrolls;
            // for a hand that fits, both sides are false.
            EXPECT_EQ(hand.CanScroll(), MarkedBeyond(table, "MoreOnTheRight") > 0);
        }
}

} // namespace
