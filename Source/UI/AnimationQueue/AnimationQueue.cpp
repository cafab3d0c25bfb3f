#include "UI/AnimationQueue/AnimationQueue.h"

#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"
#include "Runtime/TypeName.h"
#include "Tools/Diagnostics/Remote.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <string_view>

namespace Kavelo {

namespace {

/// Animations of which one queued copy is expected at a time: a second one points to a rule event
/// announced twice.
constexpr std::array<std::string_view, 4> SingleAnimations = {
    "BlitzIntroAnimation", "ShowQuitOrExpiredAnimation", "ShowGameOverAnimation", "DealGameAnimation"};

} // namespace

AnimationQueue::AnimationQueue(GameViewRefs& gameViewRefs)
    : _gameViewRefs(gameViewRefs),
      _frame(MainLoop::Current().OnFrame(FramePhase::Update, [this] { Update(); }))
{
}

AnimationQueue::~AnimationQueue()
{
    CancelAll();
}

void AnimationQueue::Add(std::shared_ptr<GameAnimation> animation)
{
    if (!animation)
        return;
    if (_animations.size() > MaxQueuedAnimations)
        Remote::Log(*this, "Too many animations queued",
            fmt::format("{} - {}", _animations.size(), animation->ToString()));

    const auto name = TypeNameOfObject(*animation);
    if (std::ranges::find(SingleAnimations, name) != SingleAnimations.end()) {
        const bool duplicate = std::ranges::any_of(_animations, [&](const auto& queued) {
            return TypeNameOfObject(*queued) == name && animation->Repeats(*queued);
        });
        if (duplicate)
            Remote::Log(*this, "Duplicate " + name, QueuedNames());
    }

    _animations.push_back(std::move(animation));
    Log(fmt::format("Added: ({}) {}", _animations.size(), _animations.back()->ToString()));
}

void AnimationQueue::Update()
{
    _ended.clear();

    if (_pause && !_trigger)
        return;
    _trigger = false;

    if (!_current) {
        if (!_animations.empty()) {
            if (!_isPlaying) {
                _isPlaying = true;
                Log("Queue Started");
                OnQueueStarted.Raise();
            }
            StartNextAnimation();
        } else if (_isPlaying) {
            Log("Queue Completed");
            _isPlaying = false;
            _startedAt.reset();
            OnQueueCompleted.Raise();
        }
        return;
    }

    if (_startedAt && MainLoop::Current().GameTime() - *_startedAt > AnimationTimeout)
        CancelOnTimeout();
}

void AnimationQueue::StartNextAnimation()
{
    if (_current)
        Console::Error(fmt::format("Starting While Current Anim {}", TypeNameOfObject(*_current)));
    if (_animations.empty())
        return;

    _current = std::move(_animations.front());
    _animations.pop_front();
    Log(fmt::format("Start: ({}) {}", _animations.size(), _current->ToString()));
    _startedAt = MainLoop::Current().GameTime();

    // Held here as well: an animation that completes inside its start frees the current slot.
    auto starting = _current;
    starting->Start(_gameViewRefs, [this](GameAnimation& animation) { AnimationCompleted(animation); });
}

void AnimationQueue::AnimationCompleted(GameAnimation& animation)
{
    if (&animation != _current.get()) {
        Remote::Log(*this, "Animation completed not expected",
            fmt::format("incom:{} current:{} inQ:{}", TypeNameOfObject(animation),
                _current ? TypeNameOfObject(*_current) : "", QueuedNames()));
        return;
    }
    Log(fmt::format("Compl: {}", animation.ToString()));
    // The next animation starts on a later frame, so the one that ended keeps its slot to the end of
    // this one; its memory goes at the next update, after the call that reported it has returned.
    _ended.push_back(std::move(_current));
}

void AnimationQueue::CancelOnTimeout()
{
    Remote::Log(*this, "Animation Timeout",
        fmt::format("current:{} inQ:{}", TypeNameOfObject(*_current), QueuedNames()));
    _startedAt.reset();
    _current->Cancel();
    _ended.push_back(std::move(_current));
}

void AnimationQueue::CancelAll()
{
    Log("Cancel All");
    // Kept to the next update: the call that cancels may come from inside the playing animation.
    if (_current) {
        _current->Cancel();
        _ended.push_back(std::move(_current));
    }
    // Taken out first: cancelling an animation may queue another.
    auto waiting = std::exchange(_animations, {});
    for (const auto& animation : waiting)
        animation->Cancel();
    // The run goes on if the caller queues at once; otherwise the next frame ends it.
}

void AnimationQueue::LogInfo() const
{
    std::string queued;
    for (const auto& animation : _animations) {
        if (!queued.empty())
            queued += "\n";
        queued += animation->ToString();
    }
    Log(fmt::format("CurrentAnimation: {}\nQueue: {}", _current ? _current->ToString() : "", queued));
}

std::string AnimationQueue::QueuedNames() const
{
    std::string names;
    for (const auto& animation : _animations) {
        if (!names.empty())
            names += ",";
        names += TypeNameOfObject(*animation);
    }
    return names;
}

void AnimationQueue::Log(const std::string& message) const
{
    if (_log)
        Console::Log("#AQ# " + message);
}

} // namespace Kavelo
