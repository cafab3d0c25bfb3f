/*
 * Defines the vibration patterns as constant lists of pulses; the header's extern declarations
 * give these constants external linkage, which const objects at namespace scope otherwise lack.
 */
#include "Services/Audio/HapticClips.h"

namespace Kavelo::HapticClips {

//                          {delay s, strength, ms}
const HapticClip Tick = {{0.00, 0.35f, 12}};
const HapticClip Knock = {{0.00, 0.55f, 18}};
const HapticClip Tap = {{0.00, 0.25f, 12}};
const HapticClip Patter = {{0.00, 0.30f, 12}, {0.07, 0.30f, 12}, {0.14, 0.30f, 12}, {0.21, 0.35f, 14}};
const HapticClip DoubleKnock = {{0.00, 0.60f, 22}, {0.12, 0.60f, 22}};
const HapticClip Swell = {{0.00, 0.30f, 20}, {0.06, 0.45f, 25}, {0.13, 0.60f, 35}};
const HapticClip Triumph = {{0.00, 0.40f, 30}, {0.12, 0.60f, 30}, {0.24, 0.85f, 60}};
// The fade comes from halving the strength, 0.60 to 0.30, while the pulse grows from 120 to 160
// ms.
const HapticClip Slump = {{0.00, 0.60f, 120}, {0.15, 0.30f, 160}};
const HapticClip Thud = {{0.00, 0.90f, 45}};
const HapticClip Nudge = {{0.00, 0.45f, 20}, {0.15, 0.45f, 20}};
const HapticClip Urgent = {{0.00, 0.70f, 25}};
const HapticClip Buzz = {{0.00, 0.50f, 60}};

} // namespace Kavelo::HapticClips
