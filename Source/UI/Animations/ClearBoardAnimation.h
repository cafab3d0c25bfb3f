#pragma once

#include "Engine/Tweens/Tween.h"
#include "Runtime/Task.h"
#include "UI/AnimationQueue/DataDependentGameAnimation.h"

#include <memory>
#include <vector>

namespace Kavelo {

class BoneView;

/// Sweeps the board to the dealer at the end of a round, each arm from its open end inwards and the
/// centre bone last, and puts the boneyard's bones back at the dealer at once.
class ClearBoardAnimation : public DataDependentGameAnimation {
public:
    /// Between one bone of an arm leaving and the next one inwards.
    static constexpr double _delayTime = 0.1;
    static constexpr double _animationTime = 0.3;

    explicit ClearBoardAnimation(GameData gameData) : DataDependentGameAnimation(std::move(gameData)) { }
    ~ClearBoardAnimation() override;

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override;

private:
    static Task<> Sweep(ClearBoardAnimation* animation);
    void SweepBoard();
    void SweepBone(BoneView& view, double delay, bool isCentre);

    GameViewRefs* _gameViewRefs = nullptr;
    bool _sweeping = false;
    std::vector<std::shared_ptr<Tween>> _tweens;
    TaskScope _tasks;
};

} // namespace Kavelo
