#pragma once

#include "Engine/Drawing/IImageSizes.h"
#include "Engine/Drawing/IRenderer.h"
#include "Engine/Drawing/ITextMeasurer.h"
#include "Engine/Input/ITextInput.h"
#include "Engine/Scene/Stage.h"
#include "Support/Fakes.h"

#include <map>
#include <string>
#include <vector>

namespace Kavelo::Testing {

/// Keeps every frame that it was asked to draw.
class RecordingRenderer final : public IRenderer {
public:
    void Render(const DrawList& frame) override { Frames.push_back(frame); }
    const DrawList& Last() const { return Frames.back(); }
    std::vector<DrawList> Frames;
};

/// Every character advances by half the font size; a line is the font size high.
class FixedTextMeasurer final : public ITextMeasurer {
public:
    float Width(std::string_view text, std::string_view, float size) override
    {
        ++WidthCalls;
        int characters = 0;
        for (unsigned char c : text)
            characters += (c & 0xC0) != 0x80;
        return float(characters) * size / 2;
    }
    float LineHeight(std::string_view, float size) override { return size; }
    int WidthCalls = 0;
};

class FakeImageSizes final : public IImageSizes {
public:
    std::optional<Vec2> Size(std::string_view asset) override
    {
        auto found = Sizes.find(std::string(asset));
        return found == Sizes.end() ? std::nullopt : std::optional<Vec2>(found->second);
    }
    std::map<std::string, Vec2> Sizes;
};

/// The system's text input, open or closed.
class FakeTextInput final : public ITextInput {
public:
    void Start(const Rect& area) override
    {
        Open = true;
        Area = area;
    }
    void Stop() override { Open = false; }
    bool Open = false;
    Rect Area;
};

/// A stage on the manual clock whose screen is the reference canvas, so that one canvas unit is one
/// pixel and screen y is 2778 minus canvas y.
struct StageFixture {
    TestLoop Loop;
    RecordingRenderer Renderer;
    FixedTextMeasurer Measurer;
    FakeImageSizes Images;
    FakeTextInput TextInput;
    Kavelo::Stage Stage {Loop.Loop, {Renderer, Measurer, &Images, &TextInput}};

    Node& Root() { return Stage.Canvas(); }
    /// A node of a given size whose centre stands at a point of the parent, measured from its bottom left.
    Node& Box(Node& parent, std::string name, Vec2 center, Vec2 size = {100, 100})
    {
        Node& node = parent.CreateChild(std::move(name));
        node.SetAnchor({0, 0});
        node.SetSizeDelta(size);
        node.SetAnchoredPosition(center);
        return node;
    }
};

/// The commands of one type in a frame.
template <typename T>
std::vector<T> CommandsOf(const DrawList& list)
{
    std::vector<T> found;
    for (const auto& command : list.Commands)
        if (auto typed = std::get_if<T>(&command))
            found.push_back(*typed);
    return found;
}

} // namespace Kavelo::Testing
