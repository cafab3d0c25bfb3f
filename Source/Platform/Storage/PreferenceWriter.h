#pragma once

#include "Platform/Storage/PreferenceChange.h"
#include "Platform/Storage/PreferenceStore.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Kavelo {

/// Commits preference changes on a thread of its own, so that no frame waits for the disk. Changes
/// queued while a commit runs go together into the next one. After the first failure nothing more
/// is written: the values live on in memory only.
class PreferenceWriter {
public:
    explicit PreferenceWriter(PreferenceStore store);
    /// Commits what is still queued, then stops.
    ~PreferenceWriter();
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    void Queue(PreferenceChange change);
    /// Returns once every change queued so far is committed, or has been given up.
    void WaitUntilWritten();
    /// The text of the failure that stopped the writing, the first time it is asked for.
    std::optional<std::string> TakeFailure();

private:
    void Run();

    PreferenceStore _store;
    std::mutex _mutex;
    std::condition_variable _queued;
    std::condition_variable _written;
    std::vector<PreferenceChange> _queue;
    uint64_t _queuedCount = 0;
    uint64_t _writtenCount = 0;
    bool _stopping = false;
    bool _failed = false;
    std::optional<std::string> _failure;
    std::thread _thread; // last: it starts once everything above exists
};

} // namespace Kavelo
