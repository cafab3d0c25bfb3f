/*
 * Checks when a ReactiveOption tells its subscribers about its value and what they see when they
 * join late, fail or outlast a Dispose. Subscribing delivers the current option at once, so
 * expected lists begin with the state at that moment, and later entries stand for real changes
 * only. Recorder stores what it hears as text for these comparisons.
 */
#include "Tools/ReactiveOption/ReactiveOption.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Kavelo;

namespace {

/// Every option a subscriber heard, as text, and whether the stream completed.
struct Recorder {
    std::vector<std::string> Seen;
    bool Completed = false;
    Subscription Watching;

    template <typename T>
    void Watch(const IReactiveOption<T>& option)
    {
        // The callbacks capture this, so the Recorder must not be moved or destroyed while its
        // subscription is active.
        Watching =
            option.OnChanges().Subscribe([this](const Option<T>& value) { Seen.push_back(value.ToString()); },
                nullptr, [this] { Completed = true; });
    }
};

// Turns "has a usable SetValue" into a compile-time question, so the lack of a setter can be
// asserted without breaking the build.
template <typename V>
concept CanSet = requires(V view)
{
    view.SetValue(Option<int>(1));
};

} // namespace

TEST(ReactiveOption, StartsEmptyOrWithItsValue)
{
    ReactiveOption<std::string> empty;
    EXPECT_FALSE(empty.HasValue());
    Recorder first;
    first.Watch(empty);
    EXPECT_EQ(first.Seen, std::vector<std::string> {"Nothing"});

    ReactiveOption<std::shared_ptr<std::string>> fromNull(std::shared_ptr<std::string> {});
    EXPECT_FALSE(fromNull.HasValue());
    ReactiveOption<std::string> present(std::string("ann"));
    EXPECT_TRUE(present.HasValue());
    EXPECT_EQ(present.Value(), Option<std::string>("ann"));
}

TEST(ReactiveOption, TellsOnlyRealChangesInSubscriptionOrder)
{
    ReactiveOption<std::string> user;
    std::vector<std::string> order;
    auto a = user.OnChanges().Subscribe(
        [&](const Option<std::string>& v) { order.push_back("a:" + v.ToString()); });
    auto b = user.OnChanges().Subscribe(
        [&](const Option<std::string>& v) { order.push_back("b:" + v.ToString()); });
    // Drops the "Nothing" that each subscriber got on joining, so only the changes below are
    // compared.
    order.clear();

    user.SetNothing(); // already empty
    user.SetValue(std::string("ann"));
    user.SetValue(std::string("ann")); // equal
    user.SetNothing();
    EXPECT_EQ(
        order, (std::vector<std::string> {"a:Something(ann)", "b:Something(ann)", "a:Nothing", "b:Nothing"}));
}

TEST(ReactiveOption, ALateSubscriberStartsFromTheLatestOption)
{
    ReactiveOption<int> score;
    score.SetValue(1);
    score.SetValue(2);
    score.SetValue(3);
    Recorder late;
    late.Watch(score);
    score.SetValue(4);
    EXPECT_EQ(late.Seen, (std::vector<std::string> {"Something(3)", "Something(4)"}));
}

TEST(ReactiveOption, ASubscribersErrorReachesTheWriter)
{
    ReactiveOption<int> value;
    bool laterTold = false;
    auto failing = value.OnChanges().Subscribe([](const Option<int>& v) {
        // The test for a value is needed because subscribing already delivers Nothing; an
        // unconditional throw would fail there and not in SetValue.
        if (v.IsSomething())
            throw InvalidOperationException("subscriber failed");
    });
    auto later = value.OnChanges().Subscribe([&](const Option<int>& v) { laterTold = v.IsSomething(); });
    EXPECT_THROW(value.SetValue(1), InvalidOperationException);
    // The new value is kept although the notification failed, so a writer who catches the error
    // must not assume that nothing changed. The later subscriber was not told.
    EXPECT_EQ(value.Value(), Option<int>(1));
    EXPECT_FALSE(laterTold);
}

TEST(ReactiveOption, AfterDisposeItCompletesAndTellsNobody)
{
    ReactiveOption<int> value(5);
    Recorder before;
    before.Watch(value);
    value.Dispose();
    // A second Dispose does no harm.
    value.Dispose();
    EXPECT_TRUE(before.Completed);

    Recorder after;
    // Watching a disposed option completes at once and delivers no value, not even the current
    // one.
    after.Watch(value);
    EXPECT_TRUE(after.Completed);
    EXPECT_TRUE(after.Seen.empty());

    // Writing still works after Dispose and changes Value(), but the old subscriber hears nothing
    // of it.
    value.SetValue(6);
    EXPECT_EQ(value.Value(), Option<int>(6));
    EXPECT_EQ(before.Seen, std::vector<std::string> {"Something(5)"});
}

TEST(ReactiveOption, AReadonlyViewFollowsTheWatchedValue)
{
    ReactiveOption<int> value;
    ReadonlyReactiveOption<int> view = value.ToReadonly();
    Recorder recorder;
    recorder.Watch(view);
    // The write goes to the original. The view shows it in Value() and passes it on to its own
    // subscribers, so it is no snapshot.
    value.SetValue(2);
    EXPECT_EQ(view.Value(), Option<int>(2));
    EXPECT_TRUE(view.HasValue());
    EXPECT_EQ(recorder.Seen, (std::vector<std::string> {"Nothing", "Something(2)"}));
    static_assert(!CanSet<ReadonlyReactiveOption<int>>, "a view cannot set the value");
}
