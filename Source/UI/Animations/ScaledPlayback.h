#pragma once

#include "Engine/Tweens/Tween.h"

#include <memory>

namespace Kavelo {

class TweenRunner;

/// Plays a timeline at an adjustable speed: every frame moves the timeline on by the frame's game time
/// times the time scale, so a change of speed takes effect from the next frame without a jump. The
/// playback completes when its timeline does, and is killed with it.
class ScaledPlayback final : public Tween {
public:
    explicit ScaledPlayback(std::shared_ptr<Tween> timeline);

    /// Starts the playback, and with it the timeline, which must not be playing by itself.
    static std::shared_ptr<ScaledPlayback> Play(TweenRunner& runner, std::shared_ptr<Tween> timeline);

    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double timeScale);
    const std::shared_ptr<Tween>& Timeline() const { return _timeline; }

    void GoTo(double time) override;

protected:
    double Span() const override { return _timeline->TotalDuration() / _timeScale; }

private:
    std::shared_ptr<Tween> _timeline;
    double _timeScale = 1;
    /// How far the timeline has been moved.
    double _timelineTime = 0;
};

} // namespace Kavelo
