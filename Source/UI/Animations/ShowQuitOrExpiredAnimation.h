#pragma once

#include "UI/Animations/ShowGameOverAnimation.h"

namespace Kavelo {

/// Opens the game-over modal for a match that was quit or ran out of time; the modal tells which from
/// the current match, so the showing is the same as at the end of a game.
class ShowQuitOrExpiredAnimation final : public ShowGameOverAnimation {
public:
    ShowQuitOrExpiredAnimation() = default;
};

} // namespace Kavelo
