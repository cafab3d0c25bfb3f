#pragma once

#include <memory>

namespace Kavelo {

/// The life of a scene object as its references see it: alive until the object is destroyed, which
/// can happen long before its memory goes away.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    ~LifeToken() { *_alive = false; }

    bool Alive() const { return *_alive; }
    void End() { *_alive = false; }
    std::weak_ptr<const bool> Watch() const { return _alive; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A reference to a node or a component that reads as null once the object is destroyed, so that
/// an animation or a callback that outlives a view does not touch it.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target)
        : _target(target), _alive(target ? target->Life().Watch() : std::weak_ptr<const bool> {})
    {
    }
    WeakRef(T& target) : WeakRef(&target) { }
    template <typename U>
    requires std::is_convertible_v<U*, T*> WeakRef(const WeakRef<U>& other)
        : _target(other.Get()), _alive(other.Watch())
    {
    }

    T* Get() const
    {
        auto alive = _alive.lock();
        return alive && *alive ? _target : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& other) const { return Get() == other.Get(); }
    std::weak_ptr<const bool> Watch() const { return _alive; }

private:
    T* _target = nullptr;
    std::weak_ptr<const bool> _alive;
};

} // namespace Kavelo
