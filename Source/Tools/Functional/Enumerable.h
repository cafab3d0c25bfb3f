#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace Kavelo {

/// A lazily evaluated sequence that can be walked any number of times: each walk starts again from
/// the beginning and runs the steps that make the values anew, so nothing runs before it is walked.
template <typename T>
class Enumerable {
public:
    using value_type = T;
    /// Gives the next value of one walk, or none at the end.
    using Cursor = std::function<std::optional<T>()>;
    /// Starts a new walk.
    using Start = std::function<Cursor()>;

    Enumerable() : _start([] { return Cursor([] { return std::optional<T>(); }); }) { }
    explicit Enumerable(Start start) : _start(std::move(start)) { }

    /// The elements of a range, which is copied into the sequence.
    template <std::ranges::input_range Range>
    static Enumerable From(Range range)
    {
        auto shared = std::make_shared<const Range>(std::move(range));
        return Enumerable([shared] {
            return Cursor([shared, it = std::ranges::begin(*shared)]() mutable -> std::optional<T> {
                if (it == std::ranges::end(*shared))
                    return std::nullopt;
                return T(*it++);
            });
        });
    }

    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;

        Iterator() = default;
        explicit Iterator(Cursor cursor) : _cursor(std::move(cursor)) { ++*this; }

        const T& operator*() const { return *_current; }
        const T* operator->() const { return &*_current; }
        Iterator& operator++()
        {
            _current = _cursor ? _cursor() : std::nullopt;
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return !it._current; }

    private:
        Cursor _cursor;
        std::optional<T> _current;
    };

    Iterator begin() const { return Iterator(_start()); }
    std::default_sentinel_t end() const { return {}; }

    std::vector<T> ToVector() const
    {
        std::vector<T> values;
        for (const auto& value : *this)
            values.push_back(value);
        return values;
    }

private:
    Start _start;
};

} // namespace Kavelo
