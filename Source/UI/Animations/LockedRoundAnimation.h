#pragma once

#include "Runtime/Subscription.h"
#include "UI/Animations/EndRoundAnimation.h"

#include <functional>
#include <string>

namespace Kavelo {

/// The end of a blocked round: both hands are laid face up at once, the who-scored modal names the
/// player with the lower count when there are points, and then the points count up. Its completion
/// announces no game step.
class LockedRoundAnimation : public EndRoundAnimation {
public:
    LockedRoundAnimation(GameData gameData, bool isGoodGuy, std::string scoringPlayerName)
        : EndRoundAnimation(std::move(gameData), isGoodGuy), _scoringPlayerName(std::move(scoringPlayerName))
    {
    }

protected:
    void Animate() override;
    void OnCancel() override;
    /// The round's score is announced by what follows the locked round, not here.
    bool AnnouncesStep() const override { return false; }

private:
    void HandRevealed();
    void ShowWhoScored();

    std::string _scoringPlayerName;
    bool _playerFinishedSequenceAnimation = false;
    bool _opponentFinishedSequenceAnimation = false;
    std::function<void()> _lockedRoundAnimationCompleted;
    bool _modalAnimationTriggered = false;
    Subscription _modalShown;
};

} // namespace Kavelo
