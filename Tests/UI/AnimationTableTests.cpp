/*
 * Drives the table's layout, deal, draw and clear animations through a hand-run frame loop and
 * checks where the bones end up and how often completion was reported. A test builds a GameData,
 * usually puts it on the table with Show, then changes it and passes an animation to Start. Start
 * hands over the shared Refs and counts completions, while a subscription collects the sound cues.
 * Animated time passes inside the Table.Loop calls, so the checks between two calls pin down when
 * something happens. A test that cancels keeps running the loop afterwards, to show that no late
 * completion arrives.
 */
#include "Engine/Graphics/Panel.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tweens/TweenSequence.h"
#include "Engine/Widgets/ScrollView.h"
#include "Services/Audio/AudioHaptics.h"
#include "Support/Fakes.h"
#include "TableFixture.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/Animations/ClearBoardAnimation.h"
#include "UI/Animations/ClearGameAnimation.h"
#include "UI/Animations/DealGameAnimation.h"
#include "UI/Animations/DrawBoneWithoutFlipAnimation.h"
#include "UI/Animations/LayoutGameAnimation.h"
#include "UI/Game/BadGuyBonePosition.h"
#include "UI/Game/BoardView.h"
#include "UI/Game/BoneyardBonePosition.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Game/Zoomable.h"
#include "UI/Views/GameViewRefs.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

using Flags = LayoutGameAnimation::LayoutFlags;

/// The table with both hands, the board, the boneyard and the dealer, and a directory of them.
struct AnimationTable : testing::Test, LaidOutTable {
    // Both nodes stand before Refs because members are initialised in the order of their
    // declaration, and Refs names them in its initialiser.
    Node& BoneyardParent = Table.Box(Table.Root(), "Boneyard", {642, 1200}, {909, 567});
    Node& Selected = Table.Box(Table.Root(), "Selected", {642, 900}, {10, 10});
    GameViewRefs Refs {GameViewRefs::Parts {
        .DefaultBoneParent = Dealer,
        .BoneViews = Table.Views,
        .BoardView = Board,
        .BoneyardParent = BoneyardParent,
        .SelectedBoneyardBone = Selected,
        .PlayerHand = Hand,
        .OpponentHand = Opponent,
    }};
    std::vector<AudioHapticKey> Sounds;
    // The callback writes to Sounds through this, so Sounds is declared first: it exists before a
    // cue can arrive and is destroyed after the subscription.
    Subscription Cues = AudioHaptics::OnFire.Subscribe([this](AudioHapticKey key) { Sounds.push_back(key); });
    int Completions = 0;

    AnimationTable()
    {
        // Bones start from the dealer, so a test that skips Show sees them set off from there.
        for (BoneView* view : Table.Views.Values())
            view->UpdateToParentPosition(Dealer, true);
        Table.Loop.RunFrames(1);
    }

    // The animation stays with the caller, who has to keep it alive while the loop still moves its
    // bones. Completions is a counter and not a flag, so that a second report of the same end
    // would show.
    void Start(GameAnimation& animation)
    {
        animation.Start(Refs, [this](GameAnimation&) { ++Completions; });
    }
    /// Lays the state out at once, as a loaded game is shown.
    void Show(const GameData& data)
    {
        // This layout is a local that dies when Show returns, so it has to finish inside Start.
        // Its completion is then wiped from the counter, but Sounds is left alone: a cue fired
        // here would still count in the test.
        LayoutGameAnimation layout(data, Flags::All, false, false);
        Start(layout);
        Completions = 0;
    }
    int Count(AudioHapticKey key) const { return int(std::count(Sounds.begin(), Sounds.end(), key)); }
    BoneView& View(const char* key) { return Table.View(key); }
};

// The order of the keys is the order in the hand, so a key's index here is the slot the tests
// later ask for. Board and boneyard stay as a new GameData has them.
GameData Hands(std::initializer_list<const char*> own, std::initializer_list<const char*> opponent)
{
    GameData data;
    for (auto key : own)
        data.GoodGuy.Bones.Add(Bone(std::string_view(key)));
    for (auto key : opponent)
        data.BadGuy.Bones.Add(Bone(std::string_view(key)));
    return data;
}

// Springs and tweens end on computed floats, so positions are compared within 0.01 units on each
// axis.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

} // namespace

// A turn of more than 180 degrees is replaced by the opposite one: 270 becomes 270 - 360 = -90.
// Half a turn is equally long both ways and comes out as +180.
TEST(LayoutGameAnimation, TurnsTheShorterWayRound)
{
    const struct {
        Orientation From, To;
        float Delta;
    } cases[] = {
        {Orientation::TopUp, Orientation::TopRight, -90}, // 270 one way, -90 the other
        {Orientation::TopRight, Orientation::TopUp, 90},
        {Orientation::TopUp, Orientation::TopDown, 180},
        {Orientation::TopLeft, Orientation::TopRight, 180},
        {Orientation::TopUp, Orientation::TopLeft, 90},
        {Orientation::TopLeft, Orientation::TopLeft, 0},
    };
    for (const auto& [from, to, delta] : cases)
        EXPECT_EQ(LayoutGameAnimation::RotationDelta(from, to), delta) << int(from) << " to " << int(to);
}

TEST_F(AnimationTable, ALayoutOfBonesAlreadyInPlaceCompletesAtOnceWithoutTweens)
{
    GameData data = WithBoard("66", {{BranchSide::East, "63"}});
    data.GoodGuy.Bones = {Bone(std::string_view("51")), Bone(std::string_view("52"))};
    data.BadGuy.Bones = {Bone(std::string_view("41")), Bone(std::string_view("42"))};
    data.Boneyard.Add(Bone(std::string_view("11")));
    Show(data);

    // The third argument is true, as in the layouts below that take time, yet nothing has to move.
    // Completion must therefore come within Start, as no frame runs before the checks.
    LayoutGameAnimation again(data, Flags::All, true, false);
    Start(again);
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(again.RunningMoves(), 0u);
}

TEST_F(AnimationTable, AnOwnHandLayoutAfterADrawSoundsOnlyForTheDrawnBone)
{
    GameData data = Hands({"51", "52", "53"}, {});
    data.Boneyard.Add(Bone(std::string_view("11")));
    Show(data);
    data.Boneyard = {};
    // The drawn bone goes between 51 and 52, so 52 and 53 shift to slots 2 and 3. They move as
    // well, but only the new bone may sound.
    data.GoodGuy.Bones.Insert(1, Bone(std::string_view("11")));

    LayoutGameAnimation layout(data, Flags::GoodGuy | Flags::Boneyard, true, false);
    Start(layout);
    EXPECT_EQ(Completions, 0);
    // The two runs bracket the end of the layout: not finished after 0.35 s, finished by 0.55 s.
    Table.Loop.RunFor(Seconds(0.35));
    EXPECT_EQ(Completions, 0);
    Table.Loop.RunFor(Seconds(0.2));
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(Count(AudioHapticKey::BoneToHand), 1);

    for (int i = 0; i < data.GoodGuy.Bones.Count(); ++i) {
        BoneView& view = *Table.Views.BoneViewForBone(data.GoodGuy.Bones[i]);
        EXPECT_EQ(view.Owner().Parent(), &HandBones);
        EXPECT_EQ(view.Facing(), BoneView::FacingMode::FaceUp);
        ExpectNear(view.Position(), Hand.PlacementForBoneViewAtIndex(i).Position, view.Key);
    }
    // Another second of frames would expose a completion that is reported twice.
    Table.Loop.RunFor(Seconds(1));
    EXPECT_EQ(Completions, 1);
}

TEST_F(AnimationTable, AnOpponentsEighthBoneFliesInBelowTheHandAndSpringsIntoItsSlot)
{
    // Seven bones are held and an eighth is drawn, which makes the hand change to its two-row
    // arrangement. Slots are therefore computed for a count of 8, even for the bones that were
    // there before.
    GameData data = Hands({}, {"61", "62", "63", "64", "65", "66", "60"});
    data.Boneyard.Add(Bone(std::string_view("11")));
    Show(data);
    data.Boneyard = {};
    data.BadGuy.Bones.Add(Bone(std::string_view("11")));

    LayoutGameAnimation layout(data, Flags::BadGuy | Flags::Boneyard, true, false);
    Start(layout);
    Vec2 size = Opponent.Size();
    // The seven already held jump to their two-row slots; the drawn one is last in the hand.
    for (int i = 0; i < 7; ++i)
        ExpectNear(View(data.BadGuy.Bones[i].Key().c_str()).Position(),
            BadGuyBonePosition::PositionInHand(i, 8, size), std::to_string(i));

    Table.Loop.RunFor(Seconds(0.42));
    BoneView& drawn = View("11");
    EXPECT_EQ(drawn.Owner().Parent(), &Opponent);
    // At 0.42 s the bone already belongs to the hand but is still more than 40 units under its
    // slot. The spring upwards fills the rest, and the layout is over by 0.92 s.
    EXPECT_LT(drawn.Position().y, BadGuyBonePosition::PositionInHand(7, 8, size).y - 40);
    EXPECT_EQ(Completions, 0);
    Table.Loop.RunFor(Seconds(0.5));
    EXPECT_EQ(Completions, 1);
    ExpectNear(drawn.Position(), BadGuyBonePosition::PositionInHand(7, 8, size), "drawn");
    EXPECT_EQ(drawn.Facing(), BoneView::FacingMode::FaceDown);
    EXPECT_FLOAT_EQ(drawn.Scale(), GameLayout::BoneViewScale::BadGuyHand);
}

TEST_F(AnimationTable, ABoneTheOpponentPlaysRisesOutOfTheHandAndLiesOnTheBoard)
{
    GameData data = Hands({}, {"61", "62", "63"});
    Show(data);
    // Index 2 is the 63, which becomes the spinner of an otherwise empty board. The same bone
    // leaves one hand and enters the board in a single layout, so both flags are needed.
    data.BadGuy.Bones.RemoveAt(2);
    data.Board.Spinner = Bone(std::string_view("63"));

    LayoutGameAnimation layout(data, Flags::BadGuy | Flags::Board, true, false);
    Start(layout);
    Table.Loop.RunFor(Seconds(1));
    EXPECT_EQ(Completions, 1);
    BoneView& played = View("63");
    EXPECT_EQ(played.Owner().Parent(), &BoardBones);
    EXPECT_EQ(played.Facing(), BoneView::FacingMode::FaceUp);
    EXPECT_EQ(played.SortingLayer(), "BoneOnBoard");
    // The expected place is the one the board's layout noted on the view itself, so the test does
    // not repeat the board's geometry.
    ExpectNear(played.Position(), played.LayoutTestPosition, "played");
    EXPECT_EQ(Count(AudioHapticKey::BoneToBoardOpponent), 1);
}

TEST_F(AnimationTable, ACancelledLayoutStopsWhereItIsWithoutCompleting)
{
    // Without Show the two bones are still at the dealer, which gives the layout a real flight to
    // interrupt.
    GameData data = Hands({"51", "52"}, {});
    LayoutGameAnimation layout(data, Flags::GoodGuy, true, false);
    Start(layout);
    Table.Loop.RunFor(Seconds(0.2));
    Vec2 halfWay = View("51").Position();
    layout.Cancel();
    // A second is far longer than the flight needs, so a tween that survived Cancel would have
    // moved the bone away from halfWay.
    Table.Loop.RunFor(Seconds(1));
    EXPECT_EQ(Completions, 0);
    ExpectNear(View("51").Position(), halfWay, "stopped");
    EXPECT_EQ(layout.RunningMoves(), 0u);
}

TEST_F(AnimationTable, ADealOfSevenAndSevenEndsWhenTheLastOpponentBoneHasSprungIn)
{
    GameData data =
        Hands({"66", "65", "64", "63", "62", "61", "60"}, {"55", "54", "53", "52", "51", "50", "44"});
    DealGameAnimation deal(data);
    Start(deal);
    // Checked before a frame runs: the cue belongs to the start of the deal and sounds once, not
    // per bone.
    EXPECT_EQ(Count(AudioHapticKey::HandDealt), 1);

    // Six gaps lie between the first and the seventh bone, and 1.2 s / 6 gives 0.2 s each on
    // average. Stopping at 1.19 s and again at 1.24 s catches the last departure from both sides.
    Table.Loop.RunFor(Seconds(1.19));
    EXPECT_EQ(View("60").Facing(), BoneView::FacingMode::FaceUp); // not turned before its flight
    Vec2 lastWaiting = View("60").Position();
    Table.Loop.RunFor(Seconds(0.05));
    EXPECT_NE(View("60").Position().x, lastWaiting.x); // the seventh leaves 1.2 s after the first

    Table.Loop.RunFor(Seconds(0.8)); // 2.04 s: the last opponent bone still springs
    EXPECT_EQ(Completions, 0);
    // This reaches 2.14 s, so the deal has to end between 2.04 s and here. Ending with the last
    // own bone would be too early, because the opponent's last one is still springing.
    Table.Loop.RunFor(Seconds(0.1));
    EXPECT_EQ(Completions, 1);
    for (int i = 0; i < 7; ++i) {
        BoneView& own = *Table.Views.BoneViewForBone(data.GoodGuy.Bones[i]);
        ExpectNear(own.Position(), Hand.PlacementForBoneViewAtIndex(i).Position, own.Key);
        BoneView& theirs = *Table.Views.BoneViewForBone(data.BadGuy.Bones[i]);
        ExpectNear(theirs.Position(), BadGuyBonePosition::PositionInHand(i, 7, Opponent.Size()), theirs.Key);
        EXPECT_EQ(theirs.Facing(), BoneView::FacingMode::FaceDown);
    }
}

TEST_F(AnimationTable, ACancelledDealNeverCompletes)
{
    DealGameAnimation deal(Hands({"66", "65"}, {"55"}));
    Start(deal);
    Table.Loop.RunFor(Seconds(0.3));
    deal.Cancel();
    // Three seconds outlast even the full deal of fourteen bones, which ends by 2.14 s.
    Table.Loop.RunFor(Seconds(3));
    EXPECT_EQ(Completions, 0);
}

TEST_F(AnimationTable, ADrawnBoneIsLiftedFaceDownToTheSelectedSpot)
{
    GameData data;
    data.Boneyard.Add(Bone(std::string_view("33")));
    Show(data);
    DrawBoneWithoutFlipAnimation draw("33");
    Start(draw);
    Table.Loop.RunFor(Seconds(0.3));
    EXPECT_EQ(Completions, 0);
    Table.Loop.RunFor(Seconds(0.2));
    EXPECT_EQ(Completions, 1);
    BoneView& view = View("33");
    // The bone is parented to the hand's bones although it lies at the selected spot, face down
    // and not touchable. Code that goes by the parent alone would take it for an ordinary bone of
    // the hand.
    EXPECT_EQ(view.Owner().Parent(), &HandBones);
    ExpectNear(view.Position(), Refs.SelectedBoneyardBonePosition(), "lifted");
    EXPECT_FLOAT_EQ(view.Scale(), GameLayout::BoneViewScale::Selected);
    EXPECT_EQ(view.Facing(), BoneView::FacingMode::FaceDown);
    EXPECT_FALSE(view.TouchEnabled());

    // Cancelled before its first frame. The expected count stays at 1, which is the completion of
    // the first draw.
    DrawBoneWithoutFlipAnimation cancelled("33");
    Start(cancelled);
    cancelled.Cancel();
    Table.Loop.RunFor(Seconds(1));
    EXPECT_EQ(Completions, 1);
}

TEST_F(AnimationTable, ClearingABoardSweepsEachArmInwardsAndTheCentreLast)
{
    GameData data = WithBoard("66", {{BranchSide::East, "63 31 21 42 54"}, {BranchSide::West, "62"}});
    data.Boneyard.Add(Bone(std::string_view("00")));
    Show(data);
    ClearBoardAnimation clear(data);
    Start(clear);
    // World positions are used because sweeping changes a bone's parent, and local positions under
    // two parents cannot be compared.
    Vec2 centre = View("66").Owner().WorldPosition();
    // The 0.1 s is the pause before the sweep. The checks fall at 0.59 s and 0.62 s, on both sides
    // of the centre's departure at 0.1 + 0.5 = 0.6 s.
    Table.Loop.RunFor(Seconds(0.1 + 0.49));
    ExpectNear(View("66").Owner().WorldPosition(), centre, "the centre leaves after 0.5 s");
    EXPECT_EQ(View("00").Owner().Parent(), &Dealer) << "the boneyard is put back at once";
    Table.Loop.RunFor(Seconds(0.03));
    EXPECT_NE(View("66").Owner().WorldPosition().x, centre.x);
    Table.Loop.RunFor(Seconds(0.25));
    EXPECT_EQ(Completions, 0);
    Table.Loop.RunFor(Seconds(0.06)); // 0.8 s after the sweep began
    EXPECT_EQ(Completions, 1);
    for (const char* key : {"66", "63", "54", "62"}) {
        ExpectNear(View(key).Position(), {0, 0}, key);
        EXPECT_FLOAT_EQ(View(key).Scale(), GameLayout::BoneViewScale::GoodGuyHand) << key;
    }
    // One cue for each bone on the board: the centre, five in the east arm and one in the west
    // make 7. The boneyard's 00 adds none.
    EXPECT_EQ(Count(AudioHapticKey::BoneUp), 7);
}

TEST_F(AnimationTable, ClearingAnEmptyBoardCompletesAfterItsPause)
{
    ClearBoardAnimation clear(GameData {});
    Start(clear);
    // With nothing to sweep only the 0.1 s pause remains, so 0.12 s is enough.
    Table.Loop.RunFor(Seconds(0.12));
    EXPECT_EQ(Completions, 1);

    ClearBoardAnimation cancelled(WithBoard("66", {}));
    Start(cancelled);
    cancelled.Cancel();
    Table.Loop.RunFor(Seconds(1));
    EXPECT_EQ(Completions, 1);
}

TEST_F(AnimationTable, ClearingTheGamePutsEveryBoneBackAtTheDealer)
{
    GameData data = WithBoard("66", {{BranchSide::East, "63"}});
    data.GoodGuy.Bones = {Bone(std::string_view("51"))};
    data.BadGuy.Bones = {Bone(std::string_view("41"))};
    Show(data);
    ClearGameAnimation clear;
    Start(clear);
    // Clearing the whole game is not animated: it completes within Start, without a frame.
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(Hand.Bones().empty());
    // This goes through the views of the whole set, including bones that were in no hand and not
    // on the board.
    for (BoneView* view : Table.Views.Values()) {
        EXPECT_EQ(view->Owner().Parent(), &Dealer) << view->Key;
        ExpectNear(view->Position(), {0, 0}, view->Key);
    }
}

TEST_F(AnimationTable, ALayoutLeavesSequencesToBeStartedByTheirAnimations)
{
    // The layout is constructed but not started. The setting is asked of the class and not of one
    // sequence, so it applies to sequences made elsewhere too.
    LayoutGameAnimation layout(GameData {}, Flags::None, false, false);
    EXPECT_FALSE(TweenSequence::DefaultAutoPlay());
}

TEST_F(AnimationTable, ReportsASecondDealOfOneRoundButNotTheDealOfTheNextRound)
{
    // One move of the player can end a round, deal the next, let the computer lock it at once and
    // deal again: two deals wait in the queue, each of its own round.
    RemoteCapture remote;
    AnimationQueue queue(Refs);
    GameData roundSix = Hands({"60", "54"}, {"66", "62"});
    roundSix.Round = 6;
    roundSix.MatchUuid = "match";
    // The two rounds have the same match and the same hands and differ in Round alone, so only the
    // round can keep the second deal from being taken for a repeat.
    GameData roundSeven = roundSix;
    roundSeven.Round = 7;

    queue.Add(std::make_shared<DealGameAnimation>(roundSix));
    queue.Add(std::make_shared<DealGameAnimation>(roundSeven));
    EXPECT_TRUE(remote.Records.empty());

    queue.Add(std::make_shared<DealGameAnimation>(roundSeven));
    EXPECT_EQ(remote.Types(), std::vector<std::string> {"Duplicate DealGameAnimation"});
    // The repeated deal is reported but still queued: reporting does not drop it.
    EXPECT_EQ(queue.Count(), 3u);
}
