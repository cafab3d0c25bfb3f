/*
 * Checks the list helpers, the forward-only sequence, the stored string list and the game pauser,
 * using in-memory preferences and a test loop. The seed source is shared state, so the shuffle
 * test resets it before it compares orders.
 */
#include "Support/Fakes.h"
#include "Tools/Collections/PersistedStringList.h"
#include "Tools/Collections/Sequence.h"
#include "Tools/Extensions/ListExtensions.h"
#include "Tools/Time/GamePauser.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

// The values 0 to 27 are all different, so a permutation check notices any value lost or doubled.
std::vector<int> TwentyEight()
{
    std::vector<int> bones(28);
    std::iota(bones.begin(), bones.end(), 0);
    return bones;
}

enum class Step { First, Second, Third };

} // namespace

TEST(ListExtensions, ShuffleGivesIndependentOrdersFromTheSeedSource)
{
    std::vector<int> one {7};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int> {7});

    SeedSource::Reset(11);
    auto first = TwentyEight();
    auto second = TwentyEight();
    ListExtensions::Shuffle(first);
    ListExtensions::Shuffle(second);
    // The second shuffle goes on without a new seed and must not repeat the first order.
    EXPECT_NE(first, second);
    EXPECT_NE(first, TwentyEight());
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), TwentyEight().begin()));

    // The same seed repeats the same deal.
    SeedSource::Reset(11);
    auto again = TwentyEight();
    ListExtensions::Shuffle(again);
    EXPECT_EQ(again, first);
}

// Each listed value removes one match: the first "a" and the "c" go, the second "a" stays, and the
// absent "d" does nothing.
TEST(ListExtensions, RemoveObjectsInListRemovesFirstOccurrences)
{
    std::vector<std::string> list {"a", "b", "a", "c"};
    ListExtensions::RemoveObjectsInList(list, std::vector<std::string> {"a", "c", "d"});
    EXPECT_EQ(list, (std::vector<std::string> {"b", "a"}));
}

TEST(Sequence, OnlyMovesForwardUntilReset)
{
    Sequence<Step> sequence(Step::First);
    EXPECT_TRUE(sequence.IsAt(Step::First));
    EXPECT_TRUE(sequence.IsBefore(Step::Second));
    // Steps may be skipped on the way forward; moving back or to the step already reached returns
    // false and changes nothing.
    EXPECT_TRUE(sequence.AdvanceTo(Step::Third));
    EXPECT_FALSE(sequence.AdvanceTo(Step::Second));
    EXPECT_FALSE(sequence.AdvanceTo(Step::Third));
    EXPECT_EQ(sequence.Current(), Step::Third);
    EXPECT_TRUE(sequence.HasReached(Step::Third));
    EXPECT_TRUE(sequence.IsPast(Step::Second));
    EXPECT_FALSE(sequence.IsPast(Step::Third));
    sequence.Reset();
    EXPECT_EQ(sequence.Current(), Step::First);
}

TEST(PersistedStringList, KeepsTheMostRecentFirstUpToItsMax)
{
    MemoryPreferences preferences;
    PersistedStringList logins(preferences, "Logins", 3);
    EXPECT_TRUE(logins.Get().empty());
    for (const char* name : {"a", "b", "c", "d"})
        logins.Add(name);
    // With room for three, the fourth name pushes out "a", the oldest.
    EXPECT_EQ(logins.Get(), (std::vector<std::string> {"d", "c", "b"}));
    // Adding a name already in the list moves it to the front instead of storing it twice.
    logins.Add("b");
    EXPECT_EQ(logins.Get(), (std::vector<std::string> {"b", "d", "c"}));
    // The stored form puts a comma before every name, the first included.
    EXPECT_EQ(preferences.GetString("Logins"), ",b,d,c");
    logins.Remove("d");
    logins.Remove("z");
    EXPECT_EQ(preferences.GetString("Logins"), ",b,c");
}

TEST(PersistedStringList, IgnoresValuesTheStoredFormCannotHold)
{
    MemoryPreferences preferences;
    PersistedStringList logins(preferences, "Logins", 5);
    logins.Add("");
    logins.Add("ann,bob"); // would come back as two names
    EXPECT_FALSE(preferences.HasKey("Logins"));

    // Empty pieces between commas are skipped on reading.
    preferences.SetString("Logins", ",,a,,b");
    EXPECT_EQ(logins.Get(), (std::vector<std::string> {"a", "b"}));
}

TEST(GamePauser, PausesGameTimeAndSound)
{
    TestLoop test;
    std::vector<bool> sound;
    auto subscription = GamePauser::SoundPaused.Subscribe([&](bool paused) { sound.push_back(paused); });
    GamePauser::Pause();
    EXPECT_EQ(test.Loop.TimeScale(), 0);
    // Ends although the game is paused, because RunFor measures real time; only game time stands
    // still.
    test.RunFor(Seconds(1));
    EXPECT_EQ(test.Loop.GameTime(), Seconds(0));
    GamePauser::Resume();
    EXPECT_EQ(test.Loop.TimeScale(), 1);
    EXPECT_EQ(sound, (std::vector<bool> {true, false}));
}
