#pragma once

namespace Kavelo {

class Stage;

/// Sets how fast the game runs, once, when an edition starts: sixty frames a second. Multi-touch needs
/// no switch here: the engine's input plays one pointer at a time, and a second finger changes nothing.
class AppController {
public:
    static constexpr int TargetFrameRate = 60;

    explicit AppController(Stage& stage);
};

} // namespace Kavelo
