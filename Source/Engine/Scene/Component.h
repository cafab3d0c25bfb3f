#pragma once

#include "Engine/Scene/WeakRef.h"

namespace Kavelo {

class Node;
class Stage;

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

protected:
    virtual void OnCreated() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void Update() { }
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
    bool _enabled = true;
    bool _isLive = false;
    bool _started = false;
    LifeToken _life;
};

} // namespace Kavelo
