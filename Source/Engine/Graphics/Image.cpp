/*
 * Draws one image asset into its node's rectangle, fitted to the picture's aspect or nine-sliced
 * where that is set.
 */
#include "Engine/Graphics/Image.h"

#include "Engine/Drawing/IImageSizes.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"

#include <algorithm>

namespace Kavelo {

void Image::SetAsset(std::string asset)
{
    if (asset == _asset)
        return;
    _asset = std::move(asset);
    MarkDirty();
}

void Image::SetNineSlice(Insets border, float borderScale)
{
    _border = border;
    _borderScale = borderScale;
    MarkDirty();
}

void Image::SetPreserveAspect(bool preserve)
{
    _preserveAspect = preserve;
    MarkDirty();
}

void Image::Draw(DrawContext& context) const
{
    if (_asset.empty())
        return;
    Rect local = context.Local;
    if (_preserveAspect && context.Where.ImageSizes()) {
        if (auto natural = context.Where.ImageSizes()->Size(_asset);
            natural && natural->x > 0 && natural->y > 0) {
            // The smaller ratio makes the whole picture fit: 50 by 50 art in a 200 by 100
            // rectangle gets min(4, 2) = 2 and stands centred at 100 by 100.
            float fit = std::min(local.Width / natural->x, local.Height / natural->y);
            local = Rect::FromCenter(local.Center(), *natural * fit);
        }
    }
    auto placed = context.Place(local);
    Kavelo::Color tint = Color();
    tint.A *= context.Alpha;
    // A border of 10 with a border scale of 0.5 at 2 pixels per unit is 10 pixels wide on the
    // screen.
    float toScreen = _borderScale * placed.PixelsPerUnit;
    Insets screen {
        _border.Left * toScreen, _border.Top * toScreen, _border.Right * toScreen, _border.Bottom * toScreen};
    context.Out.push_back(ImageCommand {placed.Bounds, _asset, tint, _border, screen, placed.Rotation});
}

} // namespace Kavelo
