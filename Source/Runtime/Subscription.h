#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Kavelo {

/// A move-only handle on something that must end with its owner: a subscription, a listener,
/// a timer. It ends when it is destroyed, reset or disposed, whichever comes first, and only once.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : _end(std::move(end)) { }
    Subscription(Subscription&& other) noexcept : _end(std::exchange(other._end, nullptr)) { }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Dispose();
            _end = std::exchange(other._end, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose()
    {
        if (auto end = std::exchange(_end, nullptr))
            end();
    }
    explicit operator bool() const { return static_cast<bool>(_end); }

private:
    std::function<void()> _end;
};

/// The subscriptions of one object, ended together: when the owner disposes the group or is destroyed.
class Disposables {
public:
    Disposables() = default;
    Disposables(Disposables&&) = default;
    Disposables& operator=(Disposables&&) = default;
    ~Disposables() { Dispose(); }

    void Add(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    Disposables& operator+=(Subscription subscription)
    {
        Add(std::move(subscription));
        return *this;
    }

    /// Ends every subscription, the last added first. The group can be used again afterwards.
    void Dispose()
    {
        auto subscriptions = std::move(_subscriptions);
        _subscriptions.clear();
        while (!subscriptions.empty())
            subscriptions.pop_back();
    }
    bool Empty() const { return _subscriptions.empty(); }
    size_t Count() const { return _subscriptions.size(); }

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace Kavelo
