#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

#include <optional>

namespace Kavelo {

class Node;

/// Scales the board's content between the zoom that fits the whole board and 1.6, and flips between
/// the two on a double tap.
class Zoomable : public Component, public IPointerClickHandler {
public:
    static constexpr float AbsolutetMinBoardZoom = 0.3f;
    static constexpr float AbsolutetMaxBoardZoom = 1.6f;
    static constexpr float DefaultMinBoardZoom = 1.0f;
    /// Two taps closer together than this, in seconds of game time, are a double tap.
    static constexpr double DoubleTapTime = 0.7;
    static constexpr double ZoomTime = 0.4;

    explicit Zoomable(Node& contentTransform) : ContentTransform(contentTransform) { }

    Node& ContentTransform;

    float Scale() const;
    /// A value that is not a number is ignored.
    void SetScale(float scale);
    float MinScale() const { return _minScale; }
    float MaxScale() const { return _maxScale; }
    void SetMinScale(float scale);
    void ZoomTo(float zoomScale, bool animated);

    void OnPointerClick(const PointerEventData& pointer) override;

private:
    float _minScale = DefaultMinBoardZoom;
    float _maxScale = AbsolutetMaxBoardZoom;
    std::optional<double> _previousClickTime;
    TweenHandle _zoomTween;
};

} // namespace Kavelo
