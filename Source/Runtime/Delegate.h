#pragma once

#include <type_traits>
#include <utility>

namespace Kavelo {

template <typename Signature>
class Delegate;

/// A call of one member function on one object, or of one free function, that compares equal to
/// another delegate of the same call. Listeners that must be added and removed by identity use it.
///
///     center.AddListener(Delegate<void(const Notification&)>::Of<&GameController::OnNote>(this), type);
template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <auto Method, typename Class>
    static Delegate Of(Class* target)
    {
        return Delegate(const_cast<std::remove_const_t<Class>*>(target), [](void* self, Args... args) -> R {
            return (static_cast<Class*>(self)->*Method)(std::forward<Args>(args)...);
        });
    }

    template <auto Function>
    static Delegate Of()
    {
        return Delegate(
            nullptr, [](void*, Args... args) -> R { return Function(std::forward<Args>(args)...); });
    }

    R operator()(Args... args) const { return _call(_target, std::forward<Args>(args)...); }
    explicit operator bool() const { return _call != nullptr; }
    const void* Target() const { return _target; }
    bool operator==(const Delegate& other) const = default;

private:
    using Call = R (*)(void*, Args...);
    Delegate(void* target, Call call) : _target(target), _call(call) { }

    void* _target = nullptr;
    Call _call = nullptr;
};

} // namespace Kavelo
