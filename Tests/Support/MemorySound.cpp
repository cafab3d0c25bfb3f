/*
 * Records sounds and haptic clips with the game time of the current main loop, which stands still
 * while the game is paused; without a loop the time is 0, so playing needs none.
 */
#include "Support/MemorySound.h"

#include "Runtime/MainLoop.h"

namespace Kavelo::Testing {

namespace {
Seconds Now()
{
    auto* loop = MainLoop::TryCurrent();
    return loop ? loop->GameTime() : Seconds(0);
}
} // namespace

void MemorySoundPlayer::Play(std::string_view name, float volume)
{
    Sounds.push_back({std::string(name), volume, Now()});
}

std::vector<std::string> MemorySoundPlayer::Names() const
{
    std::vector<std::string> names;
    for (const auto& sound : Sounds)
        names.push_back(sound.Name);
    return names;
}

void MemoryHaptics::PlayClip(const HapticClip& clip)
{
    Clips.push_back({clip, Now()});
}

} // namespace Kavelo::Testing
