#pragma once

#include "Engine/Drawing/Color.h"
#include "Engine/Graphics/DrawContext.h"
#include "Engine/Scene/Component.h"

namespace Kavelo {

/// A component that draws something in its node's rectangle and, when it is a raycast target, takes
/// the pointer there.
class Graphic : public Component {
public:
    Kavelo::Color Color() const { return _color; }
    void SetColor(const Kavelo::Color& color);
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    virtual void Draw(DrawContext& context) const = 0;
    /// Whether a point of the node's space hits the graphic.
    virtual bool Hits(Vec2 localPoint) const;

protected:
    explicit Graphic(Kavelo::Color color = Color::White()) : Component(ComponentKind::Graphic), _color(color)
    {
    }

private:
    Kavelo::Color _color;
    bool _raycastTarget = true;
};

} // namespace Kavelo
