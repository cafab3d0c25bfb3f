/*
 * Settles who destroys a coroutine frame. Finish, at the final suspend, frees orphaned frames
 * itself and passes scoped ones to their TaskScope. Cancel frees suspended frames but only marks
 * running ones.
 */
#include "Runtime/Task.h"

namespace Kavelo::Detail {

std::coroutine_handle<> PromiseBase::Finish(std::coroutine_handle<> handle) noexcept
{
    Done = true;
    Running = false;
    if (Orphaned) {
        // The owner went away while the task ran; nobody can see its error but the console.
        if (Error)
            MainLoop::ReportUnhandled(Error, "a cancelled task");
        handle.destroy();
        return std::noop_coroutine();
    }
    if (auto scope = Scope) {
        // Finished may destroy the frame, so this promise must not be touched afterwards.
        scope->Finished(this);
        return std::noop_coroutine();
    }
    return Continuation ? Continuation : std::noop_coroutine();
}

void Cancel(OwnedTask task) noexcept
{
    auto& promise = *task.Promise;
    if (promise.Done) {
        task.Handle.destroy();
    } else if (promise.Running) {
        // An executing frame cannot be destroyed here; its next suspending wait or Finish does it.
        promise.Orphaned = true;
        promise.Continuation = nullptr;
        promise.Scope = nullptr;
    } else {
        task.Handle.destroy();
    }
}

} // namespace Kavelo::Detail

namespace Kavelo {

void TaskScope::CancelAll() noexcept
{
    // Destructors run by Cancel may reenter the scope, so the loop walks a local list.
    auto tasks = std::move(_tasks);
    _tasks.clear();
    for (auto& task : tasks) {
        task.Promise->Scope = nullptr;
        Detail::Cancel(task);
    }
}

void TaskScope::Finished(Detail::PromiseBase* promise) noexcept
{
    auto it =
        std::find_if(_tasks.begin(), _tasks.end(), [promise](const auto& t) { return t.Promise == promise; });
    if (it == _tasks.end())
        return;
    auto task = *it;
    // Unlisted before destruction, so a nested CancelAll cannot destroy it twice.
    _tasks.erase(it);
    if (promise->Error)
        MainLoop::ReportUnhandled(promise->Error, "a background task");
    task.Handle.destroy();
}

} // namespace Kavelo
