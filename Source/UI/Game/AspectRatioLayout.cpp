/*
 * Sets the canvas scaler's match value once at start from the screen's width-to-height ratio.
 */
#include "UI/Game/AspectRatioLayout.h"

#include "Engine/Scene/Stage.h"

#include <algorithm>

namespace Kavelo {

namespace {
constexpr float NarrowestRatio = 0.46220303f;
constexpr float RatioSpan = 0.28779697f;
} // namespace

float AspectRatioLayout::MatchForScreen(float width, float height)
{
    if (height < 1)
        return 1;
    // A 1080 by 1920 screen has ratio 0.5625, about 0.35 of the span, and gets roughly 0.67;
    // ratios from 0.75 up get 1.
    float ratio = width / height;
    return 0.5f + 0.5f * std::clamp((ratio - NarrowestRatio) / RatioSpan, 0.0f, 1.0f);
}

void AspectRatioLayout::Start()
{
    Stage* stage = GetStage();
    if (!stage)
        return;
    CanvasScaler scaler = stage->Scaler();
    scaler.Match = MatchForScreen(stage->Screen().Size.x, stage->Screen().Size.y);
    stage->SetScaler(scaler);
}

} // namespace Kavelo
