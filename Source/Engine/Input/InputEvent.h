#pragma once

#include "Engine/Math/Vector.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Kavelo {

/// A finger or the mouse. Positions are screen pixels from the top left. A mouse is pointer 0 with
/// the left button; each finger keeps its own id from Down to Up or Cancel. Cancel means the system
/// took the pointer away (a call, a gesture of the system): its gesture ends without a click.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };
    Phase Kind = Phase::Down;
    int64_t Pointer = 0;
    Vec2 Position {};
    bool operator==(const PointerEvent&) const = default;
};

/// Text typed through the system's text input (already composed), UTF-8.
struct TextInputEvent {
    std::string Text;
    bool operator==(const TextInputEvent&) const = default;
};

/// The few keys that a text field needs beyond typed text.
struct KeyEvent {
    enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };
    Key Pressed = Key::Enter;
    bool operator==(const KeyEvent&) const = default;
};

using InputEvent = std::variant<PointerEvent, TextInputEvent, KeyEvent>;

} // namespace Kavelo
