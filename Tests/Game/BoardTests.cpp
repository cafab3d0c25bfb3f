/*
 * Drives a domino Board through short written plays and checks its open ends, its count, its
 * re-rooting on the first double and its warnings. A play string goes through BoardAfter, which
 * lays the bones in order, recalculates the heads after each one and sums the count once at the
 * end. The rules depend on the static Board::UsesSpinner, which outlives a single board, so a
 * Variant is held for the length of a test. Tests that call AddBoneToBranchSide directly ask for
 * the count themselves.
 */
#include "Game/Board.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>
#include <sstream>

namespace Kavelo {
namespace {

/// Sets whether the first double opens four ways, for one test.
struct Variant {
    // The destructor sets false instead of the earlier value, so a Variant nested in another would
    // switch the outer one off.
    explicit Variant(bool fives) { Board::UsesSpinner = fives; }
    ~Variant() { Board::UsesSpinner = false; }
};

BranchSide SideOf(char letter)
{
    switch (letter) {
    case 'N':
        return BranchSide::North;
    case 'E':
        return BranchSide::East;
    case 'S':
        return BranchSide::South;
    case 'W':
        return BranchSide::West;
    default:
        // The board answers None with a warning and stays as it was, so a mistyped letter in a
        // play string leaves that bone out.
        return BranchSide::None;
    }
}

/// "64 42W 22W": the first bone on the spinner, then each bone on the side its letter names.
Board BoardAfter(const std::string& plays)
{
    Board board;
    std::istringstream words(plays);
    std::string word;
    while (words >> word) {
        const Bone bone(word.substr(0, 2));
        board.AddBoneToBranchSide(bone, word.size() > 2 ? SideOf(word[2]) : BranchSide::Spinner);
        // A bone is checked against the heads left by the one before it, so they must be up to
        // date before the next word is read.
        board.CalculateHeads();
    }
    board.CalculateBoardCount();
    return board;
}

std::string HeadText(const Board& board, BranchSide side)
{
    const auto head = board.HeadAtBranchSide(side);
    return head ? head->ToString() : "null";
}

// An open double counts both halves. "55 50E 53W" gives 0 + 3, because the spinner drops out once
// East and West are both covered, and 51 on North then adds 1. In "64 41W 11W" the 11 becomes the
// spinner with West open, so the count is 6 + 2 = 8.
TEST(Board, CountsOnlyTheOpenEnds)
{
    const Variant fives(true);
    const struct {
        const char* Plays;
        int Count;
    } cases[] = {
        {"64", 10},
        {"55", 10},
        {"33", 6},
        {"66 61E", 13}, // the spinner counts while one of its sides is open
        {"55 50E 53W", 3},
        {"55 50E 53W 51N", 4},
        {"64 41W", 7},
        {"64 41W 11W", 8},
    };
    for (const auto& [plays, count] : cases)
        EXPECT_EQ(BoardAfter(plays).BoardCount, count) << plays;
}

TEST(Board, FirstBoneOpensTheLine)
{
    const Variant draw(false);
    const Board line = BoardAfter("64");
    EXPECT_EQ(HeadText(line, BranchSide::East), "Value:6 Bone:64");
    EXPECT_EQ(HeadText(line, BranchSide::West), "Value:4 Bone:64");
    EXPECT_EQ(HeadText(line, BranchSide::North), "null");
    Board doubleInDraw;
    doubleInDraw.AddBoneToBranchSide(Bone(3, 3), BranchSide::Spinner);
    // The description lists West first and then East, which the equal values here hide: a board of
    // 64 reads "4 - 6 - null - null - ".
    EXPECT_EQ(doubleInDraw.HeadsDescription(), "3 - 3 - null - null - ");
    EXPECT_EQ(BoardAfter("33").HeadsDescription(), "3 - 3 - null - null - ");
}

TEST(Board, DoubleInFivesOpensFourWays)
{
    const Variant fives(true);
    Board board;
    board.AddBoneToBranchSide(Bone(3, 3), BranchSide::Spinner);
    EXPECT_EQ(board.HeadsDescription(), "3 - 3 - 3 - 3 - ");
    board.CalculateBoardCount();
    // Four heads of value 3 are open, yet the double is counted once: 3 + 3, not 12.
    EXPECT_EQ(board.BoardCount, 6);
}

TEST(Board, FirstDoubleReRootsTheLine)
{
    const Variant fives(true);
    Board board = BoardAfter("64 42W");
    // The first double becomes the new centre. The old West arm and the old centre 64 swing over
    // to East, read outward from 22 as 42 and then 64, which leaves West empty for the next play.
    board.AddBoneToBranchSide(Bone(2, 2), BranchSide::West);
    EXPECT_EQ(board.Spinner, Bone(2, 2));
    EXPECT_FALSE(board.BranchOnSide(BranchSide::West)->Any());
    EXPECT_EQ(board.BranchOnSide(BranchSide::East)->ToString(), "42 | 64");
    EXPECT_EQ(HeadText(board, BranchSide::West), "Value:2 Bone:22");
    EXPECT_EQ(HeadText(board, BranchSide::North), "Value:2 Bone:22");
    board.CalculateHeads();
    EXPECT_EQ(HeadText(board, BranchSide::East), "Value:6 Bone:64");
    EXPECT_EQ(HeadText(board, BranchSide::West), "Value:2 Bone:22");
    EXPECT_EQ(HeadText(board, BranchSide::South), "Value:2 Bone:22");

    // The opposite arm keeps its own bones beyond the old centre.
    const Board longer = BoardAfter("64 61E 42W 21W 11W");
    EXPECT_EQ(longer.Spinner, Bone(1, 1));
    EXPECT_EQ(longer.BranchOnSide(BranchSide::East)->ToString(), "21 | 42 | 64 | 61");
    EXPECT_EQ(HeadText(longer, BranchSide::East), "Value:1 Bone:61");
}

TEST(Board, SecondDoubleIsAppended)
{
    const Variant fives(true);
    const Board board = BoardAfter("66 63E 33E");
    EXPECT_EQ(board.Spinner, Bone(6, 6));
    EXPECT_EQ(board.BranchOnSide(BranchSide::East)->ToString(), "63 | 33");
    EXPECT_EQ(HeadText(board, BranchSide::East), "Value:3 Bone:33");
    // The end 33 gives 6, and the spinner 66 still gives 12 because its West side is open.
    EXPECT_EQ(board.BoardCount, 6 + 12);
}

TEST(Board, WarnsOfBadPlays)
{
    const Variant draw(false);
    Testing::RemoteCapture remote;
    Board board = BoardAfter("64");
    board.AddBoneToBranchSide(Bone(5, 5), BranchSide::East);
    ASSERT_EQ(remote.Records.size(), 1u);
    EXPECT_EQ(remote.Records[0].Type, "invalid head");
    // The detail shows the heads as they were before the play: West 4 and East 6, neither of which
    // fits 55.
    EXPECT_EQ(remote.Records[0].Detail, "55 East 4 - 6 - null - null - ");
    EXPECT_EQ(remote.Records[0].Origin, "Board");
    EXPECT_EQ(board.Spinner, Bone(5, 5)); // laid all the same

    Board untouched = BoardAfter("64");
    const Board before = untouched;
    untouched.AddBoneToBranchSide(Bone(4, 1), BranchSide::None);
    EXPECT_EQ(remote.Records.back().Type, "play on NoBranch");
    EXPECT_EQ(untouched, before);
}

TEST(Board, CountIfPlayMadeLeavesTheBoard)
{
    const Variant fives(true);
    Board board = BoardAfter("55 53E");
    const Board before = board;
    // The board counts 10 + 3 = 13 now. Covering West with 52 drops the spinner, so 3 + 2 = 5.
    // Playing 30 on East keeps the spinner open, so 10 + 0 = 10. The play on Spinner gives 6 + 4 =
    // 10, with nothing added for the 3 on East.
    EXPECT_EQ(board.BoardCountIfPlayMade(Play(Bone(5, 2), BranchSide::West)), 5);
    EXPECT_EQ(board.BoardCountIfPlayMade(Play(Bone(3, 0), BranchSide::East)), 10);
    EXPECT_EQ(board.BoardCountIfPlayMade(Play(Bone(6, 4), BranchSide::Spinner)), 10);
    EXPECT_EQ(board, before);
}

TEST(Board, ScoringHeadsAndMatching)
{
    const Variant fives(true);
    const Board board = BoardAfter("66 61E");
    const auto heads = board.ListOfScoringHeads();
    // Two heads are listed although a double opens four ways in this variant: North and South add
    // no entries of their own.
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0].ToString(), "Value:1 Bone:61");
    EXPECT_EQ(heads[1].ToString(), "Value:6 Bone:66"); // the spinner through its open West side
    EXPECT_TRUE(board.MatchBonesToHeads(BoneList {Bone(2, 1)}));
    EXPECT_TRUE(board.MatchBonesToHeads(BoneList {Bone(6, 2)}));
    EXPECT_FALSE(board.MatchBonesToHeads(BoneList {Bone(3, 2), Bone(5, 5)}));
    EXPECT_FALSE(board.MatchBonesToHeads(BoneList {}));
    EXPECT_FALSE(board.AreEastWestPlayed());
    EXPECT_TRUE(Board().ListOfScoringHeads().empty());
}

TEST(Board, BonesClonesAndClearing)
{
    const Variant fives(true);
    Board board = BoardAfter("55 53E 52W 51N");
    std::string walked;
    // The spinner is visited first with index -1. The index tells it apart from a South bone,
    // since both side names begin with S. Each arm then counts from 0 outward.
    board.ForEachBone([&](Bone bone, BranchSide side, int index) {
        walked += bone.Key() + std::string(BranchSideName(side)).substr(0, 1) + std::to_string(index) + " ";
    });
    EXPECT_EQ(walked, "55S-1 52W0 53E0 51N0 ");
    EXPECT_EQ(board.GetBones().size(), 4u);
    EXPECT_EQ(Board().GetBones(), std::vector<Bone> {Bone::EmptySpinner});

    const Board clone = board.Clone();
    EXPECT_EQ(clone.Spinner, board.Spinner);
    EXPECT_EQ(clone.BranchList(), board.BranchList());
    // Clone carries the spinner and the arms but neither heads nor count, so a clone needs both
    // calculated before they are read.
    EXPECT_EQ(clone.HeadsDescription(), "null - null - null - null - ");
    EXPECT_EQ(clone.BoardCount, 0);

    const int count = board.BoardCount;
    board.Clear();
    EXPECT_TRUE(board.IsEmpty());
    // Clear leaves the last count standing, here 3 + 2 + 1 = 6. A caller that needs 0 must reset
    // it.
    EXPECT_EQ(board.BoardCount, count);
    EXPECT_FALSE(board.BranchOnSide(BranchSide::North)->Any());
}

} // namespace
} // namespace Kavelo
