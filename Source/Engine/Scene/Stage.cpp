/*
 * Ties the node tree to the main loop: each phase handler does its share of the work and frees the
 * nodes and components buried so far. Changes set a dirty flag, and the draw phase builds and
 * renders a list when it finds that flag set. Screen size and scaler feed one scale factor, which
 * sizes the canvas and converts between pixels (y down) and canvas units (y up).
 */
#include "Engine/Scene/Stage.h"

#include "Engine/Drawing/IRenderer.h"
#include "Engine/Graphics/DrawOrder.h"
#include "Engine/Input/InputDispatcher.h"
#include "Runtime/Errors.h"
#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Kavelo {

Stage::Stage(MainLoop& loop, StagePorts ports)
    : _loop(loop), _ports(ports), _canvas(std::make_unique<Node>("Canvas")),
      _dispatcher(std::make_unique<InputDispatcher>(*this))
{
    _canvas->SetStage(this);
    _canvas->SetAnchor({0, 0});
    // A pivot in the corner makes the bottom left the origin, so canvas coordinates start at (0,
    // 0).
    _canvas->SetPivot({0, 0});
    _screen.SafeArea = {0, 0, _screen.Size.x, _screen.Size.y};
    RefreshCanvas();

    _frames += loop.OnFrame(FramePhase::Input, [this] {
        _dispatcher->Dispatch(_input.Take());
        FreeBuried();
    });
    _frames += loop.OnFrame(FramePhase::Update, [this] {
        UpdateComponents();
        FreeBuried();
    });
    _frames += loop.OnFrame(FramePhase::Tweens, [this] {
        _tweens.Step(_loop.GameDeltaTime().count());
        FreeBuried();
    });
    _frames += loop.OnFrame(FramePhase::Layout, [this] { FreeBuried(); });
    _frames += loop.OnFrame(FramePhase::Draw, [this] {
        FreeBuried();
        if (_dirty)
            Render();
    });
}

Stage::~Stage()
{
    // The frame handlers capture this, so they go first. The burial lists are emptied after the
    // canvas, because callbacks run by its destruction may still bury something.
    _frames.Dispose();
    _tweens.KillAll();
    _canvas.reset();
    _buriedNodes.clear();
    _buriedComponents.clear();
}

// ---- Scenes ----

void Stage::RegisterScene(std::string name, SceneBuilder build)
{
    _sceneBuilders[std::move(name)] = std::move(build);
}

Scene& Stage::LoadScene(const std::string& name)
{
    auto found = _sceneBuilders.find(name);
    if (found == _sceneBuilders.end())
        throw ArgumentException("No scene is registered as " + name, "name");
    return LoadScene(name, found->second);
}

Scene& Stage::LoadScene(std::string name, const SceneBuilder& build)
{
    Node& root = _canvas->CreateChild(name);
    root.Stretch();
    _scenes.push_back(std::make_unique<Scene>(std::move(name), root));
    Scene& scene = *_scenes.back();
    // Runs with the scene already listed, so the builder can find it by name.
    build(root);
    return scene;
}

bool Stage::UnloadScene(const std::string& name)
{
    auto found = std::find_if(
        _scenes.begin(), _scenes.end(), [&](const auto& scene) { return scene->Name() == name; });
    if (found == _scenes.end())
        return false;
    auto scene = std::move(*found);
    // Taken off the list before its root is destroyed, so callbacks run by the destruction no
    // longer find it.
    _scenes.erase(found);
    if (auto root = scene->Root())
        root->Destroy();
    return true;
}

Scene* Stage::FindScene(const std::string& name)
{
    // A scene whose root was destroyed directly stays listed but is passed over here.
    for (auto& scene : _scenes)
        if (scene->Name() == name && scene->Root())
            return scene.get();
    return nullptr;
}

// ---- Screen ----

void Stage::SetScreen(const ScreenMetrics& screen)
{
    _screen = screen;
    if (_screen.SafeArea.Empty())
        _screen.SafeArea = {0, 0, screen.Size.x, screen.Size.y};
    RefreshCanvas();
}

void Stage::SetScaler(const CanvasScaler& scaler)
{
    _scaler = scaler;
    RefreshCanvas();
}

void Stage::RefreshCanvas()
{
    _scaleFactor = _scaler.ScaleFactor(_screen.Size);
    // With the default scaler, a 642 by 1389 screen gives a factor of 0.5 and so a canvas of 1284
    // by 2778.
    _canvas->SetSizeDelta(_screen.Size / _scaleFactor);
    MarkDirty();
    ScreenChanged.Raise();
}

Rect Stage::SafeArea() const
{
    const Rect& area = _screen.SafeArea;
    // The bottom edge in canvas space is what remains under the area. On a screen 1000 high with a
    // factor of 2, an area at Y 50 and 900 high starts at (1000 - 50 - 900) / 2 = 25.
    return {area.X / _scaleFactor, (_screen.Size.y - area.Y - area.Height) / _scaleFactor,
        area.Width / _scaleFactor, area.Height / _scaleFactor};
}

Vec2 Stage::ScreenToCanvas(Vec2 pixel) const
{
    return {pixel.x / _scaleFactor, (_screen.Size.y - pixel.y) / _scaleFactor};
}

Vec2 Stage::CanvasToScreen(Vec2 point) const
{
    return {point.x * _scaleFactor, _screen.Size.y - point.y * _scaleFactor};
}

void Stage::SetSortingLayers(Kavelo::SortingLayers layers)
{
    _layers = std::move(layers);
    MarkDirty();
}

void Stage::SetBackground(Color color)
{
    _background = color;
    MarkDirty();
}

// ---- Frame ----

DrawList Stage::BuildDrawList()
{
    auto list = Kavelo::BuildDrawList(*this, CollectGraphics(*this));
    list.Background = _background;
    return list;
}

void Stage::Render()
{
    // Cleared before the list is built, so a change made meanwhile is drawn in the next frame.
    _dirty = false;
    auto list = BuildDrawList();
    ++_framesRendered;
    _ports.Renderer.Render(list);
}

void Stage::FreeBuried()
{
    // The contents die at the end of each pass, and their destructors may bury more. Moving them
    // to locals keeps the member lists free to take these, and the loop repeats until none are
    // left.
    while (!_buriedNodes.empty() || !_buriedComponents.empty()) {
        auto nodes = std::move(_buriedNodes);
        auto components = std::move(_buriedComponents);
        _buriedNodes.clear();
        _buriedComponents.clear();
    }
}

namespace {
void CollectLive(Node& node, std::vector<WeakRef<Component>>& out)
{
    if (!node.ActiveInHierarchy())
        return;
    for (size_t i = 0; i < node.ComponentCount(); ++i)
        if (Component& component = node.ComponentAt(i);
            component.IsActiveAndEnabled() && component.NeedsFrame())
            out.emplace_back(&component);
    for (size_t i = 0; i < node.ChildCount(); ++i)
        CollectLive(node.Child(i), out);
}
} // namespace

void Stage::UpdateComponents()
{
    // A snapshot of weak references, since an update may change the tree. Components added
    // meanwhile wait for the next frame, and destroyed ones read null.
    std::vector<WeakRef<Component>> live;
    CollectLive(*_canvas, live);
    for (const auto& ref : live) {
        // Caught for each component, so one failure does not stop the rest. A Start that throws
        // also skips that component's Update for this frame.
        try {
            if (auto component = ref.Get(); component && component->IsActiveAndEnabled())
                component->RunStart();
            // Looked up again, because Start may have disabled or destroyed the component.
            if (auto component = ref.Get(); component && component->IsActiveAndEnabled())
                component->Update();
        } catch (...) {
            MainLoop::ReportUnhandled(std::current_exception(), "a component update");
        }
    }
}

} // namespace Kavelo
