#pragma once

#include "Engine/Tweens/TweenSequence.h"
#include "UI/AnimationQueue/DataDependentGameAnimation.h"

#include <memory>
#include <vector>

namespace Kavelo {

class BoneView;
class Node;

/// Pops the whole board in where it lies, as a game is first shown after loading: the centre bone
/// first, then every arm outwards, each bone swelling a little from faint and small to its size.
class ShowBonesOnBoardAnimation : public DataDependentGameAnimation {
public:
    static constexpr double _firstHalfTweenDuration = 0.13;
    static constexpr double _secondHalfTweenDuration = 0.12;
    /// Before the first bone of every arm, after the centre.
    static constexpr double _branchDelay = 0.1;
    static constexpr double _perBoneDelay = 0.05;
    static constexpr float _startScaleFactor = 0.9f;
    static constexpr float _midScaleFactor = 1.05f;
    static constexpr float _startAlpha = 0;
    static constexpr float _midAlpha = 1;
    static constexpr float _endAlpha = 1;
    static constexpr float _startTint = 0.3f;
    static constexpr float _midTint = 1;
    static constexpr float _endTint = 1;

    explicit ShowBonesOnBoardAnimation(GameData gameData)
        : DataDependentGameAnimation(std::move(gameData)) { }
    ~ShowBonesOnBoardAnimation() override;

    size_t RunningChains() const { return _tweens.size(); }

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override;

private:
    void PopIn(BoneView& view, Node& boardBones, double delay);

    GameViewRefs* _gameViewRefs = nullptr;
    bool _starting = false;
    std::vector<std::shared_ptr<Tween>> _tweens;
};

} // namespace Kavelo
