#pragma once

#include <type_traits>

namespace Kavelo {

/// A tracker of steps that only moves forward, so that each step runs at most once; steps are the
/// values of an enumeration and compare by their numbers.
template <typename T>
class Sequence {
    static_assert(std::is_enum_v<T>, "Must be enum type");
    using Number = std::underlying_type_t<T>;

public:
    explicit Sequence(T startState) : _currentState(startState), _startState(startState) { }

    T Current() const { return _currentState; }
    bool IsAt(T step) const { return Number(_currentState) == Number(step); }
    bool HasReached(T step) const { return Number(_currentState) >= Number(step); }
    bool IsPast(T step) const { return Number(_currentState) > Number(step); }
    bool IsBefore(T step) const { return Number(_currentState) < Number(step); }

    /// Moves to the step unless it has already been reached; true when it moved.
    bool AdvanceTo(T next)
    {
        if (HasReached(next))
            return false;
        _currentState = next;
        return true;
    }

    void Reset() { _currentState = _startState; }

private:
    T _currentState;
    T _startState;
};

} // namespace Kavelo
