#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Task.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class GameTurnBloc;
class GameViewRefs;

/// Measures the canvas and the board area into the table's metrics, and watches the screen: once a
/// second (of game time) it compares the canvas with its last size and, when it changed, lays the
/// metrics out again and posts ScreenSizeChanged, so that the table is laid out anew.
///
/// Its first check after it is enabled always posts once, because no size has been seen before.
class GameViewSetup : public DIComponent {
public:
    static constexpr Seconds CheckInterval {1};

    GameViewSetup(GameViewRefs& gameViewRefs, Node& canvas) : _gameViewRefs(gameViewRefs), _canvas(canvas) { }

    void SetDependencies(GameTurnBloc& gameTurnBloc);
    /// Recomputes the table's metrics at once.
    void Recalc() { CalculateLayout(); }

protected:
    void OnEnable() override;
    void OnDisable() override { _tasks.CancelAll(); }

private:
    static Task<> WatchScreenSize(GameViewSetup* setup);
    void CheckScreenSize();
    void CalculateLayout();

    GameViewRefs& _gameViewRefs;
    WeakRef<Node> _canvas;
    Vec2 _prevScreenSize {0, 0};
    /// Injected with the view's other collaborators; the watch itself does not read it.
    [[maybe_unused]] GameTurnBloc* _gameTurnBloc = nullptr;
    TaskScope _tasks;
};

} // namespace Kavelo
