#pragma once

#include "Engine/Scene/WeakRef.h"

namespace Kavelo {

class Node;
class Stage;

/// The kinds of component that every frame's walk down the tree looks for, known without a cast.
enum class ComponentKind : unsigned char { Other, Graphic, CanvasGroup, SortingGroup, RectMask };

/// Behaviour attached to a node. Its life, in order: OnCreated once when added; OnEnable whenever it
/// becomes enabled on an active node; Start once, in the update phase before its first Update; Update
/// every frame while enabled; OnDisable when it stops being enabled or active; OnDestroy once.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Kavelo::Node& Owner() const { return *_owner; }
    Stage* GetStage() const;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _isLive; }
    /// Removes the component alone from its node.
    void Destroy();
    bool IsDestroyed() const { return !_life.Alive(); }
    const LifeToken& Life() const { return _life; }
    /// Which of the engine's drawing components this is: a graphic, a canvas group, a sorting group
    /// or a rectangle mask (or one derived from them), or none of these.
    ComponentKind Kind() const { return _kind; }
    /// Whether the update phase has anything to call: a Start still to come, or an Update.
    bool NeedsFrame() const { return _hasUpdate || !_started; }

protected:
    /// For the engine's drawing components, which say what they are.
    explicit Component(ComponentKind kind) : _kind(kind) { }

    virtual void OnCreated() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    /// A component whose class has no Update of its own is left out of the update phase once it has
    /// started: this empty one marks it so, which is why an override never calls it.
    virtual void Update() { _hasUpdate = false; }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    /// The node's rectangle changed size.
    virtual void OnRectChanged() { }
    /// Something this component shows changed.
    void MarkDirty() const;

private:
    friend class Node;
    friend class Stage;

    void RefreshLive();
    void RunStart();
    void EndLife();

    Kavelo::Node* _owner = nullptr;
    ComponentKind _kind = ComponentKind::Other;
    bool _enabled = true;
    bool _isLive = false;
    bool _started = false;
    bool _hasUpdate = true;
    LifeToken _life;
};

} // namespace Kavelo
