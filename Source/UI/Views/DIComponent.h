#pragma once

#include "Engine/Scene/Component.h"

namespace Kavelo {

/// The base of scene views that are built with the scene and handed their collaborators afterwards.
///
/// Each view offers one typed SetDependencies(...) that stores its collaborators and then calls
/// OnDependenciesSet. The view initialises exactly once, at its first injection: a second injection
/// stores the new collaborators but does not subscribe or lay out again, and a view that is never
/// injected never initialises.
///
///     void MatchHud::SetDependencies(GameViewRefs& gameViewRefs, MatchBloc& matchBloc)
///     {
///         _gameViewRefs = &gameViewRefs;
///         _matchBloc = &matchBloc;
///         OnDependenciesSet();
///     }
class DIComponent : public Component {
public:
    bool IsInjected() const { return _isInjected; }
    bool IsInited() const { return _isInited; }

protected:
    /// Marks the view injected and initialises it if it has not been yet.
    void OnDependenciesSet();
    /// The view's one initialisation: subscribe to state holders, lay itself out. Runs after the
    /// collaborators are stored, and never twice.
    virtual void Init() { }

private:
    bool _isInjected = false;
    bool _isInited = false;
};

} // namespace Kavelo
