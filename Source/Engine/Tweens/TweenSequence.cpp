/*
 * Keeps tweens and callbacks in a list sorted by start time and plays them from its own GoTo. The
 * runner moves the sequence as a single tween, and the sequence passes local times on to its
 * elements. Building only places elements and extends _end, which serves as the sequence's span.
 */
#include "Engine/Tweens/TweenSequence.h"

#include "Engine/Tweens/TweenRunner.h"
#include "Runtime/Errors.h"

#include <algorithm>

namespace Kavelo {

namespace {
bool defaultAutoPlay = true;
}

bool TweenSequence::DefaultAutoPlay()
{
    return defaultAutoPlay;
}

void TweenSequence::SetDefaultAutoPlay(bool autoPlay)
{
    defaultAutoPlay = autoPlay;
}

TweenSequence::TweenSequence(TweenRunner& runner) : Tween(0), _runner(runner)
{
}

std::shared_ptr<TweenSequence> TweenSequence::Create(TweenRunner& runner)
{
    auto sequence = std::make_shared<TweenSequence>(runner);
    // An empty sequence completes on its first step past the delay, so one that plays by itself
    // has to be filled before the runner's next Step.
    if (defaultAutoPlay)
        runner.Play(sequence);
    return sequence;
}

void TweenSequence::Place(double time, const std::shared_ptr<Tween>& tween)
{
    if (!tween)
        throw ArgumentNullException("tween");
    if (tween.get() == this)
        throw ArgumentException("A sequence cannot hold itself", "tween");
    // Makes the runner skip this tween from now on, so that it is not moved twice.
    tween->_nested = true;
    Element element {time, tween, nullptr};
    // Inserting after equal start times keeps elements that share a start in the order they were
    // added.
    auto at = std::upper_bound(_elements.begin(), _elements.end(), time,
        [](double start, const Element& other) { return start < other.Start; });
    _elements.insert(at, std::move(element));
    // The length is read now: a tween with delay 0.5 and duration 1 placed at 2 ends at 3.5, and a
    // delay set on it later does not move _end.
    _end = std::max(_end, time + tween->TotalDuration());
}

TweenSequence& TweenSequence::Append(const std::shared_ptr<Tween>& tween)
{
    // Saved before Place extends _end, so that a following Join starts beside this tween.
    // Intervals and callbacks leave it alone.
    _lastStart = _end;
    Place(_end, tween);
    return *this;
}

TweenSequence& TweenSequence::Join(const std::shared_ptr<Tween>& tween)
{
    Place(_lastStart, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(double time, const std::shared_ptr<Tween>& tween)
{
    Place(std::max(0.0, time), tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(double seconds)
{
    _end += std::max(0.0, seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback)
{
    return InsertCallback(_end, std::move(callback));
}

TweenSequence& TweenSequence::InsertCallback(double time, std::function<void()> callback)
{
    auto at = std::upper_bound(_elements.begin(), _elements.end(), time,
        [](double start, const Element& other) { return start < other.Start; });
    _elements.insert(at, Element {time, nullptr, std::move(callback)});
    _end = std::max(_end, time);
    return *this;
}

void TweenSequence::Play()
{
    _runner.Play(std::static_pointer_cast<Tween>(shared_from_this()));
}

void TweenSequence::ReachLocal(double local)
{
    // A callback may kill the sequence, which stops the elements after it.
    for (size_t i = 0; i < _elements.size() && IsAlive(); ++i) {
        auto& element = _elements[i];
        if (local < element.Start)
            break;
        if (element.Nested)
            element.Nested->GoTo(local - element.Start);
        else if (!element.Called) {
            element.Called = true;
            element.Callback();
        }
    }
}

void TweenSequence::GoTo(double time)
{
    if (!IsAlive())
        return;
    _elapsed = time;
    if (time < Delay())
        return;
    // Callbacks may drop the last outside reference to the sequence while it is still running.
    auto keepAlive = shared_from_this();
    if (!_started) {
        _started = true;
        if (_onStart)
            _onStart();
    }
    double local = time - Delay();
    // A frame that steps over several points of the timeline visits them in order, so that what
    // completes early also reports first.
    std::vector<double> stops;
    for (const auto& element : _elements) {
        double end = element.Start + (element.Nested ? element.Nested->TotalDuration() : 0);
        // With _reached at 0.5 and a frame ending at 1.8, a tween ending at 1 and a callback at
        // 1.5 are visited before 1.8. Since _reached begins at -1, elements at 0 count as stops on
        // the first pass.
        for (double stop : {element.Start, end})
            if (stop > _reached && stop < local)
                stops.push_back(stop);
    }
    std::sort(stops.begin(), stops.end());
    stops.push_back(local);
    for (double stop : stops) {
        if (!IsAlive())
            return;
        ReachLocal(stop);
    }
    _reached = local;
    if (!IsAlive())
        return;
    if (_onUpdate)
        _onUpdate();
    if (local >= _end)
        FinishCompleted();
}

} // namespace Kavelo
