/*
 * Checks the one-line text form of a game and the operations on the GameData it is read into. A
 * text is a row of items split by semicolons, each with a one-letter key, and a value that is a
 * number or a comma-separated list of bones. GameData's constructor reads it and
 * GameDataHelper::Serialize writes it back, and many tests compare through that text. The match
 * id, the last bone drawn, the auto-play flag and the heads are outside the text, so they are
 * checked separately.
 */
#include "Game/BoneSet.h"
#include "Game/GameData.h"
#include "Game/GameDataHelper.h"
#include "Runtime/Errors.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

const std::string BlockRoundTwo =
    "r:2;t:1;u:1;l:0;v:0;g:35;b:10;m:0;z:41;p:44;o:62,51,30,22,11;a:66,65,55,33,20;"
    "n:;s:;e:41,10;w:43;y:XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX";

// Reading does not require the bones to add up to a set: this state names 20 of the 28.
const std::string FivesMidRound = "r:1;t:0;u:1;l:1;v:0;g:15;b:20;m:5;z:12;p:55;o:62,40;a:31;"
                                  "n:52;s:50,00;e:53;w:51,11;y:XX,66,65,XX,64,63,61,60,44,43,42,XX,41,XX";

TEST(GameDataText, ReadsEveryItem)
{
    const GameData state(BlockRoundTwo, "match-1");
    EXPECT_EQ(state.Round, 2);
    EXPECT_TRUE(state.IsGoodGuysTurn);
    EXPECT_TRUE(state.DidGoodGuyStartThisRound);
    EXPECT_FALSE(state.GameLocked);
    EXPECT_EQ(state.GoodGuy.Score, 35);
    EXPECT_EQ(state.BadGuy.Score, 10);
    EXPECT_EQ(state.Step, 41);
    EXPECT_EQ(state.Board.Spinner, Bone(4, 4));
    EXPECT_EQ(state.GoodGuy.Bones.ToString(), "62 | 51 | 30 | 22 | 11");
    EXPECT_EQ(state.BadGuy.Bones.ToString(), "66 | 65 | 55 | 33 | 20");
    EXPECT_EQ(state.Board.BranchOnSide(BranchSide::East)->ToString(), "41 | 10");
    EXPECT_EQ(state.Board.BranchOnSide(BranchSide::West)->ToString(), "43");
    EXPECT_EQ(state.Boneyard.SlotCount(), 14);
    EXPECT_EQ(state.Boneyard.Count(), 0);
    EXPECT_EQ(state.MatchUuid, "match-1");
    EXPECT_FALSE(state.IsAutoPlaying);
    // 28 less two hands of 5 and the 4 bones on the board leaves 14. The boneyard's spaces do not
    // count as bones.
    EXPECT_EQ(state.GetUnusedBones().Count(), 14);
}

// The written form is fixed to the character: item order, empty items and the full 32-bit range
// must all survive a round trip, so a change to the writer alone breaks this.
TEST(GameDataText, WritesWhatItReadsToTheCharacter)
{
    for (const std::string& text : {BlockRoundTwo, FivesMidRound,
             std::string("r:0;t:0;u:0;l:0;v:0;g:0;b:0;m:0;z:0;p:;o:;a:;n:;s:;e:;w:;y:"),
             std::string("r:7;t:1;u:0;l:0;v:1;g:-5;b:2147483647;m:-2147483648;z:3;p:;o:;a:;n:;s:;e:;w:;y:")})
        EXPECT_EQ(GameDataHelper::Serialize(GameData(text, "m")), text);
}

// Items left out read as 0 or empty, and unknown keys such as q are skipped. A repeated spinner
// item replaces the earlier one, even with nothing, while a repeated hand item appends, which
// gives 10,10. A flag of 5 is written back as 1, and "r=9" shows that the character after the key
// need not be a colon.
TEST(GameDataText, ReadsPartialAndOddTexts)
{
    Testing::MemoryConsole console;
    const GameData start;
    const std::string startText = GameDataHelper::Serialize(start);
    const struct {
        const char* Text;
        const char* Written;
    } cases[] = {
        {"", "r:0;t:0;u:0;l:0;v:0;g:0;b:0;m:0;z:0;p:;o:;a:;n:;s:;e:;w:;y:"},
        {"r:1", "r:1;t:0;u:0;l:0;v:0;g:0;b:0;m:0;z:0;p:;o:;a:;n:;s:;e:;w:;y:"},
        {"p:66;p:", "r:0;t:0;u:0;l:0;v:0;g:0;b:0;m:0;z:0;p:;o:;a:;n:;s:;e:;w:;y:"},
        {"p:66;p", "r:0;t:0;u:0;l:0;v:0;g:0;b:0;m:0;z:0;p:;o:;a:;n:;s:;e:;w:;y:"},
        {"o:;q:12;;t:", "r:0;t:0;u:0;l:0;v:0;g:0;b:0;m:0;z:0;p:;o:;a:;n:;s:;e:;w:;y:"},
        {"t:5;o:10;o:10", "r:0;t:1;u:0;l:0;v:0;g:0;b:0;m:0;z:0;p:;o:10,10;a:;n:;s:;e:;w:;y:"},
        {"r=9", "r:9;t:0;u:0;l:0;v:0;g:0;b:0;m:0;z:0;p:;o:;a:;n:;s:;e:;w:;y:"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(GameDataHelper::Serialize(GameData(text, "m")), written) << text;
}

TEST(GameDataText, DropsUnknownBonesWithAWarning)
{
    Testing::MemoryConsole console;
    const GameData state("o:66,36,XX;p:77", "m");
    // 36 is the bone 63 turned round and so not a key of the set. XX is not one either, but the
    // reader keeps it as a space, even in a hand.
    EXPECT_EQ(state.GoodGuy.Bones, (BoneList {Bone(6, 6), Bone::BoneyardSpace}));
    ASSERT_EQ(console.Warnings.size(), 1u);
    EXPECT_EQ(console.Warnings[0], "MISSING BONE KEY: 36  66,36,XX");
    // An unknown spinner is logged as an ordinary line, not as a warning, and the board stays
    // empty.
    EXPECT_EQ(console.Lines, std::vector<std::string> {"MISSING SPINNER KEY: 77"});
    EXPECT_TRUE(state.Board.IsEmpty());
}

TEST(GameDataText, RefusesWhatItCannotHold)
{
    Testing::MemoryConsole console;
    std::string twentyNine = "o:";
    // The same bone is repeated on purpose: a list is refused for its length, not for duplicates.
    // Cutting the last three characters, ",66", leaves 28 bones, which are accepted.
    for (int bone = 0; bone < 29; ++bone)
        twentyNine += bone == 0 ? "66" : ",66";
    std::string fifteenSlots = "y:XX";
    for (int slot = 1; slot < 15; ++slot)
        fifteenSlots += ",XX";
    const std::string longUuid(65, 'u');
    const struct {
        std::string Text;
        const char* Why;
    } cases[] = {
        {"r:x", "not a number"},
        {"z:12a", "trailing text"},
        {"g:+5", "a sign the writer never writes"},
        {"t: 1", "a blank"},
        {"r:2147483648", "past a 32-bit integer"},
        {"b:-2147483649", "below a 32-bit integer"},
        {"m:99999999999999999999999", "far past a 32-bit integer"},
        {twentyNine, "a hand longer than the set"},
        {"e" + twentyNine.substr(1), "an arm longer than the set"},
        {fifteenSlots, "a boneyard of 15 slots"},
    };
    for (const auto& [text, why] : cases)
        EXPECT_THROW(GameData(text, "m"), FormatException) << why;
    // A match id of 65 characters is a bad argument, not bad text, hence the other exception type.
    EXPECT_THROW(GameData("r:1", longUuid), ArgumentException);
    // A full list is still read.
    EXPECT_EQ(GameData(twentyNine.substr(0, twentyNine.size() - 3), "m").GoodGuy.Bones.Count(), 28);
}

// A double outranks any bone that is not one, so 00 beats 65. Otherwise the pip total decides: 64
// has 10 against 9 for 54, while 63 and 54 both have 9 and tie.
TEST(GameData, FirstPlayerByHighestBone)
{
    const struct {
        BoneList Good;
        BoneList Bad;
        bool GoodStarts;
    } cases[] = {
        {{Bone(6, 6)}, {Bone(5, 5)}, true},
        {{Bone(1, 1)}, {Bone(5, 5), Bone(6, 5)}, false},
        {{Bone(6, 5)}, {Bone(1, 1)}, false},
        {{Bone(6, 3)}, {Bone(5, 4)}, false}, // a tie goes to the opponent
        {{Bone(6, 4)}, {Bone(5, 4)}, true},
        {{Bone(0, 0)}, {Bone(6, 5)}, true},
    };
    for (const auto& [good, bad, goodStarts] : cases) {
        GameData state;
        state.GoodGuy.Bones = good;
        state.BadGuy.Bones = bad;
        state.DetermineFirstPlayerByHighestBone();
        EXPECT_EQ(state.IsGoodGuysTurn, goodStarts) << good.ToString() << " against " << bad.ToString();
    }
    // Three bones with a total of 8 each: the double is chosen although it comes last in the hand.
    EXPECT_EQ(GameData::HighestBoneForPlayer({BoneList {Bone(6, 2), Bone(5, 3), Bone(4, 4)}}), Bone(4, 4));
    EXPECT_EQ(GameData::HighestBoneForPlayer({BoneList {Bone(6, 2), Bone(5, 3)}}), Bone(6, 2));
    EXPECT_EQ(GameData::HighestBoneForPlayer({}), Bone::EmptySpinner);
}

TEST(GameData, CopiesLeaveHeadsToTheHolder)
{
    // Set by hand and put back on the last line. The checks between are EXPECTs because a failed
    // ASSERT would return early and leave the variant on for later tests.
    Board::UsesSpinner = true;
    GameData state(FivesMidRound, "match-1");
    state.LastBoneDrawn = Bone(6, 0);
    state.IsAutoPlaying = true;
    state.CalculateAll();
    EXPECT_EQ(
        state.Board.BoardCount, 2 + 3 + 2 + 0); // West ends on 1-1, East on 5-3, North on 5-2, South on 0-0

    GameData copy = GameDataHelper::Copy(state);
    EXPECT_EQ(copy.Board.HeadsDescription(), "null - null - null - null - ");
    EXPECT_EQ(copy.LastBoneDrawnKey(), "60");
    EXPECT_TRUE(copy.IsAutoPlaying);
    // The copy arrives without heads, so they are worked out again before the two states are
    // compared.
    copy.CalculateAll();
    EXPECT_EQ(copy, state);

    // Swapping trades the two players and inverts both flags that speak of the good guy: t:0
    // becomes true and u:1 becomes false. The boneyard belongs to neither side and stays. A second
    // swap restores the original.
    const GameData mirrored = GameDataHelper::CopyWithSwappedPlayers(state);
    EXPECT_EQ(mirrored.GoodGuy, state.BadGuy);
    EXPECT_EQ(mirrored.BadGuy, state.GoodGuy);
    EXPECT_TRUE(mirrored.IsGoodGuysTurn);
    EXPECT_FALSE(mirrored.DidGoodGuyStartThisRound);
    EXPECT_EQ(mirrored.Boneyard, state.Boneyard);
    GameData back = GameDataHelper::CopyWithSwappedPlayers(mirrored);
    back.CalculateAll();
    EXPECT_EQ(back, state);
    Board::UsesSpinner = false;
}

TEST(GameData, FormatTakesTheServersStateButNotItsMatch)
{
    GameData local("r:1;z:3;o:11", "mine");
    local.LastBoneDrawn = Bone(1, 0);
    GameData server(FivesMidRound, "theirs");
    server.IsAutoPlaying = true;
    local.FormatWithGameData(server);
    // The local hand of 11 is replaced, not added to, although a repeated hand item within one
    // text would append.
    EXPECT_EQ(GameDataHelper::Serialize(local), FivesMidRound);
    EXPECT_EQ(local.MatchUuid, "mine");
    EXPECT_EQ(local.LastBoneDrawn, Bone(1, 0));
    EXPECT_FALSE(local.IsAutoPlaying);
}

TEST(GameData, NewAndResetGame)
{
    GameData state(FivesMidRound, "m");
    // A value that was set directly shows whether ResetGame touches the count: it does not, just
    // as it keeps the scores.
    state.Board.BoardCount = 9;
    state.ResetGame();
    EXPECT_TRUE(state.Board.IsEmpty());
    EXPECT_FALSE(state.Boneyard.Any());
    EXPECT_FALSE(state.GoodGuy.Bones.Any());
    EXPECT_EQ(state.Board.BoardCount, 9);
    EXPECT_EQ(state.GoodGuy.Score, 15);
    // NewGame also brings the scores, the step and the board count to 0. The expected text still
    // has u:1, l:1 and m:5, so those values are not cleared here.
    state.NewGame();
    EXPECT_EQ(
        GameDataHelper::Serialize(state), "r:1;t:0;u:1;l:1;v:0;g:0;b:0;m:5;z:0;p:;o:;a:;n:;s:;e:;w:;y:");
    EXPECT_EQ(state.Board.BoardCount, 0);
    EXPECT_EQ(state.GetUnusedBones().Count(), 28);
}

TEST(GameData, DumpsForDiagnostics)
{
    // The heads print as null because reading a text does not calculate them. The boneyard's
    // number is 1 for its real bone, although both slots are printed.
    const GameData state("r:2;t:1;z:4;p:64;o:62;e:41;y:XX,55", "m-1");
    EXPECT_EQ(state.ToString(),
        "Step:4\nIsGoodGuysTurn:True\nDidGoodGuyStartThisRound:False\nIsLocked:False\nIsAutoPlaying:False\n"
        "Round:2\nIsOver:False\nSpinner:64\nMatch:m-1\n"
        "North (0) - Head: null\n\t\nEast (1) - Head: null\n\t41\nSouth (0) - Head: null\n\t\n"
        "West (0) - Head: null\n\t\nPlayer1 (1)\n\t62\nPlayer2 (0)\n\t\nBoneyard (1)\n\tXX | 55\n");
}

} // namespace
} // namespace Kavelo
