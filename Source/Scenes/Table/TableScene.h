#pragma once

#include "Engine/Scene/WeakRef.h"
#include "UI/Views/GameViewRefs.h"

#include <vector>

namespace Kavelo {

class BoneViews;
class ChatButton;
class GameNavBar;
class GameStatsView;
class GameViewSetup;
class MatchDescriptionView;
class MatchHud;
class NetworkActivityIndicator;
class Node;
class PlayerHandDragHandler;
class PlayerUIManager;

/// The table of the game scene as built, before anything is injected: the felt, the board, both
/// hands, the boneyard, the 28 bones, the heads-up display and the navigation bar. The views that
/// only the multiplayer edition uses (the chat button, the network spinner) are built hidden.
struct TableViews {
    /// The table's references for the scene directory; the overlays' entries are left empty.
    GameViewRefs::Parts Refs;
    Kavelo::BoneViews& BoneViews;
    Kavelo::PlayerHandDragHandler& PlayerHandDragHandler;
    Kavelo::GameViewSetup& GameViewSetup;
    Kavelo::MatchHud& MatchHud;
    Kavelo::PlayerUIManager& PlayerUIManager;
    Kavelo::GameStatsView& GameStatsView;
    Kavelo::MatchDescriptionView& MatchDescriptionView;
    Kavelo::ChatButton& ChatButton;
    Kavelo::NetworkActivityIndicator& NetworkActivityIndicator;
    Kavelo::GameNavBar& GameNavBar;
    /// The panels that hold a match (the top panel with the navigation bar, the row over the hand and
    /// the hand): empty without one, so an edition shows them only while a match is loaded.
    std::vector<WeakRef<Node>> MatchPanels;
};

/// Builds the table under the scene's root, which fills the canvas. The directory is the one that
/// the table's views report to (the screen watch, the HUD); the caller assigns Refs to it.
TableViews BuildTable(Node& root, GameViewRefs& gameViewRefs);

} // namespace Kavelo
