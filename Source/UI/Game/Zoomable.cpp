/*
 * Changes the content's scale at once or through a tween, within the limits in force. A double tap
 * zooms out from the maximum and in from anywhere below it.
 */
#include "UI/Game/Zoomable.h"

#include "Engine/Scene/Node.h"
#include "Engine/Tweens/PropertyTweens.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <cmath>

namespace Kavelo {

float Zoomable::Scale() const
{
    return ContentTransform.Scale().x;
}

void Zoomable::SetScale(float scale)
{
    if (std::isnan(scale))
        return;
    ContentTransform.SetScale(scale);
}

void Zoomable::SetMinScale(float scale)
{
    // Bounded by the same maximum as _maxScale, so the clamp in ZoomTo always gets an ordered
    // range.
    _minScale = std::clamp(scale, AbsolutetMinBoardZoom, AbsolutetMaxBoardZoom);
}

void Zoomable::ZoomTo(float zoomScale, bool animated)
{
    float target = std::clamp(zoomScale, _minScale, _maxScale);
    if (target == Scale())
        return;
    // Two live tweens would both write the scale each frame.
    if (_zoomTween)
        _zoomTween->Kill();
    if (!animated) {
        SetScale(target);
        return;
    }
    _zoomTween = TweenProperty<float>(
        *this, [this] { return Scale(); }, [this](const float& value) { SetScale(value); }, target, ZoomTime);
    _zoomTween->SetEase(Ease::InOutCubic);
}

void Zoomable::OnPointerClick(const PointerEventData&)
{
    double now = MainLoop::Current().GameTime().count();
    // Taps at 0, 0.5 and 0.9 s zoom once, at the second.
    if (_previousClickTime && now - *_previousClickTime < DoubleTapTime) {
        ZoomTo(Scale() >= _maxScale ? _minScale : _maxScale, true);
        // A third tap starts a new pair.
        _previousClickTime.reset();
    } else {
        _previousClickTime = now;
    }
}

} // namespace Kavelo
