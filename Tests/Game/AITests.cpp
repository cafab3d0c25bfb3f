/*
 * Checks the computer's opponents from choice to move: which strategy a variant and level get,
 * what the rules-based and minimax strategies play, and how a computer's turn runs through drawing
 * and passing. Arrange writes a position into the game's data and recalculates it; then a strategy
 * is asked for its BestPlay, or GameDataUpdated lets the game play the turn while a recorder lists
 * the events. The minimax tests also work below that level, on board and game snapshots whose
 * values can be worked out by hand.
 */
#include "Game/AIStrategy/AIStrategyFactory.h"
#include "Game/AIStrategy/BoardSnapshot.h"
#include "Game/AIStrategy/GameSnapshot.h"
#include "Game/AIStrategy/MinimaxAIStrategy.h"
#include "Game/AIStrategy/RulesBasedAIStrategy.h"
#include "Game/BoneKeys.h"
#include "Game/Rules/AIGame.h"
#include "Game/Rules/MultiplayerGame.h"
#include "Game/RulesEventRecorder.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Kavelo::Testing {
namespace {

using Numbers = std::vector<int>;

/// Puts a game mid-round: a spinner, optional bones laid on sides, both hands and the boneyard.
void Arrange(Game& game, const char* spinner, std::initializer_list<std::pair<const char*, BranchSide>> laid,
    BoneList goodGuy, BoneList badGuy, BoneList boneyard, bool computersTurn)
{
    // Starts from a reset game, so one game can be arranged several times within a test.
    GameData& data = game.GameData;
    data.ResetGame();
    data.NewGame();
    // A new game left as it is can force the highest bone, as a test below shows. Round 2 with a
    // spinner on the table stands for a round under way, where the strategy is free to choose.
    data.Round = 2;
    data.Board.AddBoneToBranchSide(B(spinner), BranchSide::Spinner);
    for (const auto& [key, side] : laid)
        data.Board.AddBoneToBranchSide(B(key), side);
    data.GoodGuy.Bones = goodGuy;
    data.BadGuy.Bones = badGuy;
    // The boneyard always gets its full number of slots; those without a bone hold the space
    // marker. An empty list therefore means that nothing is left to draw.
    for (int slot = 0; slot < GameConstants::BoneyardCount; ++slot)
        data.Boneyard.Add(slot < boneyard.Count() ? boneyard[slot] : Bone::BoneyardSpace);
    data.IsGoodGuysTurn = !computersTurn;
    // Comes last, because the calculated values have to match the board, hands and turn set above.
    game.CalculateAll();
}

TEST(AIStrategies, EachVariantAndLevelHasItsOpponent)
{
    const struct {
        MatchVariant Variant;
        AIMatchDifficulty Level;
        const char* Strategy;
    } cases[] = {
        {MatchVariant::Fives, AIMatchDifficulty::One, "<RulesBasedAIStrategy> RandomPlayChance: 1"},
        {MatchVariant::Fives, AIMatchDifficulty::Two, "<RulesBasedAIStrategy> RandomPlayChance: 0.5"},
        {MatchVariant::Fives, AIMatchDifficulty::Three, "<RulesBasedAIStrategy> RandomPlayChance: 0"},
        {MatchVariant::Fives, AIMatchDifficulty::Four,
            "<MinimaxAIStrategy> Depth: 6 Sample? True SampleRate: 0.1"},
        {MatchVariant::Draw, AIMatchDifficulty::Two, "<RulesBasedAIStrategy> RandomPlayChance: 0.3"},
        {MatchVariant::Draw, AIMatchDifficulty::Three,
            "<MinimaxAIStrategy> Depth: 2 Sample? True SampleRate: 0.1"},
        {MatchVariant::Block, AIMatchDifficulty::One, "<RulesBasedAIStrategy> RandomPlayChance: 1"},
        {MatchVariant::Block, AIMatchDifficulty::Three,
            "<MinimaxAIStrategy> Depth: 2 Sample? True SampleRate: 0.1"},
        {MatchVariant::Block, AIMatchDifficulty::Four,
            "<MinimaxAIStrategy> Depth: 6 Sample? True SampleRate: 0.1"},
    };
    // The description contains the strategy's type and settings, so one string comparison covers
    // both.
    for (const auto& [variant, level, strategy] : cases) {
        AIGame game(MakeAIMatch(variant, level));
        EXPECT_EQ(game.Strategy().ToString(), strategy);
    }
    MultiplayerGame game(MakeCasualMatch(MatchVariant::Fives));
    // A variant or level without a strategy throws; there is no fallback opponent.
    EXPECT_THROW(
        AIStrategyFactory::Create(game, MatchVariant(7), AIMatchDifficulty::One), InvalidOperationException);
    EXPECT_THROW(
        AIStrategyFactory::Create(game, MatchVariant::Draw, AIMatchDifficulty(4)), InvalidOperationException);
}

TEST(AIStrategies, ThePlaysOnASpinnerCountOnce)
{
    // The four ends of a lone 6-6 show the same 6: the bone 6-1 has one play, on West.
    MultiplayerGame game(MakeCasualMatch(MatchVariant::Fives));
    Arrange(game, "66", {}, Hand({"61"}), Hand({"22"}), {}, false);
    // A chance of 1 makes each pick random. If the four equal ends were listed separately, twenty
    // picks would almost surely not all land on West.
    RulesBasedAIStrategy random(game, 1.0f);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(random.BestPlay(), Play(B("61"), BranchSide::West));
}

TEST(AIStrategies, TheRulesPreferScoresInFivesAndHeavyDoublesOtherwise)
{
    // On 6-4 the ends are 6 (East) and 4 (West): 6-1 on East makes 5, 6-5 makes 9, 4-4 makes 14.
    const struct {
        MatchVariant Variant;
        BoneList Hand;
        Play Expected;
    } cases[] = {
        {MatchVariant::Fives, Hand({"65", "44", "61"}), Play(B("61"), BranchSide::East)},
        {MatchVariant::Draw, Hand({"65", "44"}), Play(B("44"), BranchSide::West)},
        {MatchVariant::Block, Hand({"61", "65", "42"}), Play(B("65"), BranchSide::East)},
    };
    for (const auto& [variant, hand, expected] : cases) {
        MultiplayerGame game(MakeCasualMatch(variant));
        Arrange(game, "64", {}, hand, Hand({"22"}), {}, false);
        // A chance of 0 removes the random plays, so the rules alone decide. In Fives only the 5
        // made by 6-1 is a multiple of five. In Draw the double 4-4 with 8 pips goes before 6-5
        // with 11. In Block no double is held, so 6-5 with 11 pips beats 6-1 with 7 and 4-2 with
        // 6.
        RulesBasedAIStrategy best(game, 0.0f);
        const std::optional<Play> play = best.BestPlay();
        ASSERT_TRUE(play.has_value());
        EXPECT_EQ(play->Bone, expected.Bone) << EnumName(variant);
        EXPECT_EQ(play->BranchSide, expected.BranchSide) << EnumName(variant);
    }
}

TEST(AIStrategies, TheComputerDrawsUntilABoneFitsAndPassesOnlyWithNothingToDraw)
{
    const struct {
        const char* Name;
        MatchVariant Variant;
        BoneList Boneyard;
        Numbers Events;
    } cases[] = {
        // The last bone of the boneyard fits: it is laid, on the first side it fits.
        {"the last bone fits", MatchVariant::Draw, Hand({"31"}), {12, 7, 4}},
        {"nothing fits", MatchVariant::Draw, Hand({"55", "44"}), {12, 12, 14, 4}},
        {"Block never draws", MatchVariant::Block, {}, {14, 4}},
    };
    for (const auto& c : cases) {
        RemoteCapture warnings;
        AIGame game(MakeAIMatch(c.Variant, AIMatchDifficulty::One));
        Arrange(game, "63", {}, Hand({"62", "30"}), Hand({"22"}), c.Boneyard, true);
        // Created after Arrange, so only events of the computer's turn are recorded.
        RulesEventRecorder events;
        // Runs the whole turn. The ends are 6 and 3 and the computer holds only 2-2, so it cannot
        // play before it has drawn.
        game.GameDataUpdated();
        EXPECT_EQ(events.Numbers(), c.Events) << c.Name;
        EXPECT_TRUE(game.GameData.IsGoodGuysTurn) << c.Name;
        EXPECT_TRUE(warnings.Records.empty()) << c.Name;
    }
    AIGame game(MakeAIMatch(MatchVariant::Draw, AIMatchDifficulty::One));
    Arrange(game, "63", {}, Hand({"62", "30"}), Hand({"22"}), Hand({"31"}), true);
    game.GameDataUpdated();
    // The drawn 3-1 fits only the 3, which is the West end of 6-3.
    EXPECT_EQ(game.GameData.Board.BranchOnSide(BranchSide::West)->Count(), 1);
}

TEST(AIStrategies, TheForcedOpeningIsTheHighestBoneAtEveryLevel)
{
    // Level One plays at random and level Four searches, so the same result at both shows that the
    // forced opening goes before the strategy.
    for (const AIMatchDifficulty level : {AIMatchDifficulty::One, AIMatchDifficulty::Four}) {
        AIGame game(MakeAIMatch(MatchVariant::Fives, level));
        game.GameData.NewGame();
        game.GameData.BadGuy.Bones = Hand({"61", "44", "50"});
        game.GameData.GoodGuy.Bones = Hand({"33", "21"});
        game.CalculateAll();
        ASSERT_TRUE(game.MustPlayHighestBoneThisTurn);
        RulesEventRecorder events;
        game.GameDataUpdated();
        ASSERT_FALSE(events.Types.empty());
        EXPECT_EQ(events.Types.front(), NotificationType::BadGuyPlayedBone);
        // 4-4 has 8 pips, against 7 for 6-1 and 5 for 5-0.
        EXPECT_EQ(events.States.front().Board.Spinner, B("44"));
    }
}

TEST(Minimax, ASingleMoveIsPlayedWithoutASearch)
{
    MultiplayerGame game(MakeCasualMatch(MatchVariant::Draw));
    Arrange(game, "63", {}, Hand({"61", "22"}), Hand({"55", "44"}), Hand({"00"}), false);
    MinimaxAIStrategy minimax(game, 6, true, 0.1f);
    // Only 6-1 fits, and only on the 6 at East. With nothing to compare, the search is skipped and
    // its counter stays at 0.
    EXPECT_EQ(minimax.BestPlay(), Play(B("61"), BranchSide::East));
    EXPECT_EQ(minimax.PositionsSearched(), 0u);

    Arrange(game, "63", {}, Hand({"22", "44"}), Hand({"55", "11"}), Hand({"00"}), false);
    // Without a fitting bone there is no play to return, so callers must handle the empty result.
    EXPECT_EQ(minimax.BestPlay(), std::nullopt);
}

TEST(Minimax, ValuesLocksAndDrawsFromTheComputersSide)
{
    // Ends 3 and 0; after 3-1 the ends are 0 and 1, which nobody can follow. The computer keeps 5-5
    // (10 pips), the opponent two of the hidden bones.
    const struct {
        const char* Name;
        MatchVariant Variant;
        BoneList Hidden;
        int Value;
    } cases[] = {
        // 4 for the shed 3-1, then a lock: the opponent is expected to hold 20 against 10.
        {"a lock in Block", MatchVariant::Block, Hand({"66", "44"}), 4 + 10},
        // The opponent has no move but must draw from one unseen bone: (1/3) x 24 / (0 + 1) = 8.
        {"a draw in Draw", MatchVariant::Draw, Hand({"66", "44", "22"}), 4 + 8},
    };
    for (const auto& [name, variant, hidden, value] : cases) {
        MultiplayerGame game(MakeCasualMatch(variant));
        MinimaxAIStrategy minimax(game, 6, true, 0.1f);
        // The board is given by its two open heads. The 2 is the number of bones the opponent
        // holds; which of the hidden ones they are is unknown, so values are expectations.
        const GameSnapshot snapshot(Hand({"31", "55"}), hidden, 2, true,
            BoardSnapshot(B("30"), std::vector<Head> {Head(3, B("30")), Head(0, B("30"))}));
        MinimaxAIStrategy::MoveList moves;
        MinimaxAIStrategy::GetMoves(snapshot, moves);
        // 5-5 fits neither 3 nor 0, so 3-1 on the 3 is the only move and the value below belongs
        // to it alone.
        ASSERT_EQ(moves.Count(), 1) << name;
        // Below the root a lone move is still valued.
        EXPECT_EQ(minimax.CalculateValues(moves, snapshot, 1).Value, value) << name;
    }
}

TEST(Minimax, OneHeadMayStandForSeveralEnds)
{
    const struct {
        const char* Name;
        bool Fives;
        std::vector<std::pair<const char*, int>> Plays; // bone, index of the end it is laid on
        int Ends, Distinct, Count;
        const char* Spinner;
    } cases[] = {
        {"a double opening in Fives", true, {{"55", -1}}, 4, 1, 10, "55"},
        {"off the spinner once", true, {{"55", -1}, {"50", 0}}, 4, 2, 10, "55"},
        {"off the spinner twice", true, {{"55", -1}, {"50", 0}, {"51", 0}}, 4, 3, 1, "55"},
        {"a double opening in Draw", false, {{"55", -1}}, 2, 1, 10, "55"},
        {"a double on a line in Fives", true, {{"63", -1}, {"33", 1}}, 4, 2, 12, "33"},
        {"a double on a line in Block", false, {{"63", -1}, {"33", 1}}, 2, 2, 12, "33"},
    };
    for (const auto& c : cases) {
        BoardSnapshot board;
        for (const auto& [key, end] : c.Plays) {
            // A negative index opens the empty board. Otherwise it selects from the heads as they
            // are at that moment, so the plays have to run in the listed order.
            if (end < 0)
                board.Open(B(key), c.Fives);
            else
                board.Lay(B(key), board.AllHeads()[static_cast<std::size_t>(end)], c.Fives);
        }
        BoardSnapshot::Heads distinct;
        EXPECT_EQ(board.HeadCount(), c.Ends) << c.Name;
        EXPECT_EQ(board.DistinctHeads(distinct), c.Distinct) << c.Name;
        // The open ends are added up, a double with both halves. After 5-5 and 5-0 that is 10 + 0;
        // once 5-1 covers the second side, the spinner no longer counts and 0 + 1 is left. For 6-3
        // with 3-3 it is 6 + 6 = 12.
        EXPECT_EQ(board.GetBoardCount(), c.Count) << c.Name;
        EXPECT_EQ(board.Spinner(), B(c.Spinner)) << c.Name;
    }

    // Moves are listed once per distinct end; a bone the side does not hold is refused.
    BoardSnapshot doubled;
    doubled.Open(B("55"), true);
    GameSnapshot snapshot(Hand({"50", "51"}), Hand({"66"}), 1, true, doubled);
    MinimaxAIStrategy::MoveList moves;
    MinimaxAIStrategy::GetMoves(snapshot, moves);
    // Two bones on four equal ends give two moves, not eight.
    EXPECT_EQ(moves.Count(), 2);
    // The other side is now to move and does not hold the bone of that move, so applying it must
    // throw.
    snapshot.ChangeTurn();
    EXPECT_THROW(snapshot.ApplyMove(moves[0], true), InvalidOperationException);
    // Opening is only possible on an empty board.
    EXPECT_THROW(doubled.Open(B("44"), true), InvalidOperationException);
}

TEST(Minimax, TheChosenMoveLandsOnTheEndItWasWeighedOn)
{
    // A lone 6-6 in Fives: its four ends are equal, so any move on them is laid on West.
    RemoteCapture warnings;
    // Minimax samples positions, so the seed is fixed to make the runs repeatable.
    SeedSource::Reset(5);
    MultiplayerGame game(MakeCasualMatch(MatchVariant::Fives));
    Arrange(game, "66", {}, Hand({"61", "65"}), Hand({"22", "11"}), Hand({"00", "33"}), false);
    MinimaxAIStrategy minimax(game, 6, true, 0.1f);
    const std::optional<Play> play = minimax.BestPlay();
    ASSERT_TRUE(play.has_value());
    EXPECT_EQ(play->BranchSide, BranchSide::West);
    EXPECT_GT(minimax.PositionsSearched(), 0u);

    // With both ends of the line played the search reaches North and South too.
    Arrange(game, "66", {{"61", BranchSide::East}, {"62", BranchSide::West}}, Hand({"65", "13"}),
        Hand({"22"}), Hand({"00", "33"}), false);
    // Sampling may lead to different choices, so the sides of ten searches are collected. The test
    // does not demand a particular side, only that a chosen one has an open head on the real
    // board.
    std::set<BranchSide> sides;
    for (int i = 0; i < 10; ++i)
        if (const std::optional<Play> next = minimax.BestPlay())
            sides.insert(next->BranchSide);
    for (const BranchSide side : sides)
        EXPECT_TRUE(game.GameData.Board.HeadAtBranchSide(side).has_value());
    EXPECT_TRUE(warnings.Records.empty());
}

} // namespace
} // namespace Kavelo::Testing
