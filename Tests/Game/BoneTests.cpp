#include "Game/Bone.h"
#include "Game/BoneList.h"
#include "Game/BoneSet.h"
#include "Game/Boneyard.h"
#include "Game/Head.h"
#include "Runtime/Errors.h"
#include "Runtime/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace Kavelo {
namespace {

BoneList Bones(std::initializer_list<const char*> keys)
{
    BoneList list;
    for (const char* key : keys)
        list.Add(Bone(key));
    return list;
}

TEST(Bone, KeysValuesAndOrientation)
{
    const Bone sixThree(6, 3);
    EXPECT_EQ(sixThree.Key(), "63");
    EXPECT_EQ(sixThree.ValueTotal(), 9);
    EXPECT_FALSE(sixThree.IsDouble());
    // -1 marks a bone that is no double, because 0 is the value of the double blank.
    EXPECT_EQ(sixThree.DoubleValue(), -1);
    // Turned against the set's orientation it is a different value, and no bone of the set.
    EXPECT_EQ(Bone(3, 6).Key(), "36");
    EXPECT_NE(Bone(3, 6), sixThree);
    EXPECT_FALSE(BoneSet::Instance().ContainsKey("36"));
    EXPECT_EQ(Bone(4, 4).DoubleValue(), 4);
    EXPECT_EQ(Bone("XX"), Bone::BoneyardSpace);
    EXPECT_EQ(Bone("52"), Bone(5, 2));
    // The key of the empty spinner does not read back: constructing a Bone from "" throws.
    EXPECT_EQ(Bone::EmptySpinner.Key(), "");
    EXPECT_EQ(Bone::BoneyardSpace.TopValue(), -1);
    EXPECT_EQ(Bone(6, 3).ToVerboseString(), "(63) 6:3 Dbl:False,-1 Spinner:False Boneyard:False");
    EXPECT_EQ(Bone::BoneyardSpace.ToVerboseString(), "(XX) -1:-1 Dbl:False,-1 Spinner:False Boneyard:True");
    EXPECT_EQ(std::hash<Bone>()(Bone(6, 3)), 45u);
}

TEST(Bone, RefusesInvalidValuesAndKeys)
{
    // Returns the message of a caught Exception, or "no error" when nothing is thrown, so a
    // missing refusal shows up as a plain text mismatch.
    const auto message = [](auto make) {
        try {
            make();
        } catch (const Exception& error) {
            return error.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { Bone(7, 0); }), "invalid bone value");
    EXPECT_EQ(message([] { Bone(-1, 2); }), "invalid bone value");
    EXPECT_EQ(message([] { Bone(""); }), "key is null/empty");
    EXPECT_EQ(message([] { Bone("612"); }), "invalid bone value");
    // A missing or non-digit half is a FormatException, whereas the three digits of "612" are
    // refused with the same message as a value out of range.
    EXPECT_THROW(Bone("6"), FormatException);
    EXPECT_THROW(Bone("6x"), FormatException);
}

TEST(Bone, StandInsEqualOnlyThemselves)
{
    EXPECT_EQ(Bone::EmptySpinner, Bone::EmptySpinner);
    EXPECT_EQ(Bone::BoneyardSpace, Bone::BoneyardSpace);
    EXPECT_NE(Bone::EmptySpinner, Bone::BoneyardSpace);
    EXPECT_NE(Bone::EmptySpinner, Bone(0, 0));
    const BoneList list {Bone::BoneyardSpace, Bone::EmptySpinner, Bone(1, 0)};
    EXPECT_FALSE(list.Contains(Bone::BoneyardSpace));
    EXPECT_FALSE(list.Contains(Bone::EmptySpinner));
    EXPECT_EQ(list.IndexOf(Bone::BoneyardSpace), 0);
}

// Either half may match the head's value, so 41 fits a 4 as well as a 1. Doubles are turned away
// by doubles even when the value agrees, as with 44 on a head of 44.
TEST(Bone, MatchesHead)
{
    const struct {
        const char* Bone;
        Kavelo::Head Head;
        bool Matches;
    } cases[] = {
        {"44", Head(4, Bone(4, 1)), true},
        {"44", Head(4, Bone(4, 4)), false}, // never a double against a double
        {"41", Head(1, Bone(4, 4)), true},
        {"41", Head(4, Bone(4, 4)), true},
        {"41", Head(2, Bone(2, 2)), false},
        {"63", Head(3, Bone(3, 1)), true},
    };
    for (const auto& [bone, head, matches] : cases)
        EXPECT_EQ(Bone(bone).MatchesHead(head), matches) << bone << " on " << head.ToString();
    EXPECT_FALSE(Bone(4, 1).MatchesHead(std::optional<Head>()));
    // Both the space's halves and this head have the value -1, so comparing values alone would
    // call it a match.
    EXPECT_FALSE(Bone::BoneyardSpace.MatchesHead(Head(-1, Bone(1, 1))));
}

TEST(BoneSet, HoldsTheTwentyEightBonesInSetOrder)
{
    const BoneSet& set = BoneSet::Instance();
    ASSERT_EQ(set.Count(), 28);
    // Bones run by top value and then by bottom value, so those with top t start at t * (t + 1) /
    // 2: 20 sits at 2 * 3 / 2 = 3, and 66 at 21 + 6 = 27.
    EXPECT_EQ(set.Values()[0].Key(), "00");
    EXPECT_EQ(set.Values()[1].Key(), "10");
    EXPECT_EQ(set.Values()[3].Key(), "20");
    EXPECT_EQ(set.Values()[27].Key(), "66");
    for (int index = 0; index < 28; ++index)
        EXPECT_EQ(set.Values()[static_cast<std::size_t>(index)].SetIndex(), index);
    EXPECT_TRUE(set.ContainsKey("63"));
    EXPECT_FALSE(set.ContainsKey("XX"));
    EXPECT_FALSE(set.ContainsKey("7"));
    // Indexing by an unknown key throws, where ContainsKey merely answers false.
    EXPECT_THROW(set["77"], ArgumentException);
}

TEST(BoneList, SortsHighestFirstWithStandInsLast)
{
    BoneList hand = Bones({"31", "66", "50", "62"});
    hand.Add(Bone::BoneyardSpace);
    hand.Insert(0, Bone::EmptySpinner);
    hand.Sort();
    EXPECT_EQ(hand.ToString(), "66 | 62 | 50 | 31 |  | XX");
    EXPECT_EQ(BoneList::SortByValue(Bone::EmptySpinner, Bone::BoneyardSpace), 0);
}

TEST(BoneList, EditsInPlace)
{
    BoneList list = Bones({"10", "21", "32"});
    list.Insert(1, Bone(6, 6));
    EXPECT_EQ(list.ToString(), "10 | 66 | 21 | 32");
    EXPECT_TRUE(list.Remove(Bone(2, 1)));
    EXPECT_FALSE(list.Remove(Bone(5, 5)));
    list.Reverse();
    EXPECT_EQ(list.ToString(), "32 | 66 | 10");
    BoneList other = Bones({"44"});
    list.CopyTo(other);
    // CopyTo replaces what the target held: the 44 is gone, not kept in front.
    EXPECT_EQ(other, list);
    EXPECT_THROW(list[3], ArgumentException);
    EXPECT_THROW(list[-1], ArgumentException);
    // The list is 32, 66, 10 by now: 5 + 12 + 1 = 18.
    EXPECT_EQ(list.PipTotal(), 18);
}

TEST(BoneList, RefusesMoreThanASetOfBones)
{
    BoneList list;
    for (const Bone bone : BoneSet::Instance())
        list.Add(bone);
    EXPECT_TRUE(list.IsFull());
    // The refusal is about length, not about 00 being there already, since a list may hold the
    // same bone twice. A refused call leaves the list unchanged in length.
    EXPECT_THROW(list.Add(Bone(0, 0)), InvalidOperationException);
    EXPECT_THROW(list.Insert(0, Bone(0, 0)), InvalidOperationException);
    EXPECT_EQ(list.Count(), 28);
}

TEST(BoneList, ShuffleKeepsEveryBone)
{
    SeedSource::Reset(7);
    BoneList list;
    for (const Bone bone : BoneSet::Instance())
        list.Add(bone);
    BoneList shuffled = list;
    shuffled.Shuffle();
    // The fixed seed keeps this check repeatable, as a shuffle could by chance return the original
    // order.
    EXPECT_NE(shuffled, list);
    shuffled.Sort();
    list.Sort();
    EXPECT_EQ(shuffled, list);
}

Boneyard BoneyardOf(std::initializer_list<const char*> keys)
{
    Boneyard boneyard;
    for (const char* key : keys)
        boneyard.Add(Bone(key));
    return boneyard;
}

TEST(Boneyard, CountsRealBonesAndKeepsSlots)
{
    Boneyard boneyard =
        BoneyardOf({"XX", "61", "XX", "XX", "XX", "XX", "XX", "XX", "XX", "XX", "XX", "XX", "XX", "XX"});
    EXPECT_EQ(boneyard.Count(), 1);
    EXPECT_EQ(boneyard.SlotCount(), 14);
    EXPECT_TRUE(boneyard.Any());
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(boneyard.IndexOfRandomBone(), 1);
    boneyard.RemoveAtIndex(1);
    EXPECT_EQ(boneyard.IndexOfRandomBone(), -1);
    EXPECT_EQ(boneyard.Count(), 0);
    // Count looks at real bones but Any looks at slots, so a boneyard of nothing but spaces still
    // answers true. Use Count or an index of -1 to tell that nothing can be drawn.
    EXPECT_TRUE(boneyard.Any());
    boneyard.RemoveAtIndex(14); // outside the slots: nothing
    boneyard.RemoveAtIndex(-1);
    EXPECT_EQ(boneyard.SlotCount(), 14);
    // Drawing leaves a space behind and frees no slot, so a fifteenth entry is refused even when
    // no real bone remains.
    EXPECT_THROW(boneyard.Add(Bone(1, 1)), InvalidOperationException);
}

TEST(Boneyard, ShortBoneyardStaysWithinItsSlots)
{
    // A boneyard read from a damaged text may have fewer than 14 slots.
    Boneyard boneyard = BoneyardOf({"XX", "XX", "53"});
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_EQ(boneyard.IndexOfRandomBone(), 2);
    // A lone bone has no other bone to change places with, so it stays in slot 2.
    boneyard.Scramble();
    EXPECT_EQ(boneyard[2], Bone(5, 3));
}

TEST(Boneyard, ScrambleMovesEveryBoneAndKeepsSpaces)
{
    Boneyard two = BoneyardOf({"XX", "61", "XX", "22"});
    two.Scramble();
    // Two bones have one arrangement in which both move, so the result is certain without a seed.
    EXPECT_EQ(two.ToString(), "XX | 22 | XX | 61");

    SeedSource::Reset(3);
    const Boneyard full =
        BoneyardOf({"00", "10", "XX", "11", "20", "21", "XX", "22", "30", "31", "32", "33", "40", "41"});
    for (int round = 0; round < 20; ++round) {
        Boneyard scrambled = full;
        scrambled.Scramble();
        std::multiset<std::string> before, after;
        for (int slot = 0; slot < 14; ++slot) {
            if (full[slot].IsABoneyardSpace()) {
                EXPECT_TRUE(scrambled[slot].IsABoneyardSpace());
                continue;
            }
            // The 12 real bones are distinct, so a different bone in each of their slots means
            // that none stayed put. The multisets then show that none was lost or doubled.
            EXPECT_NE(scrambled[slot], full[slot]) << "slot " << slot;
            before.insert(full[slot].Key());
            after.insert(scrambled[slot].Key());
        }
        EXPECT_EQ(before, after);
    }
}

} // namespace
} // namespace Kavelo
