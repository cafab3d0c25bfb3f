#pragma once

namespace Kavelo {

class ChatButton;
class GameNavBar;
class GameStatsView;
class MatchDescriptionView;
class NetworkActivityIndicator;
class Node;
class PlayerUIManager;

// The heads-up display of the table, built into nodes that the table has placed.

/// The top panel's views: the navigation row and the players.
struct HudTopPanel {
    GameNavBar& NavBar;
    MatchDescriptionView& Description;
    PlayerUIManager& Players;
};

/// Fills the top panel: the back button, the match's title and the menu button in a row; below them
/// the local player on the left and the opponent on the right, each with picture, name and score.
HudTopPanel BuildHudTopPanel(Node& panel);

/// The row over the player's hand: the counts, the network spinner and the chat button.
struct HudStatsRow {
    GameStatsView& Stats;
    ChatButton& Chat;
    NetworkActivityIndicator& Network;
};

HudStatsRow BuildHudStatsRow(Node& row);

} // namespace Kavelo
