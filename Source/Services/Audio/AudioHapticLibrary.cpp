/*
 * Maps each cue to its sound, its haptic clip and the least haptics setting for that clip.
 * Standard builds the whole table in one list, and GetEntryForKey searches it and hands back a
 * copy. A key without a row yields Nothing, so callers have to handle that case.
 */
#include "Services/Audio/AudioHapticLibrary.h"

#include "Services/Audio/HapticClips.h"

#include <algorithm>

namespace Kavelo {

namespace {

using enum AudioHapticKey;
// Short names keep each row of the table on one line. The cue names come in unqualified through
// the using above, while clips keep their Clip:: prefix because some names occur in both: Thud is
// a cue, Clip::Thud its clip.
constexpr auto Never = HapticsFrequency::Never;
constexpr auto Low = HapticsFrequency::Low;
constexpr auto High = HapticsFrequency::High;
// Goes with Never in the table: a row has a clip exactly when its setting is Low or High.
const Option<HapticClip> NoClip = Nothing {};
namespace Clip = HapticClips;

} // namespace

// Every key but None has one row. The text is the name the sound player knows, equal to the key's
// own name except for EmotesDisabled and EmotesEnabled, so renaming a key must not change its
// text.
AudioHapticLibrary AudioHapticLibrary::Standard()
{
    // Cues that matter to the game (your bone landing, scores, results) vibrate from Low on; the
    // opponent's moves and the decorations of the screens only at High.
    return AudioHapticLibrary({
        {BoneToBoard, "BoneToBoard", Low, Clip::Knock},
        {BoneToHand, "BoneToHand", High, Clip::Tap},
        {BoneUp, "BoneUp", Never, NoClip},
        {BoneLift, "BoneLift", Low, Clip::Tick},
        {HandDealt, "HandDealt", High, Clip::Patter},
        {Locked, "Locked", Low, Clip::DoubleKnock},
        {Pass, "Pass", Low, Clip::DoubleKnock},
        {RoundWon, "RoundWon", Low, Clip::Triumph},
        {Score5, "Score5", Low, Clip::Swell},
        {Score10, "Score10", Low, Clip::Swell},
        {Score15, "Score15", Low, Clip::Swell},
        {Score20, "Score20", Low, Clip::Swell},
        {Score25, "Score25", Low, Clip::Swell},
        {Score30, "Score30", Low, Clip::Swell},
        {Score35, "Score35", Low, Clip::Swell},
        {ScoreOpponent, "ScoreOpponent", High, Clip::Tap},
        {Wash, "Wash", High, Clip::Patter},
        {BoneToBoardOpponent, "BoneToBoardOpponent", High, Clip::Tap},
        {BoneToHandOpponent, "BoneToHandOpponent", Never, NoClip},
        {CountdownLow, "CountdownLow", High, Clip::Tap},
        {CountdownHigh, "CountdownHigh", Low, Clip::Urgent},
        {Chime1, "Chime1", Never, NoClip},
        {Chime2, "Chime2", Never, NoClip},
        {Chime3, "Chime3", Never, NoClip},
        {LossFanfare, "LossFanfare", Low, Clip::Slump},
        {SlowMo, "SlowMo", Never, NoClip},
        {SwishHigh, "SwishHigh", Never, NoClip},
        {SwishLow, "SwishLow", Never, NoClip},
        {Thud, "Thud", Low, Clip::Thud},
        {VictoryFanfare, "VictoryFanfare", Low, Clip::Triumph},
        {YourTurn, "YourTurn", Low, Clip::Nudge},
        {Shimmer, "Shimmer", Never, NoClip},
        // The picker plays EmotesDisabled as emotes come back on and EmotesEnabled as they go off, so
        // each key carries the sound of what the player hears happen.
        {EmotesDisabled, "EmotesOn", High, Clip::Tick},
        {EmotePickerOpen, "EmotePickerOpen", Never, NoClip},
        {EmotePickerClose, "EmotePickerClose", Never, NoClip},
        {EmoteRateLimit, "EmoteRateLimit", Low, Clip::Buzz},
        {EmoteReceive, "EmoteReceive", High, Clip::Tap},
        {EmoteSend, "EmoteSend", High, Clip::Tick},
        {EmotesEnabled, "EmotesOff", High, Clip::Tick},
        {ChatBadge, "ChatBadge", High, Clip::Tap},
    });
}

// A linear search, which is enough for a table of a few dozen rows. If a key had two rows, the
// first would win.
Option<AudioHapticEntry> AudioHapticLibrary::GetEntryForKey(AudioHapticKey key) const
{
    const auto found = std::find_if(
        _entries.begin(), _entries.end(), [key](const AudioHapticEntry& entry) { return entry.Key == key; });
    // None ends here with the standard table, as would a new key that was given no row.
    if (found == _entries.end())
        return Nothing {};
    return *found;
}

} // namespace Kavelo
