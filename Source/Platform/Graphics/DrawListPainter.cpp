/*
 * Replays the commands of a frame on a canvas in list order, with std::visit choosing the overload
 * for each command's type. The order counts, since later commands paint over earlier ones and a
 * clip applies to what follows it.
 */
#include "Platform/Graphics/DrawListPainter.h"

#include "Platform/Graphics/SdlCanvas.h"

namespace Kavelo {

namespace {

// std::visit compiles only if every command type is accepted here, so a new type needs its own
// overload.
struct Painter {
    SdlCanvas& Canvas;

    void operator()(const FillRectCommand& command) const
    {
        Canvas.FillRect(command.Bounds, command.Fill, command.Radius, command.Rotation);
    }
    void operator()(const GradientRectCommand& command) const
    {
        Canvas.FillGradient(
            command.Bounds, command.From, command.To, command.Vertical, command.Radius, command.Rotation);
    }
    void operator()(const RadialGradientCommand& command) const
    {
        Canvas.FillRadialGradient(
            command.Bounds, command.Inner, command.Outer, command.Center, command.Radius);
    }
    void operator()(const ImageCommand& command) const
    {
        Canvas.DrawImage(command.Asset, command.Bounds, command.Tint, command.SliceSource,
            command.SliceScreen, command.Rotation);
    }
    void operator()(const TextCommand& command) const
    {
        Canvas.DrawText(command.Text, command.Font, command.Size, command.Bounds, command.Align, command.Fill,
            command.Rotation);
    }
    void operator()(const BeginClipCommand& command) const { Canvas.SetClip(command.Bounds); }
    // No outer clip is remembered: after two begins, a single end leaves drawing unclipped.
    void operator()(const EndClipCommand&) const { Canvas.SetClip(std::nullopt); }
};

} // namespace

void PaintDrawList(SdlCanvas& canvas, const DrawList& frame)
{
    // Drops a clip left by other drawing, or by a frame that an exception cut short before its
    // last line.
    canvas.SetClip(std::nullopt);
    canvas.Clear(frame.Background);
    const Painter painter {canvas};
    for (const DrawCommand& command : frame.Commands)
        std::visit(painter, command);
    // A clip left open must not reach the next frame.
    canvas.SetClip(std::nullopt);
}

} // namespace Kavelo
