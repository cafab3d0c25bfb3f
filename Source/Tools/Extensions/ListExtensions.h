#pragma once

#include "Runtime/Random.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Kavelo::ListExtensions {

/// Shuffles the list in place. Each call draws its own generator from the process's seed source, never
/// from the clock, so that shuffles in quick succession give independent orders and a seeded run
/// repeats.
template <std::ranges::random_access_range List>
void Shuffle(List& list)
{
    RandomGenerator random;
    auto n = static_cast<int>(std::ranges::size(list));
    while (n > 1) {
        const int k = random.Range(0, n - 1);
        --n;
        using std::swap;
        swap(list[k], list[n]);
    }
}

/// Removes, for each object to remove in turn, its first occurrence in the list when it has one.
template <typename List, typename Objects>
void RemoveObjectsInList(List& list, const Objects& objectsToRemove)
{
    for (const auto& object : objectsToRemove) {
        auto found = std::ranges::find(list, object);
        if (found != std::ranges::end(list))
            list.erase(found);
    }
}

} // namespace Kavelo::ListExtensions
