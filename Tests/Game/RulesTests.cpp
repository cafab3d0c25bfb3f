/*
 * Drives the rule engines through single moves and compares the exact list of event numbers and
 * the states posted with them. Most tests start from a Position, which writes a mid-round state
 * straight into a MultiplayerGame and then makes one call on it. Others deal real hands from fixed
 * seeds, to check the deal and the forced opening. Scores, steps and rounds are read from the
 * state stored with the event in question, because one call can run on into the next deal.
 * Expected numbers are those of NotificationType.
 */
#include "Game/Board.h"
#include "Game/BoneKeys.h"
#include "Game/Rules/AIGame.h"
#include "Game/Rules/GameFactory.h"
#include "Game/Rules/MultiplayerGame.h"
#include "Game/RulesEventRecorder.h"
#include "Models/BlitzMatch.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Kavelo::Testing {
namespace {

using Numbers = std::vector<int>;

/// A multiplayer game set up mid-round with the local player to move: the opponent's moves are made on
/// the other device, so every event here comes from one call.
struct Position {
    // Events is built before this body runs and is already listening, and the tests compare whole
    // lists. The set-up therefore writes to the state directly and must not post anything.
    explicit Position(
        MatchVariant variant, const char* spinner, BoneList goodGuy, BoneList badGuy, BoneList boneyard = {})
        : Game(MakeCasualMatch(variant))
    {
        GameData& data = Game.GameData;
        data.NewGame();
        data.Board.AddBoneToBranchSide(B(spinner), BranchSide::Spinner);
        data.GoodGuy.Bones = goodGuy;
        data.BadGuy.Bones = badGuy;
        // The slots are filled up to the full count, with BoneyardSpace where no bone is given. A
        // Position without a boneyard argument thus has nothing to draw, even in Fives and Draw.
        for (int slot = 0; slot < GameConstants::BoneyardCount; ++slot)
            data.Boneyard.Add(slot < boneyard.Count() ? boneyard[slot] : Bone::BoneyardSpace);
        // Round 2 without a lock keeps the forced highest bone of an opening out of these
        // positions.
        data.Round = 2;
        data.IsGoodGuysTurn = true;
        // This has to come last, since it derives values such as the forced opening from the
        // fields set above.
        Game.CalculateAll();
    }

    MultiplayerGame Game;
    RulesEventRecorder Events;
};

TEST(Rules, RoundsToTheNearestFive)
{
    // A remainder of 1 or 2 goes down and 3 or 4 goes up, as in 12 to 10 and 13 to 15. Whole
    // numbers never lie exactly between two multiples of five.
    const struct {
        int Num, Rounded;
    } cases[] = {{0, 0}, {2, 0}, {3, 5}, {12, 10}, {13, 15}, {17, 15}, {18, 20}, {25, 25}};
    for (const auto& [num, rounded] : cases)
        EXPECT_EQ(Game::RoundToNearestFive(num), rounded) << num;
}

TEST(Rules, TheFactoryMatchesTheEngineToTheMatch)
{
    const auto local = std::make_shared<const Player>();
    const BlitzMatch blitz("blitz-match", {}, {}, 0, MatchVariant::Draw, MatchWinScoreLevel::Blitz,
        OpponentType::Random, MultiplayerMatchStatus::Open, false, 0, "", {}, local, Option<PlayerRef>(local),
        MultiplayerMatch::WhoseTurn::LocalPlayer, UtcTime {}, Seconds(60));

    const auto ai = GameFactory::Create(MakeAIMatch(MatchVariant::Block, AIMatchDifficulty::Two));
    const auto casual = GameFactory::Create(MakeCasualMatch(MatchVariant::Fives, MatchWinScoreLevel::Medium));
    // The Draw match must be created last: UsesSpinner is shared by all boards, and the check
    // below reads what this call left behind.
    const auto blitzGame = GameFactory::Create(blitz);

    // The factory returns a common base pointer, so the cast is what reveals the engine behind it.
    EXPECT_NE(dynamic_cast<AIGame*>(ai.get()), nullptr);
    EXPECT_EQ(ai->WinScore(), 50);
    EXPECT_NE(dynamic_cast<MultiplayerGame*>(casual.get()), nullptr);
    EXPECT_EQ(casual->WinScore(), 150);
    EXPECT_TRUE(Board::UsesSpinner == false); // the last game made was a Draw match
    EXPECT_NE(dynamic_cast<MultiplayerGame*>(blitzGame.get()), nullptr);
    EXPECT_EQ(blitzGame->WinScore(), 50);
}

TEST(Rules, DealsSevenBonesEachAndNeverFourDoublesInAHand)
{
    for (const MatchVariant variant : {MatchVariant::Fives, MatchVariant::Draw, MatchVariant::Block}) {
        // Restarting the seed for each variant makes its 200 deals repeatable, whichever variants
        // ran before.
        SeedSource::Reset(3);
        for (int deal = 0; deal < 200; ++deal) {
            // A fresh recorder for each deal makes front() the event of this very deal.
            RulesEventRecorder events;
            MultiplayerGame game(MakeCasualMatch(variant));
            game.NewGame();
            ASSERT_EQ(events.Types.front(), NotificationType::HandDealt);
            // The state posted with the deal is used, not the current one, because NewGame may
            // already have played the opponent's opening bone out of the hand.
            const GameData& dealt = events.States.front();
            for (const GamePlayer* hand : {&dealt.GoodGuy, &dealt.BadGuy}) {
                EXPECT_EQ(hand->Bones.Count(), 7);
                int doubles = 0;
                for (const Bone bone : hand->Bones)
                    doubles += bone.IsDouble();
                EXPECT_LT(doubles, 4);
            }
            EXPECT_EQ(dealt.Boneyard.SlotCount(), 14);
            // Of 28 bones 14 are in the hands. Block keeps the same 14 slots, but none of them
            // holds a bone that can be drawn.
            EXPECT_EQ(dealt.Boneyard.Count(), variant == MatchVariant::Block ? 0 : 14);
        }
    }
}

TEST(Rules, TheDealerPlaysTheOpponentsForcedOpening)
{
    bool sawOpponentStart = false;
    bool sawLocalStart = false;
    // Who opens depends on the deal, so many seeds are tried. The last check of the test makes
    // sure that both cases really came up.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SeedSource::Reset(seed);
        RulesEventRecorder events;
        MultiplayerGame game(MakeCasualMatch(MatchVariant::Fives));
        game.NewGame();
        if (events.States.front().IsGoodGuysTurn) {
            sawLocalStart = true;
            // When the local player opens, the engine stops after the deal and waits, with the
            // highest bone as the only allowed play.
            EXPECT_EQ(events.Numbers(), Numbers({17})) << seed;
            EXPECT_TRUE(game.MustPlayHighestBoneThisTurn);
            continue;
        }
        sawOpponentStart = true;
        // The bone is looked up in the state of the deal, since it has left the hand by the time
        // NewGame returns.
        const Bone highest = GameData::HighestBoneForPlayer(events.States.front().BadGuy);
        // An opening of 5-5 counts 10 and adds the score event 2, while 6-6 counts 12 and does
        // not. The second condition is there because 0 is also divisible by five.
        const bool scores = highest.ValueTotal() % 5 == 0 && highest.ValueTotal() > 0;
        EXPECT_EQ(events.Numbers(), scores ? Numbers({17, 7, 2, 4}) : Numbers({17, 7, 4})) << seed;
        // The deal at index 0 is skipped: the auto-play flag is set just for the opening move and
        // is cleared again before NewGame returns.
        for (std::size_t i = 1; i < events.States.size(); ++i)
            EXPECT_TRUE(events.States[i].IsAutoPlaying) << seed;
        EXPECT_EQ(game.GameData.Board.Spinner, highest);
        EXPECT_TRUE(game.GameData.IsGoodGuysTurn);
        EXPECT_FALSE(game.GameData.IsAutoPlaying);
    }
    EXPECT_TRUE(sawOpponentStart && sawLocalStart);
}

TEST(Rules, APlayPostsItsEventsInOrder)
{
    // In these lists 6 is the local player's bone and 1 the score it makes. A final 4 hands the
    // turn to the other player, and a final 3 lets the same player go on.
    const struct {
        const char* Name;
        MatchVariant Variant;
        const char* Spinner;
        BoneList GoodGuy, BadGuy;
        const char* Bone;
        BranchSide Side;
        Numbers Events;
        int GoodGuyScore;
    } cases[] = {
        // 5-0 off the spinner 5-5 leaves 0 and the spinner's 10 open.
        {"a board score", MatchVariant::Fives, "55", Hand({"50", "62"}), Hand({"51"}), "50", BranchSide::East,
            {6, 1, 4}, 10},
        {"no board score in Draw", MatchVariant::Draw, "55", Hand({"50", "62"}), Hand({"51"}), "50",
            BranchSide::East, {6, 4}, 0},
        // The opponent is stuck and Block has nothing to draw: it passes and the local player goes on.
        {"a pass and play again", MatchVariant::Block, "65", Hand({"61", "54"}), Hand({"32"}), "61",
            BranchSide::East, {6, 14, 3}, 0},
    };
    for (const auto& c : cases) {
        Position position(c.Variant, c.Spinner, c.GoodGuy, c.BadGuy);
        position.Game.PlayOnBranchSide(B(c.Bone), c.Side);
        EXPECT_EQ(position.Events.Numbers(), c.Events) << c.Name;
        EXPECT_EQ(position.Game.GameData.GoodGuy.Score, c.GoodGuyScore) << c.Name;
        // Each of these events is a step of its own, so neighbours differ by exactly one, even
        // within a single call.
        for (std::size_t i = 1; i < position.Events.States.size(); ++i)
            EXPECT_EQ(position.Events.States[i].Step, position.Events.States[i - 1].Step + 1) << c.Name;
    }
}

TEST(Rules, GoingOutScoresTheLosersPips)
{
    // The winner gets the pips left in the other hand, rounded in Fives alone: 4-4 and 3-2 make
    // 13, which stays 13 in Draw and becomes 15 in Fives. 4-4 and 2-2 make 12, which becomes 10 in
    // Fives.
    const struct {
        MatchVariant Variant;
        BoneList BadGuy;
        int Points;
    } cases[] = {
        {MatchVariant::Fives, Hand({"44", "22"}), 10},
        {MatchVariant::Fives, Hand({"44", "32"}), 15},
        {MatchVariant::Draw, Hand({"44", "32"}), 13},
        {MatchVariant::Block, Hand({"44", "22"}), 12},
    };
    for (const auto& [variant, badGuy, points] : cases) {
        // 6-1 on 6-3 leaves a count of 4: nothing scores on the board.
        Position position(variant, "63", Hand({"61"}), badGuy);
        position.Game.PlayOnBranchSide(B("61"), BranchSide::East);
        const Numbers events = position.Events.Numbers();
        ASSERT_GE(events.size(), 3u);
        // Just the first three events are compared, because the new deal may be followed by an
        // opening play that depends on the hands dealt.
        EXPECT_EQ(Numbers(events.begin(), events.begin() + 3), Numbers({6, 18, 17}));
        EXPECT_EQ(position.Events.States[1].GoodGuy.Score, points);
        EXPECT_EQ(position.Events.States[1].MostRecentScore, points);
        // The round goes from 2 to 3 with the new deal, so the points are read one event earlier.
        EXPECT_EQ(position.Events.States[2].Round, 3);
    }
}

TEST(Rules, ALockedRoundGoesToTheLighterHand)
{
    // The lighter hand scores the difference. In the first row the local player keeps 4-2, 5-2 and
    // 2-2, which is 17, against 9 for 5-4, so the opponent gets 8, or 10 after rounding in Fives.
    // In the last row both hands hold 9: the tie is posted as event 20 with no points.
    const struct {
        MatchVariant Variant;
        BoneList GoodGuy, BadGuy;
        int Type, GoodGuyPoints, BadGuyPoints;
    } cases[] = {
        // After 6-1 on 6-3 the ends are 1 and 3 and nobody holds either.
        {MatchVariant::Block, Hand({"61", "42", "52", "22"}), Hand({"54"}), 21, 0, 8},
        {MatchVariant::Fives, Hand({"61", "42", "52", "22"}), Hand({"54"}), 21, 0, 10},
        {MatchVariant::Draw, Hand({"61", "54"}), Hand({"42", "52", "22"}), 20, 8, 0},
        {MatchVariant::Block, Hand({"61", "54"}), Hand({"52", "20"}), 20, 0, 0},
    };
    for (const auto& [variant, goodGuy, badGuy, type, goodGuyPoints, badGuyPoints] : cases) {
        Position position(variant, "63", goodGuy, badGuy);
        position.Game.PlayOnBranchSide(B("61"), BranchSide::East);
        const Numbers events = position.Events.Numbers();
        ASSERT_GE(events.size(), 3u);
        EXPECT_EQ(Numbers(events.begin(), events.begin() + 3), Numbers({6, type, 17}));
        const GameData& locked = position.Events.States[1];
        EXPECT_EQ(locked.GoodGuy.Score, goodGuyPoints);
        EXPECT_EQ(locked.BadGuy.Score, badGuyPoints);
        // One side at most scores on a lock, so the sum is simply that side's points.
        EXPECT_EQ(locked.MostRecentScore, goodGuyPoints + badGuyPoints);
        // The lock is still marked in the state of the next deal, where Fives needs it to force
        // the highest opening bone.
        EXPECT_TRUE(position.Events.States[2].GameLocked);
    }
}

TEST(Rules, ReachingTheWinScoreEndsTheGameAtOnce)
{
    // On the board: the last bone scores 10 and wins before going out could count.
    Position onTheBoard(MatchVariant::Fives, "55", Hand({"50"}), Hand({"41", "66"}));
    // The score is set after the position is built, just below the limit. 95 plus 10 gives 105.
    // The opponent's 17 pips would have added another 15, so 105 also proves that going out was
    // not counted.
    onTheBoard.Game.GameData.GoodGuy.Score = 95;
    onTheBoard.Game.PlayOnBranchSide(B("50"), BranchSide::East);
    EXPECT_EQ(onTheBoard.Events.Numbers(), Numbers({6, 1, 22}));
    EXPECT_EQ(onTheBoard.Game.GameData.GoodGuy.Score, 105);
    EXPECT_TRUE(onTheBoard.Game.GameData.IsOver);

    // At the end of a round: no new deal.
    Position atRoundEnd(MatchVariant::Draw, "63", Hand({"61"}), Hand({"44", "22"}));
    // 70 plus the 12 pips of 4-4 and 2-2 makes 82, and the list ends with 22 where a new deal
    // would have posted 17.
    atRoundEnd.Game.GameData.GoodGuy.Score = 70;
    atRoundEnd.Game.PlayOnBranchSide(B("61"), BranchSide::East);
    EXPECT_EQ(atRoundEnd.Events.Numbers(), Numbers({6, 18, 22}));
    const GameData& over = atRoundEnd.Events.States.back();
    EXPECT_TRUE(over.IsOver);
    EXPECT_EQ(over.GoodGuy.Score, 82);
    // The final state is already cleared for a next round, with empty hands, an empty board and
    // the round raised to 3, although no bones are dealt.
    EXPECT_FALSE(over.GoodGuy.Bones.Any() || over.BadGuy.Bones.Any() || !over.Board.IsEmpty());
    EXPECT_EQ(over.Round, 3);
}

TEST(Rules, ABoneThatIsNotInTheHandIsRefused)
{
    Position position(MatchVariant::Fives, "63", Hand({"61"}), Hand({"44"}));
    // A full copy is kept so that a move refused halfway, with some fields already changed, would
    // be noticed.
    const GameData before = position.Game.GameData;
    try {
        position.Game.PlayOnBranchSide(B("66"), BranchSide::East);
        FAIL() << "expected a refusal";
    } catch (const InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Player playing bone not in hand 66 MultiplayerGame");
    }
    EXPECT_TRUE(position.Game.GameData == before);
    EXPECT_TRUE(position.Events.Types.empty());
}

TEST(Rules, DrawingTheLastBoneThatDoesNotFitPassesForThePlayer)
{
    Position position(MatchVariant::Draw, "63", Hand({"22"}), Hand({"61"}), Hand({"44"}));
    // 4-4 fits neither 6 nor 3 and was the last bone to draw, so this one call also passes and
    // gives up the turn.
    position.Game.PlayerDrawBoneFromBoneyard(position.Game.GameData.GoodGuy, B("44"), true);
    EXPECT_EQ(position.Events.Numbers(), Numbers({9, 15, 13, 4}));
    EXPECT_EQ(position.Events.States[0].LastBoneDrawnKey(), "44");
    EXPECT_EQ(position.Game.GameData.GoodGuy.Bones, Hand({"44", "22"}));
    EXPECT_FALSE(position.Game.GameData.IsGoodGuysTurn);

    // A bone that is not in the boneyard is not drawn.
    position.Events.Clear();
    position.Game.PlayerDrawBoneFromBoneyard(position.Game.GameData.BadGuy, B("55"), true);
    EXPECT_TRUE(position.Events.Types.empty());
}

TEST(Rules, TheBoneyardIsOfferedOncePerTurnChange)
{
    Position position(MatchVariant::Fives, "63", Hand({"22"}), Hand({"61"}), Hand({"44", "55"}));
    // The trigger asks for one check. The second call posts nothing, although the player is still
    // stuck, so the list holds two events and not four.
    position.Game.BoneyardCheckTrigger = true;
    position.Game.ShowBoneyardIfNecessary();
    position.Game.ShowBoneyardIfNecessary();
    EXPECT_EQ(position.Events.Numbers(), Numbers({8, 16}));
    EXPECT_EQ(position.Events.States[1].Step, position.Game.GameData.Step);

    // Block has no boneyard to offer.
    Position block(MatchVariant::Block, "63", Hand({"22"}), Hand({"61"}));
    block.Game.BoneyardCheckTrigger = true;
    block.Game.ShowBoneyardIfNecessary();
    EXPECT_TRUE(block.Events.Types.empty());
}

TEST(Rules, AStuckPlayerPassesWhenAServerStateArrives)
{
    RemoteCapture warnings;
    Position position(MatchVariant::Draw, "63", Hand({"22"}), Hand({"61"}));
    // 2-2 fits neither end and the boneyard is empty, so applying the state is enough to make the
    // player pass. The pass is also reported remotely, with the name of the engine as detail.
    position.Game.GameDataUpdated();
    EXPECT_EQ(position.Events.Numbers(), Numbers({13, 4}));
    EXPECT_EQ(warnings.Types(), std::vector<std::string>({"PassIfNecessary"}));
    EXPECT_EQ(warnings.Records.front().Detail, "MultiplayerGame");
}

TEST(Rules, TheForcedOpeningFollowsTheAppliedState)
{
    // The flag comes from the state alone: a round 2 that the other player opened after ending round 1
    // must not keep the forced opening of round 1.
    const struct {
        MatchVariant Variant;
        int Round;
        bool Locked, Forced;
    } cases[] = {
        {MatchVariant::Draw, 1, false, true},
        {MatchVariant::Draw, 2, false, false},
        {MatchVariant::Block, 2, true, false},
        {MatchVariant::Fives, 2, false, false},
        {MatchVariant::Fives, 3, true, true},
    };
    for (const auto& [variant, round, locked, forced] : cases) {
        MultiplayerGame game(MakeCasualMatch(variant));
        // The flag starts out true, so the rows that expect false prove that it is worked out
        // again and not merely left alone.
        game.MustPlayHighestBoneThisTurn = true;
        GameData applied;
        applied.NewGame();
        applied.Round = round;
        applied.GameLocked = locked;
        applied.IsGoodGuysTurn = true;
        game.GameData.FormatWithGameData(applied);
        // Copying the state in does not settle the flag; the test reads it after this
        // recalculation. Round 1 forces the highest bone in Draw, and a lock does so in Fives but
        // not in Block.
        game.CalculateAll();
        EXPECT_EQ(game.MustPlayHighestBoneThisTurn, forced) << EnumName(variant) << " round " << round;
    }
}

} // namespace
} // namespace Kavelo::Testing
