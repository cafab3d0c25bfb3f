#pragma once

#include "Engine/Drawing/Color.h"
#include "Engine/Math/Vector.h"
#include "Engine/Tweens/Tween.h"

#include <functional>
#include <memory>
#include <optional>

namespace Kavelo {

inline float Interpolate(float from, float to, float t)
{
    return from + (to - from) * t;
}
inline Vec2 Interpolate(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * t;
}
inline Color Interpolate(const Color& from, const Color& to, float t)
{
    return Color::Lerp(from, to, t);
}

/// Moves one value, read and written through a getter and a setter, to an end value. The start is
/// read when the delay is over, unless it was given.
template <typename T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> get, std::function<void(const T&)> set, T to, double duration,
        const void* target = nullptr)
        : Tween(duration, target), _get(std::move(get)), _set(std::move(set)), _to(to)
    {
    }

    ValueTween& From(T from)
    {
        _from = from;
        return *this;
    }

protected:
    void Begin() override
    {
        if (!_from)
            _from = _get();
    }
    void Apply(float progress) override { _set(Interpolate(*_from, _to, progress)); }

private:
    std::function<T()> _get;
    std::function<void(const T&)> _set;
    T _to;
    std::optional<T> _from;
};

template <typename T>
std::shared_ptr<ValueTween<T>> MakeValueTween(std::function<T()> get, std::function<void(const T&)> set, T to,
    double duration, const void* target = nullptr)
{
    return std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration, target);
}

} // namespace Kavelo
