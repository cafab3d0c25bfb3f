/*
 * Pins down how values travel from subjects, properties and events to their subscribers, and what
 * happens when a subscriber changes or destroys the source in the middle of a delivery. Most tests
 * push values in by hand and compare the list of what was heard. The operators that depend on time
 * run on a TestLoop, which must exist before them and moves only when the test runs it. FirstAsync
 * links the streams to tasks at the end.
 */
#include "Runtime/Event.h"
#include "Runtime/FirstAsync.h"
#include "Runtime/Subject.h"
#include "Runtime/Task.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

// The virtual destructor makes the type polymorphic, which a run-time check for Derived needs.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {
    int Value = 0;
};

} // namespace

TEST(Subject, DeliversInSubscriptionOrderAndSurvivesChangesDuringADelivery)
{
    Subject<int> subject;
    std::vector<std::string> heard;
    Subscription second;
    Subscription added;
    auto first = subject.Subscribe([&](int v) {
        heard.push_back("first " + std::to_string(v));
        if (v == 1) {
            second.Dispose(); // removed during the delivery: hears nothing more
            // A subscriber added during a delivery must not hear the value being delivered, or a
            // handler that keeps subscribing could prolong it without end. It first hears 2.
            added = subject.Subscribe([&](int w) { heard.push_back("added " + std::to_string(w)); });
        }
    });
    second = subject.Subscribe([&](int v) { heard.push_back("second " + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(heard, std::vector<std::string>({"first 1", "first 2", "added 2"}));
}

TEST(Subject, ASubscriberMayDestroyTheSubjectDuringADelivery)
{
    auto subject = std::make_unique<Subject<int>>();
    int later = 0;
    // The subject dies while its own OnNext is still on the stack, so the delivery must not touch
    // it afterwards and must not go on to the second subscriber.
    auto first = subject->Subscribe([&](int) { subject.reset(); });
    auto second = subject->Subscribe([&](int) { ++later; });
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(later, 0);
    first.Dispose(); // ending a subscription after its subject is gone is harmless
}

TEST(Subject, ASubscribersErrorReachesTheEmitterAndTheSubscriptionStays)
{
    Subject<int> subject;
    std::vector<int> after;
    auto failing = subject.Subscribe([](int v) {
        if (v == 1)
            throw InvalidOperationException("subscriber broke");
    });
    auto next = subject.Subscribe([&](int v) { after.push_back(v); });
    // The error cuts the delivery of 1 short, so the later subscriber misses that value. The next
    // value passes through the failing subscriber again and reaches both.
    EXPECT_THROW(subject.OnNext(1), InvalidOperationException);
    subject.OnNext(2);
    EXPECT_EQ(after, std::vector<int>({2}));
}

TEST(Subject, DisposedSubjectRefusesValuesAndCompletedOneTellsLateSubscribers)
{
    Subject<int> disposed;
    disposed.Dispose();
    EXPECT_THROW(disposed.OnNext(1), ObjectDisposedException);

    Subject<int> completed;
    completed.OnCompleted();
    bool told = false;
    // The null is the missing error handler. Completion is reported during Subscribe itself, since
    // the subject has nothing more to send.
    auto late = completed.AsObservable().Subscribe([](int) {}, nullptr, [&] { told = true; });
    EXPECT_TRUE(told);
}

TEST(ReplaySubject, GivesTheLatestValueAtOnceBeforeSubscribeReturns)
{
    ReplaySubject<int> subject(1);
    // Only the latest value is held: 2 replaces the initial 1, then 3 replaces 2, and a new
    // subscriber starts with 3.
    subject.OnNext(2);
    subject.OnNext(3);
    std::vector<int> heard;
    auto subscription = subject.Subscribe([&](int v) { heard.push_back(v); });
    EXPECT_EQ(heard, std::vector<int>({3}));
    subject.OnNext(4);
    EXPECT_EQ(heard, std::vector<int>({3, 4}));
}

TEST(ReactiveProperty, SkipsEqualWritesAndCompletesOnDispose)
{
    ReactiveProperty<int> property(0);
    std::vector<int> heard;
    bool completed = false;
    // A new subscriber hears the current value at once, which is where the 0 in the list comes
    // from.
    auto subscription = property.AsObservable().Subscribe(
        [&](int v) { heard.push_back(v); }, nullptr, [&] { completed = true; });
    property.SetValue(0);
    property.SetValue(5);
    property.SetValue(5);
    property.Dispose();
    // After Dispose a write still changes the stored value but reaches no subscriber. A disposed
    // Subject differs: its OnNext throws.
    property.SetValue(6);
    EXPECT_EQ(heard, std::vector<int>({0, 5}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(property.Value(), 6);
}

TEST(Observable, WhereSelectSkipWhileAndOfTypeShapeTheValues)
{
    Subject<int> numbers;
    std::vector<std::string> heard;
    auto subscription = numbers.AsObservable()
                            .SkipWhile([](int v) { return v < 3; })
                            .Where([](int v) { return v % 2 == 1; })
                            .Select([](int v) { return std::to_string(v * 10); })
                            .Subscribe([&](const std::string& v) { heard.push_back(v); });
    // 1 and 2 are skipped; 3 opens SkipWhile for good, so the second 1 passes although it is below
    // 3. Where then drops 4, and 3, 1 and 5 come out times ten.
    for (int v : {1, 2, 3, 1, 4, 5})
        numbers.OnNext(v);
    EXPECT_EQ(heard, std::vector<std::string>({"30", "10", "50"}));

    Subject<std::shared_ptr<const Base>> states;
    int derived = 0;
    auto typed = states.AsObservable().OfType<Derived>().Subscribe(
        [&](const std::shared_ptr<const Derived>& d) { derived += d->Value; });
    auto value = std::make_shared<Derived>();
    value->Value = 7;
    // The plain Base is dropped by OfType, so the subscriber never gets a null pointer to read
    // Value from.
    states.OnNext(std::make_shared<Base>());
    states.OnNext(value);
    EXPECT_EQ(derived, 7);
}

TEST(Observable, FirstTakesOneValueAndEndsItsSubscription)
{
    ReplaySubject<int> subject(1);
    std::vector<int> heard;
    int completions = 0;
    // The replayed 1 arrives while Subscribe is still running, before the caller holds the
    // subscription. First has to end it even then, which the HasObservers check below confirms.
    auto subscription = subject.AsObservable().First().Subscribe(
        [&](int v) { heard.push_back(v); }, nullptr, [&] { ++completions; });
    subject.OnNext(2);
    EXPECT_EQ(heard, std::vector<int>({1}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Observable, CombineLatestWaitsForBothThenFollowsEither)
{
    ReplaySubject<int> left(1);
    Subject<std::string> right;
    std::vector<std::string> heard;
    auto subscription =
        CombineLatest(left.AsObservable(), right.AsObservable(), [](int l, const std::string& r) {
            return std::to_string(l) + r;
        }).Subscribe([&](const std::string& v) { heard.push_back(v); });
    // The right side has sent nothing yet, so 2 only replaces the remembered 1. The first output
    // is therefore "2a", and no pair with 1 appears.
    left.OnNext(2);
    right.OnNext("a");
    left.OnNext(3);
    right.OnNext("b");
    EXPECT_EQ(heard, std::vector<std::string>({"2a", "3a", "3b"}));
}

TEST(Observable, ThrottlePassesAValueAfterAQuietPeriodOfGameTime)
{
    TestLoop test;
    Subject<int> subject;
    std::vector<int> heard;
    auto subscription = subject.AsObservable().Throttle(1s).Subscribe([&](int v) { heard.push_back(v); });
    subject.OnNext(1);
    test.RunFor(0.5s);
    // The second value replaces the first and restarts the second of quiet, so it is due at 1.5 s.
    // After 0.9 s more the clock shows 1.4 s and nothing has passed.
    subject.OnNext(2);
    test.RunFor(0.9s);
    EXPECT_TRUE(heard.empty());
    // At scale zero game time stands still, so three real seconds do not count towards the quiet
    // period. The last 0.2 s then takes it past its end.
    test.Loop.SetTimeScale(0);
    test.RunFor(3s);
    EXPECT_TRUE(heard.empty());
    test.Loop.SetTimeScale(1);
    test.RunFor(0.2s);
    EXPECT_EQ(heard, std::vector<int>({2}));
}

TEST(Observable, ThrottleFirstDropsValuesForAPeriodAfterEachPassingOne)
{
    TestLoop test;
    Subject<int> subject;
    std::vector<int> heard;
    auto subscription =
        subject.AsObservable().ThrottleFirst(1s).Subscribe([&](int v) { heard.push_back(v); });
    // 1 passes and closes the gate until 1 s. 2 and 3 are dropped and do not lengthen the period,
    // so 4 passes at 1.1 s.
    subject.OnNext(1);
    subject.OnNext(2);
    test.RunFor(0.5s);
    subject.OnNext(3);
    test.RunFor(0.6s);
    subject.OnNext(4);
    EXPECT_EQ(heard, std::vector<int>({1, 4}));
}

TEST(Observable, TimeoutFailsWhenNoValueComesInTime)
{
    TestLoop test;
    Subject<int> subject;
    std::vector<int> heard;
    std::exception_ptr error;
    auto subscription = subject.AsObservable().Timeout(1s).Subscribe(
        [&](int v) { heard.push_back(v); }, [&](std::exception_ptr e) { error = e; });
    test.RunFor(0.8s);
    // Each value restarts the limit: at 1.6 s only 0.8 s have gone by since this one, and at 1.9 s
    // it is 1.1 s and the timeout strikes. The error ends the stream, so the 2 sent later is not
    // heard.
    subject.OnNext(1);
    test.RunFor(0.8s);
    EXPECT_FALSE(error);
    test.RunFor(0.3s);
    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), TimeoutException);
    subject.OnNext(2);
    EXPECT_EQ(heard, std::vector<int>({1}));
}

TEST(Event, RaisesInOrderRemovesByDelegateAndSurvivesItsOwnDestruction)
{
    struct Listener {
        std::vector<std::string>* Log;
        void OnRaise(int v) { Log->push_back("member " + std::to_string(v)); }
    };
    std::vector<std::string> log;
    Listener listener {&log};
    auto event = std::make_unique<Event<int>>();
    // The delegate holds the listener's address, so the listener must outlive its place in the
    // event. The same delegate value is what Remove searches for.
    auto handler = Delegate<void(int)>::Of<&Listener::OnRaise>(&listener);
    event->Add(handler);
    auto lambda = event->Subscribe([&](int v) {
        log.push_back("lambda " + std::to_string(v));
        if (v == 2)
            event.reset();
    });
    event->Raise(1);
    EXPECT_TRUE(event->Remove(handler));
    EXPECT_FALSE(event->Remove(handler));
    // The member handler is gone by now, so only the lambda hears 2, and it destroys the event
    // while Raise is still running.
    event->Raise(2);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(log, std::vector<std::string>({"member 1", "lambda 1", "lambda 2"}));
}

TEST(FirstAsync, CompletesWithAReplayedValueAtOnceAndEndsItsSubscriptionWhenCancelled)
{
    TestLoop test;
    ReplaySubject<int> replayed(4);
    auto now = FirstAsync(replayed.AsObservable());
    ASSERT_TRUE(now.IsCompleted());
    EXPECT_EQ(now.Result(), 4);

    Subject<int> later;
    // The filter sits before FirstAsync, so 1 does not complete the task and 2 does.
    auto waiting = FirstAsync(later.AsObservable().Where([](int v) { return v > 1; }));
    later.OnNext(1);
    EXPECT_FALSE(waiting.IsCompleted());
    later.OnNext(2);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.Result(), 2);

    auto cancelled = FirstAsync(later.AsObservable());
    EXPECT_TRUE(later.HasObservers());
    cancelled.Reset();
    // This also covers the completed task above: had it kept its subscription, the subject would
    // still have an observer.
    EXPECT_FALSE(later.HasObservers());
}
