#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

namespace Kavelo {

class Node;

/// Covers the table while the game is paused, with a button to resume it. It follows the game's time
/// scale, a frame behind: shown at 0.1 or less, hidden above.
class PausedOverlay : public Component {
public:
    /// At or below this time scale the game counts as paused.
    static constexpr double PausedTimeScale = 0.1;

    explicit PausedOverlay(Node& overlay);

    /// The resume button: the game's time and sound go on.
    void Resume();

    bool IsOverlayShowing() const { return _overlayShowing; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetShowing(bool showing);

    WeakRef<Node> _overlay;
    bool _overlayShowing = false;
};

} // namespace Kavelo
