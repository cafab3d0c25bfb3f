#pragma once

#include "UI/Modals/GameOverModalActions.h"

namespace Kavelo {

class GameMenu;
class GameOverModal;
class GameReloader;
class JuiceBoxModal;
class LockedRoundModal;
class NoMatchFallbackView;
class Node;
class PausedOverlay;
class WaitingForOpponentView;

/// The overlays of the game scene as built, before anything is injected: the banners, the game-over
/// modal, the in-game menu, the reload prompt, the fallback view, the paused overlay and the waiting
/// countdown. Each starts hidden.
struct OverlayViews {
    GameMenu& Menu;
    GameReloader& Reloader;
    NoMatchFallbackView& Fallback;
    PausedOverlay& Paused;
    JuiceBoxModal& JuiceBox;
    LockedRoundModal& LockedRound;
    GameOverModal& GameOver;
    WaitingForOpponentView& Waiting;
    /// Where the edition adds its own game-over actions component (the base or the solo one), with
    /// the buttons and animator that it is built on; the edition then hands it to the modal.
    Node& GameOverActionsNode;
    GameOverModalActions::Parts GameOverActionsParts;
};

/// Builds the overlays under the scene's root, above the table.
OverlayViews BuildOverlays(Node& root);

} // namespace Kavelo
