#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Node.h"
#include "Scenes/Widgets/Card.h"
#include "UI/Modals/GameOverModalActions.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kavelo {

class GameMenu;
class GameOverModal;
class GameReloader;
class JuiceBoxModal;
class LockedRoundModal;
class NoMatchFallbackView;
class PausedOverlay;
class WaitingForOpponentView;

/// The pieces of the game scene's overlays, each built by one file of the scene.
namespace OverlayScene {

// ---- Where the clips find their nodes, below the node that holds the animator ----

/// The part that shows and hides: dimming the table (when it does) and holding the card.
inline constexpr const char* PanelPath = ModalPanelName;
/// The card, which grows into place as the panel fades in.
inline constexpr const char* CardPath = "Panel/SafeArea/Content/Holder/Card";
inline constexpr const char* CasualActionsPath = "Casual";
inline constexpr const char* BlitzActionsPath = "Blitz";

// ---- Clips ----

/// A card over the table that a bool shows and hides, each clip raising the views' end event.
std::shared_ptr<const AnimatorController> PanelController(const std::string& showKey);
/// A banner that a trigger shows for a moment and that leaves by itself; another trigger sends it
/// away early. Both clips raise the end event at their end.
std::shared_ptr<const AnimatorController> ToastController(
    const std::string& showKey, const std::string& hideKey);
/// The game-over modal built under the view: a victory with confetti or a calmer loss, each ringing
/// the winner in gold and calling the modal's hooks.
std::shared_ptr<const AnimatorController> GameOverController(const Node& view);
/// The game-over actions: casual (1) or blitz (2) buttons while shown.
std::shared_ptr<const AnimatorController> GameOverActionsController();

// ---- Views ----

JuiceBoxModal& BuildJuiceBox(Node& layer);
LockedRoundModal& BuildLockedRound(Node& layer);

struct GameOverBuilt {
    GameOverModal& Modal;
    Node& ActionsNode;
    GameOverModalActions::Parts ActionsParts;
};
GameOverBuilt BuildGameOver(Node& layer);

GameMenu& BuildGameMenu(Node& layer);
GameReloader& BuildReloader(Node& layer);
NoMatchFallbackView& BuildFallback(Node& layer);
PausedOverlay& BuildPaused(Node& layer);
WaitingForOpponentView& BuildWaiting(Node& layer);

// ---- Shared shapes ----

/// The first node of that name below the root, hidden or not; the scene's own wiring, so a missing
/// one is a fault of the scene.
Node& Descendant(const Node& root, std::string_view name);
/// The path from the root down to the node, as the clips' tracks name it.
std::string PathTo(const Node& root, const Node& node);
/// The component of that kind on the named node below the root.
template <typename T>
T& Named(const Node& root, std::string_view name)
{
    return *Descendant(root, name).template GetComponent<T>();
}

} // namespace OverlayScene

} // namespace Kavelo
