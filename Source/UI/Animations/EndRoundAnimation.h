#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Engine/Tweens/TweenSequence.h"
#include "Game/BoneList.h"
#include "Runtime/Subscription.h"
#include "Runtime/Task.h"
#include "UI/AnimationQueue/DataDependentGameAnimation.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kavelo {

class ScaledPlayback;

/// The end of a round: the hands left are laid face up in the middle of the table, the round's score
/// counts up on the heads-up display, and half-way through it both hands fly off to the dealer. A tap
/// on the table while the hands are being laid out makes that four times faster.
///
/// It ends when the display's score and both hands have finished. How the hands are revealed and what
/// comes before the score is up to the kind of round's end.
class EndRoundAnimation : public DataDependentGameAnimation {
public:
    static constexpr double DelayAfterModalFadeAnimation = 0.2;
    static constexpr double DelayPerBoneRevealAnimation = 0.22;
    static constexpr double DurationBoneToDealerAnimation = 0.2;
    static constexpr double RevealStartDelay = 0.2;
    static constexpr double SpeedUpTimeScale = 4;
    /// How long hands that were hurried wait before they fly to the dealer.
    static constexpr double DelayAfterSpeedUp = 0.5;

    ~EndRoundAnimation() override;

    bool SpeedUpRequested() const { return _speedUpAnimation; }
    /// The time between two bones of a hand leaving for the dealer.
    static double DealerInterval(int count);

protected:
    EndRoundAnimation(GameData gameData, bool isGoodGuy);

    void Run(GameViewRefs& refs) final;
    void OnCancel() override;
    void OnComplete() final;

    /// Before the reveal; changes nothing by default.
    virtual void Setup() { }
    virtual void Animate() { }
    /// Whether the completion announces the snapshot's step.
    virtual bool AnnouncesStep() const { return true; }

    void RevealPlayerHand(std::function<void()> completed);
    void RevealOpponentHand(std::function<void()> completed);
    /// Plays the round's score on the display; the completion runs when it and both hands are done.
    void AnimateFinalScore(std::function<void()> completed);
    /// Guards a callback of a view or a tween that may run after the animation has gone or stopped.
    std::function<void()> WhileRunning(std::function<void()> action);

    GameViewRefs* _gameViewRefs = nullptr;
    bool _isGoodGuy;

private:
    void Reveal(bool player, std::function<void()> completed);
    void TurnButtonOn();
    void TurnButtonOff();
    void SpeedUp();
    void ClearBones();
    static Task<> SendToDealer(EndRoundAnimation* animation, BoneList bones, bool* finished);
    std::shared_ptr<TweenSequence> ToDealerTimeline(const BoneList& bones, bool* finished);
    void PartFinished();

    std::shared_ptr<ScaledPlayback> _playerHandToRevealFlow;
    std::shared_ptr<ScaledPlayback> _opponentHandToRevealFlow;
    bool _speedUpAnimation = false;
    bool _animatorCompleted = false;
    bool _playerAnimationCompleted = false;
    bool _opponentAnimationCompleted = false;
    bool _scoring = false;
    std::function<void()> _allAnimationCompleted;
    Subscription _buttonClicked;
    std::vector<std::shared_ptr<Tween>> _toDealer;
    TaskScope _tasks;
    LifeToken _life;
};

} // namespace Kavelo
