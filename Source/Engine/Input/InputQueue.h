#pragma once

#include "Engine/Input/InputEvent.h"

#include <vector>

namespace Kavelo {

/// The events the platform has read since the last frame, handed over in the input phase in the
/// order in which they arrived. Main thread only.
class InputQueue {
public:
    void Push(InputEvent event) { _pending.push_back(std::move(event)); }
    /// Everything pushed so far; the queue is empty afterwards.
    std::vector<InputEvent> Take()
    {
        std::vector<InputEvent> taken;
        taken.swap(_pending);
        return taken;
    }
    bool Empty() const { return _pending.empty(); }

private:
    std::vector<InputEvent> _pending;
};

} // namespace Kavelo
