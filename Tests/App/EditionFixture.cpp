/*
 * Finds what is on the canvas by walking its active nodes, and touches it with pointer events
 * pushed into the stage's input. Tap sends its events only if a hit test at the button's centre
 * reaches that button. Each event gets a frame of its own before the next one is pushed.
 */
#include "EditionFixture.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Input/InputDispatcher.h"
#include "Engine/Widgets/Button.h"

#include <functional>

namespace Kavelo::Testing {

namespace {

// Depth first, a parent before its children; an inactive node hides its whole subtree from the
// walk.
void Visit(Node& node, const std::function<void(Node&)>& visit)
{
    if (!node.ActiveInHierarchy())
        return;
    visit(node);
    for (size_t i = 0; i < node.ChildCount(); ++i)
        Visit(node.Child(i), visit);
}

} // namespace

Node* Finger::FindButton(std::string_view label) const
{
    Node* found = nullptr;
    Visit(_machine.Stage.Stage.Canvas(), [&](Node& node) {
        auto* button = node.GetComponent<Button>();
        // The walk cannot stop early, so a button already found makes the remaining visits return
        // at once and the first match wins.
        if (found || !button || !button->IsActiveAndEnabled() || !button->Interactable())
            return;
        const auto labels = node.GetComponentsInChildren<Label>();
        if (!labels.empty() && labels.front()->Text() == label)
            found = &node;
    });
    return found;
}

std::vector<std::string> Finger::VisibleTexts() const
{
    std::vector<std::string> texts;
    Visit(_machine.Stage.Stage.Canvas(), [&](Node& node) {
        if (auto* label = node.GetComponent<Label>(); label && !label->Text().empty())
            texts.push_back(label->Text());
    });
    return texts;
}

Vec2 Finger::ScreenCenter(const Node& node) const
{
    const Rect rect = node.LocalRect();
    return _machine.Stage.Stage.CanvasToScreen(
        node.LocalToWorld({rect.X + rect.Width / 2, rect.Y + rect.Height / 2}));
}

bool Finger::Tap(std::string_view label)
{
    Node* button = FindButton(label);
    if (!button)
        return false;
    const Vec2 at = ScreenCenter(*button);
    // What a finger would reach there: the button, or something in front of it.
    Node* hit = _machine.Stage.Stage.Dispatcher().HitTest(at);
    // The hit may be a child, such as the button's label.
    if (!hit || !(hit == button || hit->IsChildOf(*button)))
        return false;
    Push(PointerEvent::Phase::Down, at);
    Push(PointerEvent::Phase::Up, at);
    return true;
}

void Finger::Drag(Vec2 from, Vec2 to, int steps)
{
    Push(PointerEvent::Phase::Down, from);
    // Starts at 1, since Down was already at the start, and ends exactly on the target. Twelve
    // steps make 14 frames with Down and Up.
    for (int step = 1; step <= steps; ++step)
        Push(PointerEvent::Phase::Move, from + (to - from) * (float(step) / float(steps)));
    Push(PointerEvent::Phase::Up, to);
}

void Finger::Push(PointerEvent::Phase phase, Vec2 position)
{
    _machine.Stage.Stage.Input().Push(PointerEvent {phase, 0, position});
    _machine.Stage.Loop.RunFrames(1);
}

} // namespace Kavelo::Testing
