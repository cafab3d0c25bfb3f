#pragma once

#include "Engine/Math/Affine.h"
#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kavelo {

class Stage;

/// One object of the scene tree: a rectangle placed in its parent's rectangle, turned and scaled,
/// with children and components.
///
/// The rectangle follows its anchors: AnchorMin and AnchorMax are fractions of the parent's rectangle;
/// the pivot is a fraction of the node's own rectangle; AnchoredPosition puts the pivot relative to
/// the anchors' reference point, and SizeDelta is what the size adds to the anchors' span. With both
/// anchors at one point, SizeDelta is the size. Rotation (degrees) and Scale turn about the pivot.
/// Coordinates are canvas units, y up.
class Node {
public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // ---- Hierarchy ----
    Node* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    Node& Child(size_t index) const { return *_children.at(index); }
    /// Takes ownership and keeps the child's local placement.
    Node& AddChild(std::unique_ptr<Node> child);
    Node& CreateChild(std::string name);
    /// Moves the node under another parent, which then owns it. With keepWorld the node stays where it
    /// is on the screen (position, rotation and scale); otherwise it keeps its local values.
    void SetParent(Node& parent, bool keepWorld = true);
    /// Takes the node out of its parent and hands its ownership to the caller.
    std::unique_ptr<Node> Detach();
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Node& ancestor) const;
    /// A descendant by names joined with '/', or null.
    Node* Find(std::string_view path) const;
    Stage* GetStage() const { return _stage; }

    // ---- Rectangle ----
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    float Rotation() const { return _rotation; }
    Vec2 Scale() const { return _scale; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    /// Sets the size whatever the anchors span.
    void SetSize(Vec2 size);
    void SetRotation(float degrees);
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2 {scale, scale}); }
    /// Fills the parent: anchors at its corners, no size or offset of its own.
    void Stretch();

    Vec2 Size() const;
    /// The node's rectangle in its own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// The pivot in the parent's space.
    Vec2 LocalPosition() const;
    Affine LocalTransform() const;
    /// Size() and LocalTransform() for a walk down the tree that has the parent's size at hand: the
    /// same values, without going up to the root again for each node.
    Vec2 SizeIn(Vec2 parentSize) const;
    Affine LocalTransformIn(Vec2 parentSize) const;
    /// LocalRect() for a size already known, as SizeIn gives it.
    Rect LocalRectOfSize(Vec2 size) const { return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y}; }
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().Translation(); }
    void SetWorldPosition(Vec2 position);
    float WorldRotation() const { return WorldTransform().Rotation(); }
    Vec2 WorldScale() const { return WorldTransform().Scale(); }
    Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse().Apply(point); }

    // ---- Activity ----
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // ---- Components ----
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <typename T>
    T* GetComponent() const
    {
        for (const auto& component : _components)
            if (auto typed = dynamic_cast<T*>(component.get()); typed && !IsRemoved(*component))
                return typed;
        return nullptr;
    }
    /// On this node or the nearest ancestor that has one.
    template <typename T>
    T* GetComponentInParent() const
    {
        for (const Node* node = this; node; node = node->_parent)
            if (auto found = node->GetComponent<T>())
                return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectComponents<T>(found, includeInactive);
        return found;
    }
    size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(size_t index) const { return *_components.at(index); }

    // ---- Life ----
    /// Disables and destroys the node with its subtree and components: every reference to them reads
    /// null from now on. Under a stage the memory goes at the end of the phase; a root that nobody
    /// else owns stays with its owner.
    void Destroy();
    /// Destroys every child, the last first.
    void DestroyChildren();
    bool IsDestroyed() const { return !_life.Alive(); }
    const LifeToken& Life() const { return _life; }
    WeakRef<Node> Ref() { return WeakRef<Node>(this); }

    /// Tells the stage that something on screen changed.
    void MarkDirty() const;

private:
    friend class Component;
    friend class Stage;

    void Attach(std::unique_ptr<Component> component);
    void SetStage(Stage* stage);
    void RefreshActive();
    void EndLife();
    void OnRectChanged();
    Vec2 LocalPositionIn(const Rect& parentRect) const;
    static bool IsRemoved(const Component& component);
    template <typename T>
    void CollectComponents(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return;
        for (const auto& component : _components)
            if (auto typed = dynamic_cast<T*>(component.get()); typed && !IsRemoved(*component))
                found.push_back(typed);
        for (const auto& child : _children)
            child->CollectComponents(found, includeInactive);
    }

    std::string _name;
    Node* _parent = nullptr;
    Stage* _stage = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec2 _anchorMin {0.5f, 0.5f};
    Vec2 _anchorMax {0.5f, 0.5f};
    Vec2 _pivot {0.5f, 0.5f};
    Vec2 _anchoredPosition {0, 0};
    Vec2 _sizeDelta {100, 100};
    float _rotation = 0;
    Vec2 _scale {1, 1};

    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    LifeToken _life;
};

} // namespace Kavelo
