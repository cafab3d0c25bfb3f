/*
 * Keeps the list of playing tweens and moves each by asking it for its elapsed time plus the
 * frame's delta. Finished tweens stay in the list until the end of Step, which then clears their
 * playing flag.
 */
#include "Engine/Tweens/TweenRunner.h"

#include <algorithm>
#include <utility>

namespace Kavelo {

void TweenRunner::Play(const std::shared_ptr<Tween>& tween)
{
    if (!tween || tween->_nested || !tween->IsAlive() || tween->_playing)
        return;
    tween->_playing = true;
    _playing.push_back(tween);
}

void TweenRunner::Step(double deltaSeconds)
{
    // Callbacks may play or kill tweens while this loop runs, so it walks a copy; a tween they add
    // first moves in the next Step.
    auto snapshot = _playing;
    for (const auto& tween : snapshot) {
        if (!tween->IsAlive() || tween->_nested)
            continue;
        double target = tween->_elapsed + deltaSeconds;
        tween->GoTo(target);
        if (tween->IsComplete() && tween->_next) {
            auto next = std::exchange(tween->_next, nullptr);
            Play(next);
            // A tween of 1 second at 0.9 with a delta of 0.25 has target 1.15, so the next one
            // starts at 0.15.
            next->GoTo(target - tween->TotalDuration());
        }
    }
    std::erase_if(_playing, [](const auto& tween) {
        // A tween put into a sequence after it began to play leaves the list here.
        bool over = !tween->IsAlive() || tween->_nested;
        if (over)
            tween->_playing = false;
        return over;
    });
}

void TweenRunner::KillTweensOf(const void* target, bool complete)
{
    auto snapshot = _playing;
    for (const auto& tween : snapshot)
        if (tween->Target() == target)
            tween->Kill(complete);
}

void TweenRunner::KillAll()
{
    auto snapshot = std::move(_playing);
    _playing.clear();
    for (const auto& tween : snapshot) {
        tween->_playing = false;
        tween->Kill();
    }
}

size_t TweenRunner::PlayingCount() const
{
    return size_t(
        std::count_if(_playing.begin(), _playing.end(), [](const auto& t) { return t->IsAlive(); }));
}

} // namespace Kavelo
