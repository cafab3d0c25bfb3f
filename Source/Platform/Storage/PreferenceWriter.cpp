/*
 * Hands queued changes to the store in batches from a background thread. Queue and the destructor
 * wake Run, which swaps the queue out under the mutex and writes it with the mutex released, so
 * callers can go on queueing during a commit.
 */
#include "Platform/Storage/PreferenceWriter.h"

#include "Runtime/Errors.h"

#include <utility>

namespace Kavelo {

PreferenceWriter::PreferenceWriter(PreferenceStore store)
    : _store(std::move(store)), _thread([this] { Run(); })
{
}

PreferenceWriter::~PreferenceWriter()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _queued.notify_one();
    _thread.join();
}

void PreferenceWriter::Queue(PreferenceChange change)
{
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(change));
        ++_queuedCount;
    }
    _queued.notify_one();
}

void PreferenceWriter::WaitUntilWritten()
{
    std::unique_lock lock(_mutex);
    auto target = _queuedCount;
    _written.wait(lock, [&] { return _writtenCount >= target; });
}

std::optional<std::string> PreferenceWriter::TakeFailure()
{
    std::lock_guard lock(_mutex);
    return std::exchange(_failure, std::nullopt);
}

void PreferenceWriter::Run()
{
    std::unique_lock lock(_mutex);
    for (;;) {
        _queued.wait(lock, [&] { return _stopping || !_queue.empty(); });
        // An empty queue gets past the wait only when stopping, so changes queued before the
        // destructor ran are still handled.
        if (_queue.empty())
            return; // stopping, and everything is written
        auto batch = std::exchange(_queue, {});
        // Read under the same lock as the swap: with 3 changes taken and 2 more queued during the
        // commit, _writtenCount becomes 3, not 5.
        auto batchEnd = _queuedCount;
        auto failed = _failed;
        lock.unlock();

        std::optional<std::string> failure;
        if (!failed) {
            try {
                _store.Write(batch);
            } catch (const std::exception& error) {
                failure = error.what();
            }
        }

        lock.lock();
        if (failure) {
            _failed = true;
            _failure = std::move(failure);
        }
        // Advances after a failure too; otherwise WaitUntilWritten would never return.
        _writtenCount = batchEnd;
        _written.notify_all();
    }
}

} // namespace Kavelo
