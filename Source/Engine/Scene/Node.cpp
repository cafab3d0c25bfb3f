/*
 * Keeps the scene tree: ownership of children, placement of rectangles, activity and the end of
 * life. Sizes and transforms are worked out on demand by going up through the parents, with
 * nothing cached, while stage, activity and resize notices are pushed down the subtree. Structural
 * changes set the parent first, then the stage, then the activity, because the activity step is
 * what runs component callbacks. Destroying ends the life of the whole subtree before it leaves
 * its parent.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Scene/Stage.h"
#include "Runtime/Errors.h"

#include <algorithm>

namespace Kavelo {

Node::Node(std::string name) : _name(std::move(name))
{
}

Node::~Node()
{
    // The first node of a subtree to go ends the life of all of it while the subtree is still whole,
    // so that every component's OnDestroy can reach its neighbours.
    if (!IsDestroyed())
        EndLife();
}

Node& Node::AddChild(std::unique_ptr<Node> child)
{
    if (!child)
        throw ArgumentNullException("child");
    if (child->IsDestroyed())
        throw ObjectDisposedException(child->Name());
    if (child.get() == this || IsChildOf(*child))
        throw ArgumentException("A node cannot become its own descendant", "child");
    Node& added = *child;
    added._parent = this;
    _children.push_back(std::move(child));
    // The stage comes before the activity, so an OnEnable run by RefreshActive already finds it
    // through GetStage.
    added.SetStage(_stage);
    added.RefreshActive();
    MarkDirty();
    return added;
}

Node& Node::CreateChild(std::string name)
{
    return AddChild(std::make_unique<Node>(std::move(name)));
}

std::unique_ptr<Node> Node::Detach()
{
    if (!_parent)
        throw InvalidOperationException("A root node has no parent to leave");
    // Marked while _stage is still set; after SetStage(nullptr) the call would reach nobody.
    MarkDirty();
    auto& siblings = _parent->_children;
    auto it = std::find_if(
        siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    SetStage(nullptr);
    // Without a parent the node's own flag alone decides, so a node taken out of an inactive
    // parent can become active here.
    RefreshActive();
    return self;
}

void Node::SetParent(Node& parent, bool keepWorld)
{
    if (&parent == _parent)
        return;
    if (&parent == this || parent.IsChildOf(*this))
        throw ArgumentException("A node cannot become its own descendant", "parent");
    // Taken before the move, because it is computed through the old parent.
    Affine world = WorldTransform();
    if (!_parent)
        throw InvalidOperationException("A root node is placed with AddChild");
    // Moved straight from one parent to the other, so that a node that stays active is neither
    // disabled nor enabled on the way.
    auto& siblings = _parent->_children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    _parent->MarkDirty();
    _parent = &parent;
    parent._children.push_back(std::move(self));
    SetStage(parent._stage);
    RefreshActive();
    if (keepWorld) {
        // Undoes the new parent's transform. With uniform scales, a node at 90 degrees in the
        // world under a parent at 30 gets a local rotation of 60. The position goes through
        // SetWorldPosition instead, since it also depends on the anchors in the new parent.
        Affine local = parent.WorldTransform().Inverse() * world;
        _rotation = local.Rotation();
        _scale = local.Scale();
        SetWorldPosition(world.Translation());
    }
    MarkDirty();
}

size_t Node::SiblingIndex() const
{
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return size_t(std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) {
        return c.get() == this;
    }) - siblings.begin());
}

void Node::SetSiblingIndex(size_t index)
{
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    size_t current = SiblingIndex();
    // An index past the end means the last place. The index counts positions after the node has
    // been taken out: moving A to 2 in A B C D gives B C A D.
    index = std::min(index, siblings.size() - 1);
    if (index == current)
        return;
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + long(current));
    siblings.insert(siblings.begin() + long(index), std::move(self));
    MarkDirty();
}

void Node::SetAsLastSibling()
{
    if (_parent)
        SetSiblingIndex(_parent->_children.size() - 1);
}

bool Node::IsChildOf(const Node& ancestor) const
{
    for (const Node* node = _parent; node; node = node->_parent)
        if (node == &ancestor)
            return true;
    return false;
}

Node* Node::Find(std::string_view path) const
{
    const Node* node = this;
    // Each step takes the first child of that name and never goes back to try a later sibling with
    // the same one. An empty path returns this node itself.
    while (!path.empty() && node) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
        const Node* next = nullptr;
        for (const auto& child : node->_children)
            if (child->_name == name) {
                next = child.get();
                break;
            }
        node = next;
    }
    return const_cast<Node*>(node);
}

void Node::SetStage(Stage* stage)
{
    _stage = stage;
    for (auto& child : _children)
        child->SetStage(stage);
}

// ---- Rectangle ----

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    if (min == _anchorMin && max == _anchorMax)
        return;
    _anchorMin = min;
    _anchorMax = max;
    OnRectChanged();
}

void Node::SetPivot(Vec2 pivot)
{
    if (pivot == _pivot)
        return;
    _pivot = pivot;
    OnRectChanged();
}

void Node::SetAnchoredPosition(Vec2 position)
{
    if (position == _anchoredPosition)
        return;
    _anchoredPosition = position;
    MarkDirty();
}

void Node::SetSizeDelta(Vec2 sizeDelta)
{
    if (sizeDelta == _sizeDelta)
        return;
    _sizeDelta = sizeDelta;
    OnRectChanged();
}

void Node::SetSize(Vec2 size)
{
    // Size() minus _sizeDelta is the part that comes from the anchors. In a parent 200 wide with
    // anchors 0 and 1 and a delta of -20, that span is 200, so a width of 150 needs a delta of
    // -50.
    SetSizeDelta(size - (Size() - _sizeDelta));
}

void Node::SetRotation(float degrees)
{
    if (degrees == _rotation)
        return;
    _rotation = degrees;
    MarkDirty();
}

void Node::SetScale(Vec2 scale)
{
    if (scale == _scale)
        return;
    _scale = scale;
    MarkDirty();
}

void Node::Stretch()
{
    _anchoredPosition = {0, 0};
    _sizeDelta = {0, 0};
    SetAnchors({0, 0}, {1, 1});
}

Vec2 Node::Size() const
{
    if (!_parent)
        return _sizeDelta;
    return SizeIn(_parent->Size());
}

Vec2 Node::SizeIn(Vec2 parentSize) const
{
    if (!_parent)
        return _sizeDelta;
    // For a parent 400 wide, anchors at 0.25 and 0.75 and a delta of 10 give 400 * 0.5 + 10 = 210.
    return parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect Node::LocalRect() const
{
    return LocalRectOfSize(Size());
}

Vec2 Node::LocalPosition() const
{
    if (!_parent)
        return _anchoredPosition;
    return LocalPositionIn(_parent->LocalRect());
}

Vec2 Node::LocalPositionIn(const Rect& parentRect) const
{
    Vec2 anchorMin = parentRect.Min() + parentRect.Size() * _anchorMin;
    Vec2 anchorMax = parentRect.Min() + parentRect.Size() * _anchorMax;
    // The pivot picks the reference point between the two anchors. In a parent running from -200
    // to 200, anchors 0.25 and 0.75 lie at -100 and 100; a pivot of 0.5 gives 0, and an anchored
    // position of 10 then gives 10.
    return anchorMin + (anchorMax - anchorMin) * _pivot + _anchoredPosition;
}

Affine Node::LocalTransform() const
{
    return Affine::Trs(LocalPosition(), _rotation, _scale);
}

Affine Node::LocalTransformIn(Vec2 parentSize) const
{
    const Vec2 position = _parent ? LocalPositionIn(_parent->LocalRectOfSize(parentSize)) : _anchoredPosition;
    return Affine::Trs(position, _rotation, _scale);
}

Affine Node::WorldTransform() const
{
    return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 position)
{
    Vec2 local = _parent ? _parent->WorldToLocal(position) : position;
    // Shifts by the distance still to go, so the anchors need not be solved for. With an anchored
    // position of 10 that lands at local 60, a target of 80 gives 10 + 20 = 30.
    SetAnchoredPosition(_anchoredPosition + (local - LocalPosition()));
}

void Node::OnRectChanged()
{
    MarkDirty();
    for (auto& component : _components)
        if (!IsRemoved(*component))
            component->OnRectChanged();
    // A child with both anchors at one point keeps its size when the parent's changes, so the
    // notice stops there for its whole subtree.
    for (auto& child : _children)
        if (child->_anchorMin != child->_anchorMax)
            child->OnRectChanged();
}

// ---- Activity ----

void Node::SetActive(bool active)
{
    if (active == _activeSelf)
        return;
    _activeSelf = active;
    RefreshActive();
    MarkDirty();
}

void Node::RefreshActive()
{
    bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy) && !IsDestroyed();
    // An unchanged state ends the walk, since nothing below can have changed through this node.
    if (active == _activeInHierarchy)
        return;
    _activeInHierarchy = active;
    // Walked by index with the size read again each time, because a callback may add components
    // and make the vector reallocate, which would invalidate iterators.
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->RefreshLive();
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->RefreshActive();
}

// ---- Components ----

void Node::Attach(std::unique_ptr<Component> component)
{
    if (IsDestroyed())
        throw ObjectDisposedException(_name);
    Component& attached = *component;
    attached._owner = this;
    _components.push_back(std::move(component));
    // The owner is set by now, so OnCreated can use its node, and it runs before RefreshLive so
    // that it comes ahead of the first OnEnable.
    attached.OnCreated();
    attached.RefreshLive();
    MarkDirty();
}

bool Node::IsRemoved(const Component& component)
{
    return component.IsDestroyed();
}

// ---- Life ----

void Node::Destroy()
{
    if (IsDestroyed())
        return;
    // Ended while the node is still in the tree, so OnDisable and OnDestroy can still reach the
    // parent and the stage.
    EndLife();
    if (!_parent)
        return;
    // Under a stage the memory outlives the call, which may come from one of the node's own components.
    Stage* stage = _stage;
    // Detach clears _stage, hence the copy above. Without a stage, self frees the node on return.
    auto self = Detach();
    if (stage)
        stage->Bury(std::move(self));
}

void Node::DestroyChildren()
{
    while (!_children.empty())
        _children.back()->Destroy();
}

void Node::EndLife()
{
    // Cleared first, so a component that is added or enabled from one of the callbacks below does
    // not go live.
    _activeInHierarchy = false;
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->EndLife();
    for (size_t i = 0; i < _children.size(); ++i)
        if (!_children[i]->IsDestroyed())
            _children[i]->EndLife();
    // Ended last: until the callbacks of the whole subtree have run, IsDestroyed still reads false
    // for this node.
    _life.End();
}

void Node::MarkDirty() const
{
    if (_stage)
        _stage->MarkDirty();
}

} // namespace Kavelo
