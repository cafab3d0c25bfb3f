#pragma once

#include "Runtime/Event.h"

namespace Kavelo {

/// Pauses and resumes the whole game while the host keeps it out of focus: game time stands still, so
/// every wait and tween in game time stops, and the sound service pauses all sound.
class GamePauser {
public:
    /// Sets the game time scale to 0 and pauses sound.
    static void Pause();
    /// Sets the game time scale to 1 and resumes sound.
    static void Resume();

    /// Raised with true when sound is to pause and false when it is to resume; the sound service
    /// attaches to it.
    static inline Event<bool> SoundPaused;
};

} // namespace Kavelo
