#pragma once

namespace Kavelo {

class ContinueGameModal;
class ExitGameModal;
class Node;
class SoloBridge;
class SoloGameOptionsMenu;
class SoloMainMenu;
class SoloSettingsMenu;

/// The solo edition's own screens as built, before anything is injected: the main menu with its
/// options, settings and rules pages, and the continue, exit and multiplayer modals.
struct SoloMenuViews {
    SoloMainMenu& MainMenu;
    SoloGameOptionsMenu& OptionsMenu;
    SoloSettingsMenu& SettingsMenu;
    ContinueGameModal& ContinueModal;
    ExitGameModal& ExitModal;
    SoloBridge& Bridge;
    /// The main menu's whole screen, shown while no match is loaded.
    Node& MenuScreen;
};

/// Builds the solo screens under the scene's root, above the table and its overlays.
SoloMenuViews BuildSoloMenus(Node& root);

} // namespace Kavelo
