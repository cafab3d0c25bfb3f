#pragma once

#include "Engine/Animation/AnimatorController.h"

#include <memory>

namespace Kavelo {

class BlitzIntroUI;
class BlitzTimerBar;
class BlitzTimers;
class EmotePlayer;
class EmotesPicker;
class EmotesPickerButton;
class EmotesSetup;
class JuiceBoxModal;
class Node;
struct EmoteLibrary;
struct TableViews;

/// The views that only a match against a person has, as built, before anything is injected: the
/// blitz clocks under the players' names, the blitz intro, the emote button beside the chat button,
/// the emote drawer with its notes, and the two emote displays by the players. Each starts hidden.
struct MultiplayerViews {
    Kavelo::BlitzTimers& BlitzTimers;
    BlitzTimerBar& PlayerTimerBar;
    BlitzTimerBar& OpponentTimerBar;
    Kavelo::BlitzIntroUI& BlitzIntroUI;
    Kavelo::EmotesPicker& EmotesPicker;
    Kavelo::EmotesPickerButton& EmotesPickerButton;
    /// The drawer's notes: emotes switched off, sending too fast.
    JuiceBoxModal& EmoteNotes;
    /// The local player's emotes, as they are sent, and the opponent's, as they arrive.
    EmotePlayer& PlayerEmotes;
    EmotePlayer& OpponentEmotes;
    /// Fills the drawer and both displays from the library when the scene starts.
    Kavelo::EmotesSetup& EmotesSetup;
};

/// Builds the multiplayer views into the table and under the scene's root, below the overlays. It
/// enters the blitz intro, the emote drawer and the emote button in the table's references (before the
/// caller assigns them) and hands the emote button to the heads-up display.
MultiplayerViews BuildMultiplayerViews(Node& root, TableViews& table);

/// The pieces of the multiplayer views, each built by one file of the scene.
namespace MultiplayerScene {

// ---- Blitz ----

/// The two clocks along the foot of the table's top panel, each under its player's corner.
Kavelo::BlitzTimers& BuildBlitzTimers(Node& topPanel);
/// The intro over the whole table: both players meet in the middle under the blitz bolt.
Kavelo::BlitzIntroUI& BuildBlitzIntro(Node& layer);
/// The intro's state machine: a trigger plays it once with its cues and its end; another sends it
/// away early.
std::shared_ptr<const AnimatorController> BlitzIntroController();

// ---- Emotes ----

/// The game's emotes: six pictures and six short phrases.
std::shared_ptr<const EmoteLibrary> DefaultEmoteLibrary();
/// An emote's state machine: it pops up, holds, goes and reports that it has gone; in the drawer it
/// stands still as a button's picture.
std::shared_ptr<const AnimatorController> EmoteController();
/// The drawer's state machine: it rises open and sinks closed; the mute control follows the others.
std::shared_ptr<const AnimatorController> EmoteDrawerController();

struct EmoteDrawerBuilt {
    Kavelo::EmotesPicker& Picker;
    JuiceBoxModal& Notes;
};
/// The drawer over the table, above the player's hand, with its notes over it.
EmoteDrawerBuilt BuildEmoteDrawer(Node& layer);
/// The emote button in the row over the hand, beside the chat button.
Kavelo::EmotesPickerButton& BuildEmotesPickerButton(Node& statsRow, Kavelo::EmotesPicker& picker);
/// Where a player's emotes pop up, below their corner of the top panel.
EmotePlayer& BuildEmotePlayer(Node& safeArea, bool opponent);

} // namespace MultiplayerScene

} // namespace Kavelo
