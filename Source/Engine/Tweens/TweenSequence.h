#pragma once

#include "Engine/Tweens/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kavelo {

class TweenRunner;

/// Tweens and callbacks laid out on one timeline. Append puts a tween after everything so far, Join
/// beside the one appended last, Insert at a time; callbacks run once when the timeline reaches them,
/// also when one long frame steps over them. A tween placed in a sequence is played only by it.
///
/// Whether a new sequence plays by itself follows the process-wide default; otherwise Play starts it.
class TweenSequence final : public Tween {
public:
    static std::shared_ptr<TweenSequence> Create(TweenRunner& runner);

    TweenSequence& Append(const std::shared_ptr<Tween>& tween);
    TweenSequence& Join(const std::shared_ptr<Tween>& tween);
    TweenSequence& Insert(double time, const std::shared_ptr<Tween>& tween);
    TweenSequence& AppendInterval(double seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(double time, std::function<void()> callback);
    void Play();

    static bool DefaultAutoPlay();
    static void SetDefaultAutoPlay(bool autoPlay);

    void GoTo(double time) override;

    explicit TweenSequence(TweenRunner& runner);

protected:
    double Span() const override { return _end; }

private:
    struct Element {
        double Start;
        std::shared_ptr<Tween> Nested;
        std::function<void()> Callback;
        bool Called = false;
    };
    void Place(double time, const std::shared_ptr<Tween>& tween);
    void ReachLocal(double local);

    TweenRunner& _runner;
    std::vector<Element> _elements;
    double _end = 0;
    double _lastStart = 0;
    double _reached = -1;
};

} // namespace Kavelo
