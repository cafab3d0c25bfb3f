#pragma once

#include "Engine/Drawing/DrawCommand.h"
#include "Engine/Drawing/ScreenMetrics.h"
#include "Engine/Drawing/SortingLayers.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Scene/CanvasScaler.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tweens/TweenRunner.h"
#include "Runtime/Event.h"
#include "Runtime/Subscription.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kavelo {

class IImageSizes;
class IRenderer;
class ITextMeasurer;
class ITextInput;
class MainLoop;
class InputDispatcher;

/// The ports through which the stage reaches the screen.
struct StagePorts {
    IRenderer& Renderer;
    ITextMeasurer& TextMeasurer;
    IImageSizes* ImageSizes = nullptr;
    ITextInput* TextInput = nullptr;
};

/// The canvas with its scenes, run by the main loop: input in the input phase, component updates in
/// the update phase, tweens in the tweens phase, and one draw list for the renderer in the draw phase
/// of every frame in which something on screen changed.
class Stage {
public:
    Stage(MainLoop& loop, StagePorts ports);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// The root of everything drawn: its rectangle is the canvas, from (0, 0) at the bottom left.
    Node& Canvas() { return *_canvas; }

    // ---- Scenes ----
    using SceneBuilder = std::function<void(Node& root)>;
    void RegisterScene(std::string name, SceneBuilder build);
    /// Builds a registered scene beside the loaded ones, on top of them.
    Scene& LoadScene(const std::string& name);
    Scene& LoadScene(std::string name, const SceneBuilder& build);
    /// Destroys the scene's subtree; false when no scene of that name is loaded.
    bool UnloadScene(const std::string& name);
    Scene* FindScene(const std::string& name);

    // ---- Screen ----
    void SetScreen(const ScreenMetrics& screen);
    const ScreenMetrics& Screen() const { return _screen; }
    void SetScaler(const CanvasScaler& scaler);
    const CanvasScaler& Scaler() const { return _scaler; }
    /// Screen pixels for one canvas unit.
    float ScaleFactor() const { return _scaleFactor; }
    Vec2 CanvasSize() const { return _canvas->Size(); }
    /// The safe area in canvas space.
    Rect SafeArea() const;
    Vec2 ScreenToCanvas(Vec2 pixel) const;
    Vec2 CanvasToScreen(Vec2 point) const;
    Event<> ScreenChanged;

    void SetSortingLayers(SortingLayers layers);
    const Kavelo::SortingLayers& Layers() const { return _layers; }
    void SetBackground(Color color);

    // ---- Drawing ----
    void MarkDirty() { _dirty = true; }
    bool IsDirty() const { return _dirty; }
    /// The frame as it would be drawn now.
    DrawList BuildDrawList();
    int FramesRendered() const { return _framesRendered; }

    // ---- Frame rate ----
    /// How fast the program that runs the stage goes. Frames run at the target rate while anything
    /// on screen changes, and every such frame is drawn. A frame with nothing to draw waits longer: one
    /// in RenderFrameInterval of them runs, so that a still screen costs little. The program also wakes
    /// at once for input, which is why a long interval never holds a touch back.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }
    /// 1 runs every frame; below 1 counts as 1.
    void SetRenderFrameInterval(int interval) { _renderFrameInterval = interval < 1 ? 1 : interval; }
    int RenderFrameInterval() const { return _renderFrameInterval; }
    /// The rate at which frames with nothing to draw run.
    double StillFrameRate() const { return double(_targetFrameRate) / _renderFrameInterval; }

    // ---- Input, tweens ----
    InputQueue& Input() { return _input; }
    InputDispatcher& Dispatcher() { return *_dispatcher; }
    TweenRunner& Tweens() { return _tweens; }
    ITextMeasurer& TextMeasurer() { return _ports.TextMeasurer; }
    IImageSizes* ImageSizes() { return _ports.ImageSizes; }
    ITextInput* TextInput() { return _ports.TextInput; }

    /// Keeps a destroyed node or component until the end of the phase, so that a component may destroy
    /// itself from its own code.
    void Bury(std::unique_ptr<Node> node) { _buriedNodes.push_back(std::move(node)); }
    void Bury(std::unique_ptr<Component> component) { _buriedComponents.push_back(std::move(component)); }
    void FreeBuried();

    /// Runs Start and Update of every live component, in tree order.
    void UpdateComponents();

private:
    void Render();
    void RefreshCanvas();

    MainLoop& _loop;
    StagePorts _ports;
    ScreenMetrics _screen;
    CanvasScaler _scaler;
    float _scaleFactor = 1;
    Kavelo::SortingLayers _layers;
    Color _background = Color::Black();
    std::unique_ptr<Node> _canvas;
    std::map<std::string, SceneBuilder> _sceneBuilders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    InputQueue _input;
    TweenRunner _tweens;
    bool _dirty = true;
    int _framesRendered = 0;
    int _targetFrameRate = 60;
    int _renderFrameInterval = 1;
    std::vector<std::unique_ptr<Node>> _buriedNodes;
    std::vector<std::unique_ptr<Component>> _buriedComponents;
    std::unique_ptr<InputDispatcher> _dispatcher;
    Disposables _frames;
};

} // namespace Kavelo
