/*
 * Exercises Option and the functional helpers around it: wrapping, equality, mapping, binding,
 * currying, ranges and the filtering of a stream. Most tests pass a lambda that counts its calls,
 * because the rules concern not only the result but also whether and when a function runs. An
 * absent value skips the function, sequences run it only when walked, and functions of several
 * arguments run it only once the last argument is there. Walk turns a lazy sequence into a vector
 * and so marks the moment at which that work happens.
 */
#include "Runtime/Subject.h"
#include "Tools/Functional/ActionExt.h"
#include "Tools/Functional/F.h"
#include "Tools/Functional/Option.h"
#include "Tools/Functional/WhereSomething.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Kavelo;

namespace {

// Has no equality operator, so shared pointers to it can be compared only by identity.
struct Plain {
    int Value = 0;
};
// Its defaulted equality lets two separate shared objects with the same Value count as equal
// inside an Option.
struct Comparable {
    int Value = 0;
    bool operator==(const Comparable&) const = default;
};
// The virtual destructor makes the type polymorphic, which a downcast at run time needs.
struct Animal {
    virtual ~Animal() = default;
};
struct Dog : Animal { };
struct Cat : Animal { };

// Each call walks the sequence anew, so calling it twice shows whether a sequence can be
// restarted.
template <typename T>
std::vector<T> Walk(const Enumerable<T>& sequence)
{
    return sequence.ToVector();
}

} // namespace

TEST(Option, EmptyByDefaultAndFromNull)
{
    Option<int> number;
    EXPECT_EQ(number.ToString(), "Nothing");
    EXPECT_TRUE(number == F::Nothing());
    // The two iterators come from separate AsEnumerable calls, so the ends of empty sequences have
    // to compare equal across sequences.
    EXPECT_EQ(number.AsEnumerable().begin(), number.AsEnumerable().end());

    // Converting a null pointer to an Option quietly gives Nothing, while F::Something treats the
    // same pointer as a caller's mistake and throws.
    Option<std::shared_ptr<Plain>> fromNull = std::shared_ptr<Plain>();
    EXPECT_TRUE(fromNull.IsNothing());
    try {
        (void)F::Something(std::shared_ptr<Plain>());
        FAIL() << "a null value was wrapped";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "value");
        EXPECT_EQ(std::string(error.what()),
            "Cannot wrap a null value in a 'Something'; use 'Nothing' instead (Parameter 'value')");
    }
}

TEST(Option, PlainValuesAreAlwaysPresent)
{
    // Zero, false and the empty string are real values. Absence comes from null or Nothing, not
    // from a value that looks empty.
    EXPECT_TRUE(Option<int>(0).IsSomething());
    EXPECT_TRUE(Option<bool>(false).IsSomething());
    EXPECT_TRUE(Option<std::string>("").IsSomething());
    EXPECT_TRUE(Option<Plain>(Plain {}).IsSomething());
}

TEST(Option, EqualityByTheValuesOwnEquality)
{
    EXPECT_EQ(Option<int>(5), Option<int>(5));
    EXPECT_NE(Option<int>(5), Option<int>());
    EXPECT_NE(Option<int>(5), Option<int>(6));
    EXPECT_EQ(Option<int>(), Option<int>());
    EXPECT_FALSE(Option<int>(5) != Option<int>(5));

    // Shared objects without an equality of their own compare by identity.
    auto a = std::make_shared<Plain>(Plain {1});
    auto b = std::make_shared<Plain>(Plain {1});
    EXPECT_NE(Option<std::shared_ptr<Plain>>(a), Option<std::shared_ptr<Plain>>(b));
    EXPECT_EQ(Option<std::shared_ptr<Plain>>(a), Option<std::shared_ptr<Plain>>(a));
    auto c = std::make_shared<Comparable>(Comparable {1});
    auto d = std::make_shared<Comparable>(Comparable {1});
    EXPECT_EQ(Option<std::shared_ptr<Comparable>>(c), Option<std::shared_ptr<Comparable>>(d));
}

TEST(Option, TextForm)
{
    EXPECT_EQ(Option<int>(42).ToString(), "Something(42)");
    EXPECT_EQ(Option<std::string>("ab").ToString(), "Something(ab)");
    // The outer Option is present although the one inside it is empty; the two levels are not
    // merged.
    EXPECT_EQ(Option<Option<int>>(Option<int>()).ToString(), "Something(Nothing)");
}

TEST(Option, SelectAndSwitchCallOnlyTheCaseAtHand)
{
    int nothingCalls = 0;
    int somethingCalls = 0;
    auto onNothing = [&] {
        ++nothingCalls;
        return std::string("none");
    };
    auto onSomething = [&](int value) {
        ++somethingCalls;
        return std::to_string(value);
    };
    EXPECT_EQ(Option<int>(3).Select(onNothing, onSomething), "3");
    EXPECT_EQ(std::pair(nothingCalls, somethingCalls), std::pair(0, 1));
    EXPECT_EQ(Option<int>().Select(onNothing, onSomething), "none");
    EXPECT_EQ(std::pair(nothingCalls, somethingCalls), std::pair(1, 1));

    int runs = 0;
    // The weights 10 and 1 tell the branches apart: a sum of 1 means that only the second ran, and
    // only once.
    Unit result = Option<int>(1).Switch([&] { runs += 10; }, [&](int) { runs += 1; });
    EXPECT_EQ(result, F::Unit());
    EXPECT_EQ(runs, 1);
}

TEST(Option, AsEnumerableOutlivesATemporaryOption)
{
    std::vector<std::string> seen;
    // Before C++23 a range-for does not keep the temporary Option alive, only the sequence it
    // returned. The sequence must therefore hold the value itself, or the loop would read a
    // destroyed string.
    for (const auto& text : Option<std::string>("kept").AsEnumerable())
        seen.push_back(text);
    EXPECT_EQ(seen, std::vector<std::string> {"kept"});
}

TEST(Option, MapCallsOnlyForAPresentValueAndRefusesNull)
{
    int calls = 0;
    auto twice = [&](int value) {
        ++calls;
        return value * 2;
    };
    EXPECT_EQ(Option<int>().Map(twice), F::Nothing());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Option<int>(4).Map(twice), Option<int>(8));
    EXPECT_EQ(calls, 1);
    // A null result is refused with an error and not turned into Nothing. A step that may have no
    // result belongs in Bind.
    EXPECT_THROW(Option<int>(1).Map([](int) { return std::shared_ptr<Plain>(); }), ArgumentNullException);
}

TEST(Option, MapOfAFunctionOfSeveralArgumentsFixesTheFirst)
{
    int calls = 0;
    // The digits show which argument landed where: 1 from the Option, then 2 and 3, give 100 + 20
    // + 3 = 123. Map itself calls nothing, it only fixes the first argument.
    auto add3 = [&](int a, int b, int c) {
        ++calls;
        return a * 100 + b * 10 + c;
    };
    auto partial = Option<int>(1).Map(add3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(partial.Select([] { return -1; }, [](const auto& f) { return f(2, 3); }), 123);
    EXPECT_TRUE(Option<int>().Map(add3).IsNothing());
}

TEST(Option, BindGivesTheStepsOptionAsItComes)
{
    int calls = 0;
    auto half = [&](int value) {
        ++calls;
        // For 8 the step gives 4 and for 3 it gives an empty Option, which Bind passes on
        // unwrapped. The empty Option never reaches the step, hence two calls for three binds.
        return value % 2 == 0 ? Option<int>(value / 2) : Option<int>();
    };
    EXPECT_EQ(Option<int>(8).Bind(half), Option<int>(4));
    EXPECT_EQ(Option<int>(3).Bind(half), F::Nothing());
    EXPECT_EQ(Option<int>().Bind(half), F::Nothing());
    EXPECT_EQ(calls, 2);
}

TEST(Option, BindToASequenceRunsOncePerWalk)
{
    int calls = 0;
    auto upTo = [&](int value) {
        ++calls;
        return Walk(F::Range(1, value));
    };
    // Binding to a sequence is lazy and keeps no results, so a step with side effects repeats them
    // on each walk. An empty Option gives an empty sequence without calling the step.
    auto sequence = Option<int>(3).Bind(upTo);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Walk(sequence), (std::vector<int> {1, 2, 3}));
    EXPECT_EQ(Walk(sequence), (std::vector<int> {1, 2, 3}));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Walk(Option<int>().Bind(upTo)).empty());
    EXPECT_EQ(calls, 2);
}

TEST(Option, WhereKeepsTheValueWhileThePredicateHolds)
{
    EXPECT_EQ(Option<int>(5).Where([](int v) { return v > 1; }), Option<int>(5));
    EXPECT_EQ(Option<int>(0).Where([](int v) { return v > 1; }), F::Nothing());
    bool called = false;
    // The lambda sets the flag as it returns, so the flag stays false only if the predicate was
    // not called.
    EXPECT_EQ(Option<int>().Where([&](int) { return called = true; }), F::Nothing());
    EXPECT_FALSE(called);
}

TEST(Option, OfTypeNarrowsToADerivedType)
{
    std::shared_ptr<const Animal> dog = std::make_shared<Dog>();
    Option<std::shared_ptr<const Animal>> animal = dog;
    auto asDog = animal.OfType<Dog>();
    EXPECT_TRUE(asDog.IsSomething());
    // The narrowed Option refers to the same object, not to a copy of it.
    EXPECT_EQ(asDog.ValueUnsafe().get(), dog.get());
    EXPECT_TRUE(animal.OfType<Cat>().IsNothing());
}

TEST(Option, WhereOverASequenceOfOptions)
{
    std::vector<Option<int>> options {1, Nothing::Default, 2, 3};
    int calls = 0;
    auto kept = Where(options, [&](int v) {
        ++calls;
        return v > 1;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Walk(kept), (std::vector<int> {2, 3}));
    // Four options but three calls, as the empty one is dropped before the predicate sees it.
    EXPECT_EQ(calls, 3);
}

TEST(Option, EffectsAndDefaults)
{
    int runs = 0;
    // ForEach tells whether it ran through an Option<Unit>, which is present after a run and empty
    // otherwise.
    EXPECT_EQ(Option<int>(1).ForEach([&](int) { ++runs; }), Option<Unit>(Unit {}));
    EXPECT_EQ(Option<int>().ForEach([&](int) { ++runs; }), F::Nothing());
    Option<int>().IfSomething([&](int) { ++runs; });
    EXPECT_EQ(runs, 1);

    int fallbacks = 0;
    auto fallback = [&] {
        ++fallbacks;
        return 9;
    };
    EXPECT_EQ(Option<int>(1).GetOrElse(fallback), 1);
    EXPECT_EQ(Option<int>().GetOrElse(fallback), 9);
    // A fallback given as a function is called only when the Option is empty, so a costly default
    // costs nothing for a present value.
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(Option<int>().GetOrElse(7), 7);

    EXPECT_EQ(Option<int>(1).OrElse(Option<int>(2)), Option<int>(1));
    EXPECT_EQ(Option<int>().OrElse(Option<int>()), F::Nothing());
    EXPECT_EQ(Option<int>().OrElse([] { return Option<int>(3); }), Option<int>(3));

    // ValueUnsafe is for callers who already know that a value is present; on an empty Option it
    // throws.
    EXPECT_THROW((void)Option<int>().ValueUnsafe(), InvalidOperationException);
}

TEST(Option, IfBothSomethingRunsExactlyOneAction)
{
    std::vector<std::string> log;
    auto onFalse = [&] { log.push_back("false"); };
    auto onTrue = [&](int a, int b) { log.push_back(std::to_string(a) + "," + std::to_string(b)); };
    // One missing value on either side is enough for the "false" action, and it runs once, not
    // once per missing value.
    IfBothSomething(Option<int>(1), Option<int>(), onFalse, onTrue);
    IfBothSomething(Option<int>(), Option<int>(2), onFalse, onTrue);
    IfBothSomething(Option<int>(1), Option<int>(2), onFalse, onTrue);
    EXPECT_EQ(log, (std::vector<std::string> {"false", "false", "1,2"}));
}

TEST(Option, SelectManyDrawsFromBothOptions)
{
    bool projected = false;
    // The projection needs both values, so it is skipped when the second step gives Nothing. In
    // the sum below, 1 leads to 2 and the projection adds them to 3.
    auto none = Option<int>(1).SelectMany([](int) { return Option<int>(); },
        [&](int a, int b) {
            projected = true;
            return a + b;
        });
    EXPECT_TRUE(none.IsNothing());
    EXPECT_FALSE(projected);
    auto sum = Option<int>(1).SelectMany(
        [](int a) { return Option<int>(a + 1); }, [](int a, int b) { return a + b; });
    EXPECT_EQ(sum, Option<int>(3));
}

TEST(Option, ApplyOfWrappedFunctions)
{
    int calls = 0;
    Option<std::function<int(int)>> square = std::function<int(int)>([&](int v) {
        ++calls;
        return v * v;
    });
    EXPECT_EQ(Apply(square, Option<int>()), F::Nothing());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Apply(square, Option<int>(3)), Option<int>(9));
    EXPECT_EQ(Apply(Option<std::function<int(int)>>(), Option<int>(3)), F::Nothing());

    std::vector<std::string> args;
    Option<std::function<int(int, std::string, char)>> three =
        std::function<int(int, std::string, char)>([&](int a, std::string b, char c) {
            args.push_back(std::to_string(a) + b + c);
            return 0;
        });
    // Each Apply fixes one more argument and gives a wrapped function of the rest. The log stays
    // empty until the third one supplies the last argument, and "1bc" confirms the order.
    auto partial = Apply(three, Option<int>(1));
    EXPECT_TRUE(args.empty());
    auto fixedTwo = Apply(partial, Option<std::string>("b"));
    auto result = Apply(fixedTwo, Option<char>('c'));
    EXPECT_EQ(result, Option<int>(0));
    EXPECT_EQ(args, std::vector<std::string> {"1bc"});
}

TEST(F, CurryPipeTapAndPair)
{
    auto add = F::Curry([](int a, int b) { return a + b; });
    EXPECT_EQ(add(1)(2), 3);
    int calls = 0;
    auto join = F::Curry([&](std::string a, std::string b, std::string c) {
        ++calls;
        return a + b + c;
    });
    auto waiting = join("x")("y");
    EXPECT_EQ(calls, 0);
    // A partly applied function can be used again. It has to keep its own "x" and "y" after the
    // first call, or "xyw" would come out wrong.
    EXPECT_EQ(waiting("z"), "xyz");
    EXPECT_EQ(waiting("w"), "xyw");
    EXPECT_EQ(calls, 2);

    // CurryFirst splits off only the first argument and takes the others together: 10 - 1 - 2 - 3
    // = 4.
    auto first = F::CurryFirst([](int a, int b, int c, int d) { return a - b - c - d; });
    EXPECT_EQ(first(10)(1, 2, 3), 4);

    int runs = 0;
    // With a function that returns nothing, Pipe hands back its input; with one that returns a
    // value, as in the 5 below, it gives that value.
    EXPECT_EQ(F::Pipe(4, [&](int) { ++runs; }), 4);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(F::Pipe(4, [](int v) { return v + 1; }), 5);
    EXPECT_EQ(F::Tap([&](int) { ++runs; })(7), 7);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(F::Pair(std::string("k"), 1), std::make_pair(std::string("k"), 1));
}

// Both ends belong to the range, and a start above the end gives an empty range, not a descending
// one. The largest int needs care, since stepping past it would overflow.
TEST(F, RangeIsInclusiveAndRestartsOnEveryWalk)
{
    EXPECT_EQ(Walk(F::Range('a', 'e')), (std::vector<char> {'a', 'b', 'c', 'd', 'e'}));
    EXPECT_EQ(Walk(F::Range(3, 3)), (std::vector<int> {3}));
    EXPECT_TRUE(Walk(F::Range(5, 3)).empty());
    auto range = F::Range(-2, 1);
    EXPECT_EQ(Walk(range), (std::vector<int> {-2, -1, 0, 1}));
    EXPECT_EQ(Walk(range), (std::vector<int> {-2, -1, 0, 1}));
    // Up to the largest value of the type, the walk still ends.
    EXPECT_EQ(Walk(F::Range(2147483646, 2147483647)).size(), 2u);
}

TEST(ActionExt, ToFuncRunsTheActionOncePerCall)
{
    int runs = 0;
    auto function = ActionExt::ToFunc([&](int a, int b) { runs += a + b; });
    EXPECT_EQ(function(1, 2), Unit {});
    EXPECT_EQ(function(1, 2), Unit {});
    // Each call adds 1 + 2, so 6 proves that both calls ran the action.
    EXPECT_EQ(runs, 6);
}

TEST(WhereSomething, PassesOnlyPresentValuesInOrder)
{
    Subject<Option<std::string>> source;
    std::vector<std::string> seen;
    bool completed = false;
    auto subscription =
        WhereSomething(source.AsObservable())
            .Subscribe([&](const std::string& v) { seen.push_back(v); }, nullptr, [&] { completed = true; });
    // Empty options are dropped without ending the stream, and the completion of the source is
    // passed on.
    source.OnNext(Nothing::Default);
    source.OnNext(std::string("a"));
    source.OnNext(Nothing::Default);
    source.OnNext(std::string("b"));
    source.OnCompleted();
    EXPECT_EQ(seen, (std::vector<std::string> {"a", "b"}));
    EXPECT_TRUE(completed);
}
