/*
 * Drives the game frame by frame: a frame measures time, runs the posted actions, then the phases,
 * with due timers run just ahead of the Timers phase handlers. Actions and handlers are moved or
 * copied out of their containers before they run, so one may add or remove others. Timer handles
 * and subscriptions hold a weak reference to _alive and check it before they touch the loop. Only
 * the posted list is locked; everything else must stay on the main thread.
 */
#include "Runtime/MainLoop.h"

#include "Runtime/Console.h"
#include "Runtime/Errors.h"

#include <fmt/format.h>

namespace Kavelo {

namespace {
MainLoop* current = nullptr;

/// Runs one handler of the frame; an error stops only that handler. Answers whether the loop
/// still exists afterwards, since a handler may end it.
bool RunGuarded(
    const std::function<void()>& action, std::string_view where, const std::weak_ptr<bool>& loopAlive)
{
    try {
        action();
    } catch (...) {
        MainLoop::ReportUnhandled(std::current_exception(), where);
    }
    return !loopAlive.expired();
}
} // namespace

// Shared by the handle and the queue, and held by RunTimers while the timer is due. Queue may be
// followed only while LoopAlive has not expired, since the queue dies with the loop.
struct TimerHandle::Entry {
    std::function<void()> Action;
    MainLoop::TimerQueue* Queue = nullptr;
    std::pair<Seconds, uint64_t> Key;
    int64_t ScheduledFrame = 0;
    bool Pending = true;
    std::weak_ptr<bool> LoopAlive;
};

struct MainLoop::TimerQueue {
    // Ordered by due time, then by sequence number: the first entry is the next one due, and equal
    // times run in scheduling order.
    std::map<std::pair<Seconds, uint64_t>, std::shared_ptr<TimerHandle::Entry>> Entries;
};

struct MainLoop::PhaseHandler {
    std::function<void()> Handler;
    // Cleared on detaching, because RunPhase works on a copy of the list that may still hold the
    // handler.
    bool Attached = true;
};

TimerHandle::TimerHandle(TimerHandle&& other) noexcept : _entry(std::move(other._entry))
{
}

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept
{
    if (this != &other) {
        // Assigning a new timer cancels the one held so far; Throttle and Timeout in Observable.h
        // restart their timers this way.
        Cancel();
        _entry = std::move(other._entry);
    }
    return *this;
}

void TimerHandle::Cancel()
{
    auto entry = std::move(_entry);
    if (!entry || !entry->Pending)
        return;
    entry->Pending = false;
    // An entry that RunTimers has already collected is no longer in the map; the erase finds
    // nothing, and the cleared Pending flag stops the action.
    if (!entry->LoopAlive.expired())
        entry->Queue->Entries.erase(entry->Key);
}

bool TimerHandle::Pending() const
{
    return _entry && _entry->Pending;
}

MainLoop::MainLoop(IClock& clock)
    : _clock(clock), _thread(std::this_thread::get_id()), _lastMonotonic(clock.Monotonic()),
      _gameTimers(std::make_unique<TimerQueue>()), _realTimers(std::make_unique<TimerQueue>())
{
    if (current)
        throw InvalidOperationException("Only one main loop may exist at a time");
    current = this;
}

MainLoop::~MainLoop()
{
    // Expires the weak references first, so handles and subscriptions that end from here on leave
    // the queues and lists alone.
    _alive.reset();
    if (current == this)
        current = nullptr;
}

MainLoop& MainLoop::Current()
{
    if (!current)
        throw InvalidOperationException("There is no main loop");
    return *current;
}

MainLoop* MainLoop::TryCurrent()
{
    return current;
}

void MainLoop::RunFrame()
{
    auto now = _clock.Monotonic();
    // A clock that steps back counts as 0, so time never runs backwards. A step of 0.02 s at time
    // scale 0.5 moves real time by 0.02 and game time by 0.01.
    _realDelta = now > _lastMonotonic ? now - _lastMonotonic : Seconds(0);
    _lastMonotonic = now;
    _gameDelta = _realDelta * _timeScale;
    _realTime += _realDelta;
    _gameTime += _gameDelta;
    // Counted before any handler runs, so a timer scheduled during this frame carries its number
    // and waits for a later one.
    ++_frameCount;

    RunPosted();
    RunPhase(FramePhase::Messages);
    RunPhase(FramePhase::Input);
    RunTimers();
    RunPhase(FramePhase::Timers);
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animators);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
}

void MainLoop::Post(std::function<void()> action)
{
    std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(action));
}

void MainLoop::RunPosted()
{
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(_postedMutex);
        // Swapping keeps the lock short and lets an action call Post without a deadlock; what it
        // posts runs in the next frame.
        posted.swap(_posted);
    }
    auto alive = std::weak_ptr<bool>(_alive);
    for (auto& action : posted) {
        if (!RunGuarded(action, "a posted action", alive))
            return;
    }
}

Subscription MainLoop::OnFrame(FramePhase phase, std::function<void()> handler)
{
    auto entry = std::make_shared<PhaseHandler>(PhaseHandler {std::move(handler)});
    _phases[int(phase)].push_back(entry);
    return Subscription(
        [this, phase, weak = std::weak_ptr<PhaseHandler>(entry), alive = std::weak_ptr<bool>(_alive)] {
            if (alive.expired())
                return;
            if (auto locked = weak.lock()) {
                locked->Attached = false;
                std::erase(_phases[int(phase)], locked);
            }
        });
}

void MainLoop::RunPhase(FramePhase phase)
{
    // The copy keeps a handler alive while it runs, even if it detaches itself. One added
    // meanwhile is first called when the phase runs again.
    auto handlers = _phases[int(phase)];
    auto alive = std::weak_ptr<bool>(_alive);
    for (const auto& handler : handlers) {
        if (handler->Attached && !RunGuarded(handler->Handler, "a frame handler", alive))
            return;
    }
}

TimerHandle MainLoop::AfterGameTime(Seconds delay, std::function<void()> action)
{
    return Schedule(*_gameTimers, _gameTime + delay, std::move(action));
}

TimerHandle MainLoop::AfterRealTime(Seconds delay, std::function<void()> action)
{
    return Schedule(*_realTimers, _realTime + delay, std::move(action));
}

TimerHandle MainLoop::NextFrame(std::function<void()> action)
{
    // Due at once by time; the ScheduledFrame check in RunTimers holds it back until the next
    // frame.
    return Schedule(*_realTimers, _realTime, std::move(action));
}

TimerHandle MainLoop::Schedule(TimerQueue& queue, Seconds due, std::function<void()> action)
{
    auto entry = std::make_shared<TimerHandle::Entry>();
    entry->Action = std::move(action);
    entry->Queue = &queue;
    // The sequence number makes the key unique, so emplace cannot drop a timer that is due at the
    // same time as another.
    entry->Key = {due, ++_timerSequence};
    entry->ScheduledFrame = _frameCount;
    entry->LoopAlive = _alive;
    queue.Entries.emplace(entry->Key, entry);
    return TimerHandle(entry);
}

void MainLoop::RunTimers()
{
    // Collect first: an action may schedule or cancel other timers.
    std::vector<std::shared_ptr<TimerHandle::Entry>> due;
    // Frame times are summed in floating point: a wait of exactly a whole number of frames may fall
    // due a hair after the frame that ends it, and would otherwise take one frame more.
    constexpr Seconds rounding {1e-6};
    auto collect = [&](TimerQueue& queue, Seconds now) {
        for (auto it = queue.Entries.begin();
             it != queue.Entries.end() && it->first.first <= now + rounding;) {
            if (it->second->ScheduledFrame < _frameCount) {
                due.push_back(it->second);
                it = queue.Entries.erase(it);
            } else {
                ++it;
            }
        }
    };
    collect(*_gameTimers, _gameTime);
    collect(*_realTimers, _realTime);
    auto alive = std::weak_ptr<bool>(_alive);
    for (auto& entry : due) {
        if (!entry->Pending)
            continue; // cancelled by an earlier action of this frame
        // Cleared before the action runs, so a handle that is asked from inside it no longer
        // reports a pending timer.
        entry->Pending = false;
        auto action = std::move(entry->Action);
        if (!RunGuarded(action, "a timer", alive))
            return;
    }
}

std::optional<Seconds> MainLoop::RealTimeUntilDue()
{
    {
        std::lock_guard lock(_postedMutex);
        if (!_posted.empty())
            return Seconds(0);
    }
    std::optional<Seconds> until;
    auto earliest = [&](const TimerQueue& queue, Seconds now, double scale) {
        if (queue.Entries.empty() || scale <= 0)
            return;
        // Converts to real time: 2 s of game time left at scale 0.5 are 4 s of real time. An
        // overdue timer gives 0.
        const Seconds due = std::max(Seconds(0), queue.Entries.begin()->first.first - now) / scale;
        until = until ? std::min(*until, due) : due;
    };
    earliest(*_gameTimers, _gameTime, _timeScale);
    earliest(*_realTimers, _realTime, 1);
    return until;
}

void MainLoop::ReportUnhandled(std::exception_ptr error, std::string_view where)
{
    std::string text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = fmt::format("<{}> {}", ErrorTypeName(e), e.what());
    } catch (...) {
        text = "<unknown error>";
    }
    Console::Error(fmt::format("Unhandled error in {}: {}", where, text));
}

} // namespace Kavelo
