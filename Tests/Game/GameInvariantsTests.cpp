/*
 * Checks the audit that reports, as lines of text, where a game state breaks the rules on where
 * bones may be. Sound states must give no lines, and the other cases change one sound state in a
 * small way and compare the exact wording. The audit reads the static Board::UsesSpinner when it
 * is called, so these tests switch it on first and off again at the end.
 */
#include "Game/GameData.h"
#include "Game/GameDataHelper.h"
#include "Game/GameInvariants.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

// Ends each violation with a newline, so a sound state gives an empty string and the order of
// several violations is compared too.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

// Fives, after a few plays and draws: every bone in one place.
const char* const Sound = "r:1;t:0;u:1;l:0;v:0;g:15;b:20;m:5;z:12;p:55;o:62,54,40,30;a:32,31,21,20,10;"
                          "n:52,22;s:50,00;e:53,33;w:51,11;y:XX,66,65,XX,64,63,61,60,44,43,42,XX,41,XX";

TEST(GameInvariants, AcceptSoundStates)
{
    // Needed for the first case, which has bones on North and South. The Block case leaves 14
    // bones unnamed without a complaint, as every boneyard slot there is a space.
    Board::UsesSpinner = true;
    const char* const cases[] = {
        Sound,
        // Block: the 14 set-aside bones with every slot a space.
        "r:2;t:1;u:1;l:0;v:0;g:35;b:10;m:0;z:41;p:44;o:62,51,30,22,11;a:66,65,55,33,20;n:;s:;e:41,10;w:43;"
        "y:XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX",
        // Between rounds: nothing in play.
        "r:3;t:1;u:1;l:0;v:1;g:150;b:10;m:0;z:80;p:;o:;a:;n:;s:;e:;w:;y:",
        "",
    };
    for (const char* text : cases)
        EXPECT_EQ(Joined(GameInvariants::Violations(GameData(text, "m"))), "") << text;
    Board::UsesSpinner = false;
}

TEST(GameInvariants, CatchDoubledLostAndMisplacedBones)
{
    Board::UsesSpinner = true;
    const GameData sound(Sound, "m");
    // Each change works on a fresh copy of the sound state, so the cases do not add up.
    const auto violations = [&](auto change) {
        GameData state = sound;
        change(state);
        return Joined(GameInvariants::Violations(state));
    };
    EXPECT_EQ(violations([](GameData& s) { s.BadGuy.Bones.Add(Bone(6, 2)); }),
        "bone 62 is in the local player's hand and in the opponent's hand\n");
    EXPECT_EQ(violations([](GameData& s) { s.GoodGuy.Bones.Remove(Bone(4, 0)); }), "1 bones are lost\n");
    EXPECT_EQ(violations([](GameData& s) { s.Boneyard.RemoveAtIndex(1); }), "1 bones are lost\n");
    // One swap breaks two rules: 66 is now in two places, and 62 is in none. The doubled bone is
    // reported before the lost one.
    EXPECT_EQ(violations([](GameData& s) {
        s.GoodGuy.Bones.Remove(Bone(6, 2));
        s.BadGuy.Bones.Add(Bone(6, 6));
    }),
        "bone 66 is in the opponent's hand and in the boneyard\n1 bones are lost\n");
    EXPECT_EQ(violations([](GameData& s) { s.GoodGuy.Bones.Add(Bone::BoneyardSpace); }),
        "the local player's hand holds 'XX', which is not a bone of the set\n");
    // Adding straight to the arm skips the board's own check of a play. The arm 53, 33 is open at
    // 3 and 62 has no 3. Nothing is lost, since the bone only changed places.
    EXPECT_EQ(violations([](GameData& s) {
        s.GoodGuy.Bones.Remove(Bone(6, 2));
        s.Board.BranchOnSide(BranchSide::East)->Add(Bone(6, 2));
    }),
        "East arm: 62 does not join the open value 3 after 33\n");
    EXPECT_EQ(violations([](GameData& s) { s.Step = -1; }), "negative step -1\n");
    Board::UsesSpinner = false;
    // The unchanged state breaks a rule as soon as the variant is off, which shows that the same
    // text can be sound in one variant and not in the other.
    EXPECT_EQ(violations([](GameData&) {}), "North or South holds bones without a double spinner in Fives\n");
}

TEST(GameInvariants, CatchAShortBoneyard)
{
    const GameData state("p:10;o:66;y:XX,XX,XX", "m");
    // The text reader accepts three slots, so the audit is what notices them. A search is used
    // because other violations may be listed beside this one.
    EXPECT_NE(Joined(GameInvariants::Violations(state)).find("the boneyard has 3 slots"), std::string::npos);
}

} // namespace
} // namespace Kavelo
