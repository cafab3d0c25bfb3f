#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Subscription.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace Kavelo {

/// The parts of a frame, in the order in which they run.
enum class FramePhase {
    Messages, ///< host messages and finished network calls
    Input, ///< pointer input
    Timers, ///< due timers, next-frame waits and wait-untils
    Update, ///< component updates
    Tweens,
    Animators,
    Layout,
    Draw,
};

/// A pending timer of the main loop; cancelled when the handle is destroyed.
class TimerHandle {
public:
    TimerHandle() = default;
    TimerHandle(TimerHandle&& other) noexcept;
    TimerHandle& operator=(TimerHandle&& other) noexcept;
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    ~TimerHandle() { Cancel(); }

    void Cancel();
    bool Pending() const;

private:
    friend class MainLoop;
    struct Entry;
    explicit TimerHandle(std::shared_ptr<Entry> entry) : _entry(std::move(entry)) { }
    std::shared_ptr<Entry> _entry;
};

/// The one thread of the game. A frame reads the clock once, moves game time by the real time that
/// passed times the time scale, and runs the phases in order. Every handler is guarded: an error that
/// nobody handles is written to the console and the frame goes on.
///
/// While a loop exists it is the process's current loop, which tasks and timed streams use.
class MainLoop {
public:
    explicit MainLoop(IClock& clock);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    /// The current loop; fails when there is none.
    static MainLoop& Current();
    static MainLoop* TryCurrent();

    void RunFrame();

    /// Seconds of game time since the loop began: stands still while the time scale is 0.
    Seconds GameTime() const { return _gameTime; }
    /// Seconds of real time since the loop began.
    Seconds RealTime() const { return _realTime; }
    Seconds GameDeltaTime() const { return _gameDelta; }
    Seconds RealDeltaTime() const { return _realDelta; }
    int64_t FrameCount() const { return _frameCount; }
    UtcTime UtcNow() const { return _clock.UtcNow(); }

    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }

    /// Runs the action on the main thread at the start of the next frame; callable from any thread.
    /// Posted actions run in the order in which they were posted.
    void Post(std::function<void()> action);

    /// Calls the handler in the given phase of every frame until the subscription ends.
    Subscription OnFrame(FramePhase phase, std::function<void()> handler);

    /// Runs the action in the timers phase of the first frame whose game time has reached the delay
    /// counted from now; never in the frame in which it was scheduled.
    TimerHandle AfterGameTime(Seconds delay, std::function<void()> action);
    /// The same in real time, which runs on while the time scale is 0.
    TimerHandle AfterRealTime(Seconds delay, std::function<void()> action);
    /// Runs the action in the timers phase of the next frame.
    TimerHandle NextFrame(std::function<void()> action);

    /// How long from now, in real time, until something is due to run: 0 for a posted action or a
    /// next-frame wait, nothing when no timer is pending. A game-time timer stands still while the
    /// time scale is 0. A program that sleeps between frames wakes no later than this.
    std::optional<Seconds> RealTimeUntilDue();

    /// Writes an error that nobody handled to the console.
    static void ReportUnhandled(std::exception_ptr error, std::string_view where);

    bool IsMainThread() const { return std::this_thread::get_id() == _thread; }

    struct TimerQueue;

private:
    void RunTimers();
    void RunPosted();
    void RunPhase(FramePhase phase);
    TimerHandle Schedule(TimerQueue& queue, Seconds due, std::function<void()> action);

    IClock& _clock;
    std::thread::id _thread;
    Seconds _lastMonotonic;
    Seconds _gameTime {0};
    Seconds _realTime {0};
    Seconds _gameDelta {0};
    Seconds _realDelta {0};
    int64_t _frameCount = 0;
    double _timeScale = 1;

    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;

    struct PhaseHandler;
    std::vector<std::shared_ptr<PhaseHandler>> _phases[int(FramePhase::Draw) + 1];

    std::unique_ptr<TimerQueue> _gameTimers;
    std::unique_ptr<TimerQueue> _realTimers;
    uint64_t _timerSequence = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Kavelo
