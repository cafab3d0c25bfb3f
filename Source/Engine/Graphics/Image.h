#pragma once

#include "Engine/Graphics/Graphic.h"

#include <string>

namespace Kavelo {

/// An image asset over the node's rectangle, tinted by the colour. A nine-slice border (in the
/// image's own units) keeps the corners of a panel or a button sharp at any size; BorderScale says
/// how many canvas units one image unit of the border takes.
class Image : public Graphic {
public:
    explicit Image(std::string asset = {}, Kavelo::Color tint = Color::White())
        : Graphic(tint), _asset(std::move(asset))
    {
    }

    const std::string& Asset() const { return _asset; }
    void SetAsset(std::string asset);
    void SetNineSlice(Insets border, float borderScale = 1);
    /// Shrinks the image inside the rectangle to the asset's own proportions.
    void SetPreserveAspect(bool preserve);

    void Draw(DrawContext& context) const override;

private:
    std::string _asset;
    Insets _border;
    float _borderScale = 1;
    bool _preserveAspect = false;
};

} // namespace Kavelo
