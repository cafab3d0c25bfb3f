#pragma once

#include "Engine/Input/InputEvent.h"
#include "Runtime/Json.h"

#include <optional>
#include <string>

namespace Kavelo::Driving {

/// What a player at the table reaches the edition through: the driver program in a process of its
/// own (DriverProcess), or an edition in this process on the driver's ports. Every pointer event is
/// followed by one frame, as the driver runs it.
class PlayerTransport {
public:
    virtual ~PlayerTransport() = default;

    /// What is on screen now, as the driver describes it; {"failed": why} when the edition cannot be
    /// reached.
    virtual Json Scene() = 0;
    /// Runs the frames.
    virtual void Step(int frames) = 0;
    /// One pointer event, then the frame that handles it.
    virtual void Pointer(PointerEvent::Phase phase, float x, float y) = 0;
    /// The stored preference of the key when it is a text.
    virtual std::optional<std::string> StoredText(const std::string& key) = 0;
};

} // namespace Kavelo::Driving
