#pragma once

#include "Runtime/Errors.h"
#include "Tools/Functional/Enumerable.h"

#include <fmt/format.h>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

namespace Kavelo {

/// The one value of operations that run only for their effect.
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// The absence of a value, whatever its type. It converts into an empty Option of any type.
struct Nothing {
    static const Nothing Default;
    bool operator==(const Nothing&) const = default;
};
inline const Nothing Nothing::Default {};

/// Types whose values can be null: pointers, shared objects and functions. Every other value is
/// present, also 0, false and an empty text.
template <typename T>
concept Nullable = std::is_pointer_v<T> || requires(const T& value)
{
    {
        value == nullptr
        } -> std::convertible_to<bool>;
};

template <typename T>
bool IsNull(const T& value)
{
    if constexpr (Nullable<T>)
        return value == nullptr;
    else
        return false;
}

template <typename T>
class Option;

template <typename T>
struct IsOption : std::false_type {
};
template <typename T>
struct IsOption<Option<T>> : std::true_type {
};

namespace Detail {

/// The std::function of a callable whose call operator is not a template, such as a plain lambda.
template <typename F>
using FunctionOf = decltype(std::function(std::declval<std::decay_t<F>>()));

/// A function of the remaining arguments that calls the given one with the first argument fixed.
template <typename R, typename First, typename... Rest>
std::function<R(Rest...)> BindFirst(std::function<R(First, Rest...)> function, std::decay_t<First> first)
{
    return [function = std::move(function), first = std::move(first)](
               Rest... rest) -> R { return function(first, std::forward<Rest>(rest)...); };
}

} // namespace Detail

/// A present value on its way into an Option; refuses null.
template <typename T>
class Something {
public:
    explicit Something(T value) : _value(std::move(value))
    {
        if (IsNull(_value))
            throw ArgumentNullException(
                "value", "Cannot wrap a null value in a 'Something'; use 'Nothing' instead");
    }
    const T& Value() const { return _value; }

private:
    T _value;
};

/// Text of a held value for diagnostics: its own ToString when it has one, else its formatted value.
template <typename T>
std::string ValueText(const T& value)
{
    if constexpr (requires { value->ToString(); })
        return value->ToString();
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (fmt::is_formattable<T>::value)
        return fmt::format("{}", value);
    else
        return "?";
}

/// Equality of held values: the type's own equality, through shared objects too; identity for
/// shared objects whose type defines none.
template <typename T>
bool ValuesEqual(const T& a, const T& b)
{
    if constexpr (requires { *a == *b; } && Nullable<T>)
        return a == b || (a && b && *a == *b);
    else
        return a == b;
}

/// Either Nothing or one present value: every value of the game that may be absent travels as one.
/// Values come out only through Select, Switch and the operations built on them.
template <typename T>
class Option {
public:
    using ValueType = T;

    Option() = default;
    Option(Nothing) { }
    /// A null value gives Nothing; F::Something is the strict form.
    Option(T value)
    {
        if (!IsNull(value))
            _value.emplace(std::move(value));
    }
    Option(Something<T> something) : _value(something.Value()) { }
    /// A value of a type that converts to T, such as a text literal or a derived shared object.
    template <typename U>
    requires(std::is_convertible_v<U, T> && !std::is_same_v<std::decay_t<U>, T> &&
        !std::is_same_v<std::decay_t<U>, Nothing> && !std::is_same_v<std::decay_t<U>, Option>)
        Option(U&& value)
        : Option(T(std::forward<U>(value)))
    {
    }

    /// Calls exactly one of the two functions: the first when empty, the second with the value.
    template <typename OnNothing, typename OnSomething>
    auto Select(OnNothing&& onNothing, OnSomething&& onSomething) const
        -> std::common_type_t<std::invoke_result_t<OnSomething, const T&>, std::invoke_result_t<OnNothing>>
    {
        if (_value)
            return onSomething(*_value);
        return onNothing();
    }

    /// Runs exactly one of the two actions.
    template <typename OnNothing, typename OnSomething>
    Unit Switch(OnNothing&& onNothing, OnSomething&& onSomething) const
    {
        if (_value)
            onSomething(*_value);
        else
            onNothing();
        return {};
    }

    bool IsSomething() const { return _value.has_value(); }
    bool IsNothing() const { return !_value.has_value(); }

    /// The value transformed; a null result is refused.
    template <typename F>
    requires std::is_invocable_v<F, const T&>
    auto Map(F&& f) const -> Option<std::decay_t<std::invoke_result_t<F, const T&>>>
    {
        using R = std::decay_t<std::invoke_result_t<F, const T&>>;
        if (!_value)
            return {};
        return Option<R>(Something<R>(f(*_value)));
    }

    /// A function of several arguments given the value as its first one: the option holds the function
    /// of the remaining arguments, which is not called yet.
    template <typename F>
    requires(!std::is_invocable_v<F, const T&>) auto Map(F&& f) const
    {
        return MapFirst(Detail::FunctionOf<F>(std::forward<F>(f)));
    }

    /// The option that the next step gives, which may be empty. When the step gives a sequence, the
    /// result is a lazy sequence of its elements: the step runs only when the result is walked, once
    /// for every walk.
    template <typename F>
    auto Bind(F&& f) const
    {
        using Result = std::decay_t<std::invoke_result_t<F, const T&>>;
        if constexpr (IsOption<Result>::value) {
            if (!_value)
                return Result();
            return Result(f(*_value));
        } else {
            static_assert(
                std::ranges::input_range<Result>, "Bind takes a step that gives an Option or a sequence");
            return BindSequence<Result>(std::decay_t<F>(std::forward<F>(f)));
        }
    }

    /// This option while the predicate holds for its value, else empty.
    template <typename Predicate>
    Option Where(Predicate&& predicate) const
    {
        if (_value && predicate(*_value))
            return *this;
        return {};
    }

    /// The held shared object as the derived type R when it is one, else empty.
    template <typename R>
    auto OfType() const
    {
        using Element = typename T::element_type;
        using Target = std::conditional_t<std::is_const_v<Element>, const R, R>;
        if (!_value)
            return Option<std::shared_ptr<Target>>();
        return Option<std::shared_ptr<Target>>(std::dynamic_pointer_cast<Target>(*_value));
    }

    /// The value drawn from this option and one from the option that bind gives, combined.
    template <typename BindF, typename Project>
    auto SelectMany(BindF&& bind, Project&& project) const
    {
        using Middle = typename std::decay_t<std::invoke_result_t<BindF, const T&>>::ValueType;
        using R = std::decay_t<std::invoke_result_t<Project, const T&, const Middle&>>;
        if (!_value)
            return Option<R>();
        return bind(*_value).Select([] { return Option<R>(); },
            [&](const Middle& middle) { return Option<R>(Something<R>(project(*_value, middle))); });
    }

    /// Runs the action on the value when there is one; the result holds Unit then.
    template <typename Action>
    Option<Unit> ForEach(Action&& action) const
    {
        if (!_value)
            return {};
        action(*_value);
        return Option<Unit>(Unit {});
    }

    template <typename Action>
    Unit IfSomething(Action&& action) const
    {
        if (_value)
            action(*_value);
        return {};
    }

    T GetOrElse(T defaultValue) const { return _value ? *_value : std::move(defaultValue); }

    template <typename Fallback>
    requires std::is_invocable_r_v<T, Fallback> T GetOrElse(Fallback&& fallback)
    const { return _value ? *_value : fallback(); }

    Option OrElse(Option right) const { return _value ? *this : std::move(right); }

    template <typename Right>
    requires std::is_invocable_r_v<Option, Right> Option OrElse(Right&& right)
    const { return _value ? *this : right(); }

    /// The value, for plumbing that has already tested for it; fails on an empty option.
    const T& ValueUnsafe() const
    {
        if (!_value)
            throw InvalidOperationException();
        return *_value;
    }

    /// Zero or one element, for range-based loops.
    const T* begin() const { return _value ? &*_value : nullptr; }
    const T* end() const { return _value ? &*_value + 1 : nullptr; }
    /// A copy of the option as a sequence of zero or one element, safe to walk after this one is gone.
    Option AsEnumerable() const { return *this; }

    bool Equals(const Option& other) const
    {
        if (_value.has_value() != other._value.has_value())
            return false;
        return !_value || ValuesEqual(*_value, *other._value);
    }
    bool operator==(const Option& other) const { return Equals(other); }
    bool operator==(Nothing) const { return !_value; }

    std::string ToString() const { return _value ? "Something(" + ValueText(*_value) + ")" : "Nothing"; }

private:
    template <typename R, typename First, typename... Rest>
    Option<std::function<R(Rest...)>> MapFirst(std::function<R(First, Rest...)> function) const
    {
        static_assert(sizeof...(Rest) > 0, "Map takes a function of the value");
        if (!_value)
            return {};
        return Option<std::function<R(Rest...)>>(
            Something<std::function<R(Rest...)>>(Detail::BindFirst(std::move(function), *_value)));
    }

    template <typename Result, typename F>
    auto BindSequence(F f) const
    {
        using V = std::ranges::range_value_t<Result>;
        struct Walk {
            std::optional<Result> Values;
            std::ranges::iterator_t<const Result> It {};
            bool Started = false;
        };
        return Enumerable<V>([option = *this, f] {
            auto walk = std::make_shared<Walk>();
            return typename Enumerable<V>::Cursor([option, f, walk]() -> std::optional<V> {
                if (!walk->Started) {
                    walk->Started = true;
                    if (!option._value)
                        return std::nullopt;
                    walk->Values.emplace(f(*option._value));
                    walk->It = std::ranges::begin(std::as_const(*walk->Values));
                }
                if (!walk->Values || walk->It == std::ranges::end(std::as_const(*walk->Values)))
                    return std::nullopt;
                return V(*walk->It++);
            });
        });
    }

    std::optional<T> _value;
};

/// A wrapped function applied to a wrapped argument. A function of one argument gives its result,
/// refused when null; a function of more gives the function of the remaining arguments, not called yet.
/// Empty when either option is empty, and then nothing is called.
template <typename R, typename First, typename... Rest>
auto Apply(
    const Option<std::function<R(First, Rest...)>>& function, const Option<std::decay_t<First>>& argument)
{
    if constexpr (sizeof...(Rest) == 0) {
        return function.Select([] { return Option<std::decay_t<R>>(); },
            [&](const std::function<R(First)>& f) {
                return argument.Select([] { return Option<std::decay_t<R>>(); },
                    [&](const std::decay_t<First>& value) {
                        return Option<std::decay_t<R>>(Something<std::decay_t<R>>(f(value)));
                    });
            });
    } else {
        using Partial = std::function<R(Rest...)>;
        return function.Select([] { return Option<Partial>(); },
            [&](const std::function<R(First, Rest...)>& f) {
                return argument.Select([] { return Option<Partial>(); },
                    [&](const std::decay_t<First>& value) {
                        return Option<Partial>(Something<Partial>(Detail::BindFirst(f, value)));
                    });
            });
    }
}

/// The present values of a sequence of options for which the predicate holds, in order. Lazy: the
/// predicate runs while the result is walked, anew on every walk. The source is copied.
template <std::ranges::input_range Range, typename Predicate>
requires IsOption<std::ranges::range_value_t<Range>>::value auto Where(Range source, Predicate predicate)
{
    using V = typename std::ranges::range_value_t<Range>::ValueType;
    auto shared = std::make_shared<const Range>(std::move(source));
    return Enumerable<V>([shared, predicate] {
        return typename Enumerable<V>::Cursor(
            [shared, predicate, it = std::ranges::begin(*shared)]() mutable -> std::optional<V> {
                while (it != std::ranges::end(*shared)) {
                    auto option = Option<V>(*it++).Where(predicate);
                    if (option.IsSomething())
                        return option.ValueUnsafe();
                }
                return std::nullopt;
            });
    });
}

/// Runs False when either option is empty, else True with both values, the first option's first.
template <typename T, typename OnFalse, typename OnTrue>
Unit IfBothSomething(const Option<T>& first, const Option<T>& second, OnFalse&& onFalse, OnTrue&& onTrue)
{
    if (first.IsSomething() && second.IsSomething())
        onTrue(first.ValueUnsafe(), second.ValueUnsafe());
    else
        onFalse();
    return {};
}

} // namespace Kavelo
