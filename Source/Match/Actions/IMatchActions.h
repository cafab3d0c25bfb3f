#pragma once

#include "Match/Actions/MatchAction.h"
#include "Match/Screens/PlatformClientRect.h"

namespace Kavelo {

/// What the game's buttons ask of a match. The views never talk to the host themselves: each edition
/// decides whether an action applies to the current match and what it sends.
class IMatchActions {
public:
    virtual ~IMatchActions() = default;
    /// Ends the implementation's subscriptions.
    virtual void Dispose() = 0;
    /// Where the share button stands on the screen, for the next ShowShare.
    virtual void SetShareButtonRect(PlatformClientRect rect) = 0;
    virtual void DoAction(MatchAction action) = 0;
};

} // namespace Kavelo
