#pragma once

#include "Engine/Tweens/TweenSequence.h"
#include "UI/AnimationQueue/DataDependentGameAnimation.h"

#include <memory>
#include <vector>

namespace Kavelo {

/// Deals both hands from the dealer: one bone after another flies face up into the player's hand, and
/// face down to below the opponent's hand, from where it springs into its slot.
class DealGameAnimation : public DataDependentGameAnimation {
public:
    /// Between one bone of a hand leaving the dealer and the next.
    static constexpr double DealInterval = 0.2;
    static constexpr double FlightTime = 0.4;
    static constexpr double SpringTime = 0.5;

    explicit DealGameAnimation(GameData gameData) : DataDependentGameAnimation(std::move(gameData)) { }
    ~DealGameAnimation() override;

    /// Deals of one round of one match: one move can end a round and deal the next twice over, and
    /// those deals are not repeats.
    bool Repeats(const GameAnimation& queued) const override;

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override;
    void OnComplete() override;

private:
    void DealPlayerBones();
    void DealOpponentBones();
    void Started(std::shared_ptr<TweenSequence> deal);
    void PutOpponentBonesInHand();

    GameViewRefs* _gameViewRefs = nullptr;
    bool _dealing = false;
    std::vector<std::shared_ptr<Tween>> _tweens;
};

} // namespace Kavelo
