#pragma once

#include "Engine/Drawing/DrawCommand.h"
#include "Engine/Math/Rect.h"
#include "Engine/Scene/Stage.h"
#include "Platform/Graphics/OffscreenCanvas.h"
#include "Platform/Graphics/SdlRenderer.h"
#include "Runtime/Clock.h"
#include "Services/Avatars/IAvatarService.h"

#include <ostream>
#include <string>

namespace Kavelo {

class Button;
class Graphic;
class ITextMeasurer;
class Label;
class MainLoop;

namespace Testing {

class TestLoop;

// ---- The screens that every scene must hold at ----

struct ScreenSize {
    int Width;
    int Height;
    /// Pixels from the top left: a status bar, a notch or a home bar take the rest.
    Rect Safe;
};

inline const ScreenSize Sizes[] = {
    {360, 640, {0, 24, 360, 600}},
    {428, 926, {0, 47, 428, 845}},
    {768, 1024, {0, 24, 768, 980}},
    {1024, 768, {0, 24, 1024, 724}},
};

std::string SizeName(const ScreenSize& size);
/// A size as the names of the tests that run at it show it.
inline void PrintTo(const ScreenSize& size, std::ostream* out)
{
    *out << size.Width << "x" << size.Height;
}

/// A stage drawn with the real renderer into pixels off screen, at one screen size.
struct OffscreenStage {
    OffscreenStage(MainLoop& loop, const ScreenSize& size);

    /// Draws the frame as it stands.
    void Draw();

    ScreenSize Size;
    OffscreenCanvas Target;
    SdlRenderer Renderer;
    SdlTextMeasurer Measurer;
    SdlImageSizes Images;
    Kavelo::Stage Stage;
    DrawList Frame;
};

// ---- Geometry ----

/// The node's rectangle in canvas space.
Rect WorldRect(const Node& node);
bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f);
std::string Describe(const Rect& rect);
/// How much of a graphic shows through the groups above it.
float ShownAlpha(const Graphic& graphic);
/// Where the letters of a label stand in canvas space: as wide as its widest drawn line, as high as
/// its font on each line.
Rect Ink(const Label& label, ITextMeasurer& measurer);

// ---- What a player would notice on a screen at rest ----

/// What a screen allows that the text checks otherwise refuse.
struct TextRules {
    enum class Unseen {
        Checked, ///< every text is checked, shown or not
        OwnAlpha, ///< a text whose own alpha is nil is passed over
        WithGroups, ///< so is one that the groups above it fade out
    };
    Unseen Skip = Unseen::Checked;
    /// No text is cut short with an ellipsis.
    bool Whole = false;
    /// A modal dims the whole screen, so what is under it may lie under its texts.
    bool LayersMayOverlap = false;
    /// A chosen choice shows its words again on its gold mark, over the plain ones.
    bool SameWordsMayOverlap = false;
};

/// Every text fits its box, stays in the panel that holds it, touches no other text and is large
/// enough to read.
void ExpectTextsInTheirPanels(OffscreenStage& drawn, const TextRules& rules = {});
/// There are controls, and every button and toggle is big enough for a finger.
void ExpectTouchTargets(OffscreenStage& drawn);
/// Only what covers the whole screen (the felt, the scrim) reaches beyond the safe area; what lies
/// wholly off the screen is not seen and passes.
void ExpectEverythingOnScreen(OffscreenStage& drawn);
/// A screen at rest draws nothing more while the time passes.
void ExpectNothingRedrawn(Stage& stage, TestLoop& loop, Seconds time);
/// Keeps the frame as a picture in the test's temporary folder, in a folder of the suite's own.
void WritePng(OffscreenStage& drawn, const std::string& folder, const std::string& name);

// ---- Touch, as a player's finger ----

/// The active button whose first text reads so, or null.
Button* FindButton(Stage& stage, const std::string& label);
/// A finger down and up on a point of the canvas, a frame each, through the stage's input.
void TapAt(Stage& stage, TestLoop& loop, Vec2 canvas);
/// The same on the middle of the node.
void Tap(Stage& stage, TestLoop& loop, const Node& node);

} // namespace Testing

} // namespace Kavelo
