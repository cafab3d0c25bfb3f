#pragma once

#include "Runtime/Json.h"

namespace Kavelo {
class AnimationQueue;
class GameViewRefs;
class Stage;
} // namespace Kavelo

namespace Kavelo::Driving {

/// What a player sees on the screen now, in screen pixels from the top left, a rect being
/// [left, top, width, height]:
/// - "animating": whether the table's animation queue is playing;
/// - "board": where a dragged bone can be played, or null without a table;
/// - "bones": the 28 bones with their place (hand, opponent, board, boneyard or away), whether they
///   lie face up, whether a finger on their centre would reach them, and their rect;
/// - "texts": every text that is drawn, with its rect;
/// - "buttons": every button that a tap on its centre would reach now, labelled by its first text,
///   or, for an icon, by its name;
/// - "fields": every text field that a tap would reach now, by name, with its text, whether it has
///   the keyboard, and its rect.
/// The animation queue and the table are those of the game scene, null until it has loaded.
Json DescribeScene(Stage& stage, const AnimationQueue* animations, const GameViewRefs* table);

} // namespace Kavelo::Driving
