#pragma once

#include "Runtime/Haptics.h"

namespace Kavelo::HapticClips {

// The game's vibration patterns. Strengths stay low for the cues that come often (every bone that
// lands), so that a whole deal is felt as a light patter rather than a buzz.

/// A bone lifted from the hand, or set down: one crisp tick.
extern const HapticClip Tick;
/// The local player's bone lands on the board.
extern const HapticClip Knock;
/// The opponent's bone lands, a bone reaches a hand.
extern const HapticClip Tap;
/// The hands are dealt: a quick patter.
extern const HapticClip Patter;
/// A pass or a locked round: two firm knocks.
extern const HapticClip DoubleKnock;
/// A score of the local player: a swell that grows with the score.
extern const HapticClip Swell;
/// A won round or game: three rising pulses.
extern const HapticClip Triumph;
/// A lost game: one long, soft fade.
extern const HapticClip Slump;
/// The heavy thud of the game-over modal.
extern const HapticClip Thud;
/// The turn has come to the local player: two gentle taps.
extern const HapticClip Nudge;
/// A blitz second ticking away near the end.
extern const HapticClip Urgent;
/// An emote refused.
extern const HapticClip Buzz;

} // namespace Kavelo::HapticClips
