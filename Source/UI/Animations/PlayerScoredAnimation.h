#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Game/Head.h"
#include "Services/Audio/AudioHapticKey.h"
#include "UI/AnimationQueue/DataDependentGameAnimation.h"

#include <vector>

namespace Kavelo {

/// Counts a score up on the heads-up display, plays its sound and flashes the open ends that made
/// it; ends when the last flash has.
class PlayerScoredAnimation : public DataDependentGameAnimation {
public:
    PlayerScoredAnimation(GameData gameData, int score, int totalScore, bool isGoodGuy);

    /// The local player's sound rises with the score; the opponent's is always the same.
    static AudioHapticKey SoundFor(int score, bool isGoodGuy);

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override;

private:
    /// The open ends to flash: a double spinner open at both ends flashes once, as a whole.
    std::vector<Head> HeadsToFlash(bool& wholeDouble) const;
    void HighlightEnded();

    bool _isGoodGuy;
    int _score;
    int _totalScore;
    GameViewRefs* _gameViewRefs = nullptr;
    int _pendingHighlights = 0;
    LifeToken _life;
};

} // namespace Kavelo
