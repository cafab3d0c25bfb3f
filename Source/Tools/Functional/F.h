#pragma once

#include "Tools/Functional/Enumerable.h"
#include "Tools/Functional/Option.h"

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Kavelo::F {

/// A present option; a null value is refused.
template <typename T>
Option<std::decay_t<T>> Something(T&& value)
{
    return Kavelo::Something<std::decay_t<T>>(std::forward<T>(value));
}

inline const Kavelo::Nothing& Nothing()
{
    return Kavelo::Nothing::Default;
}
inline Kavelo::Unit Unit()
{
    return {};
}

namespace Detail {

template <typename R, typename First, typename... Rest>
auto CurryFunction(std::function<R(First, Rest...)> function)
{
    if constexpr (sizeof...(Rest) == 0) {
        return function;
    } else {
        using Inner = decltype(CurryFunction(std::declval<std::function<R(Rest...)>>()));
        return std::function<Inner(First)>([function = std::move(function)](First first) {
            return CurryFunction(Kavelo::Detail::BindFirst(function, std::forward<First>(first)));
        });
    }
}

} // namespace Detail

/// A function of several arguments taken one at a time: Curry(add)(1)(2) is add(1, 2). The given
/// function runs only when the last argument arrives, anew on every such call.
template <typename R, typename... Args>
auto Curry(std::function<R(Args...)> function)
{
    static_assert(sizeof...(Args) >= 2, "Curry takes a function of two or more arguments");
    return Detail::CurryFunction(std::move(function));
}
template <typename Function>
auto Curry(Function function)
{
    return Curry(Kavelo::Detail::FunctionOf<Function>(std::move(function)));
}

/// A function of the first argument that gives the function of all the others.
template <typename R, typename First, typename... Rest>
std::function<std::function<R(Rest...)>(First)> CurryFirst(std::function<R(First, Rest...)> function)
{
    static_assert(sizeof...(Rest) >= 1, "CurryFirst takes a function of two or more arguments");
    return [function = std::move(function)](
               First first) { return Kavelo::Detail::BindFirst(function, std::forward<First>(first)); };
}
template <typename Function>
auto CurryFirst(Function function)
{
    return CurryFirst(Kavelo::Detail::FunctionOf<Function>(std::move(function)));
}

/// A function that runs the action on its argument and gives the argument back.
template <typename Action>
auto Tap(Action action)
{
    return [action = std::move(action)]<typename T>(T value) {
        action(value);
        return value;
    };
}

/// The function's result on the input; for an action, the input after the action has run on it.
template <typename T, typename Function>
requires std::invocable<Function, T&>
decltype(auto) Pipe(T&& input, Function&& function)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Function, T&>>) {
        function(input);
        return std::decay_t<T>(std::forward<T>(input));
    } else {
        return function(std::forward<T>(input));
    }
}

template <typename K, typename V>
std::pair<std::decay_t<K>, std::decay_t<V>> Pair(K&& key, V&& value)
{
    return {std::forward<K>(key), std::forward<V>(value)};
}

/// from, from + 1, ... up to and including to; empty when to is less than from. Lazy, and every walk
/// starts again at from.
template <std::integral T>
Enumerable<T> Range(T from, T to)
{
    return Enumerable<T>([from, to] {
        // The last value ends the walk before the counter is stepped, so a range up to the largest
        // value of the type ends too.
        return
            typename Enumerable<T>::Cursor([next = from, to, done = to < from]() mutable -> std::optional<T> {
                if (done)
                    return std::nullopt;
                T value = next;
                if (value == to)
                    done = true;
                else
                    ++next;
                return value;
            });
    });
}

} // namespace Kavelo::F
