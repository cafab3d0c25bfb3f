#pragma once

#include "Services/Audio/AudioHapticEntry.h"

#include <vector>

namespace Kavelo {

/// The cues of the game, in order. A key is meant to have one entry; when it has more, the first counts.
class AudioHapticLibrary {
public:
    explicit AudioHapticLibrary(std::vector<AudioHapticEntry> entries) : _entries(std::move(entries)) { }

    /// The game's own cues: one entry for every key but None.
    static AudioHapticLibrary Standard();

    const std::vector<AudioHapticEntry>& Entries() const { return _entries; }

    /// The first entry of the key; nothing when no entry has it.
    Option<AudioHapticEntry> GetEntryForKey(AudioHapticKey key) const;

private:
    std::vector<AudioHapticEntry> _entries;
};

} // namespace Kavelo
