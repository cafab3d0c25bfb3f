/*
 * Declares the concrete factory that GameAnimationTriggers reaches through the
 * IGameAnimationFactory interface. It holds no data, so calls don't depend on each other or on any
 * order, and one instance can serve any number of requests. Each override only builds its
 * animation; putting it on the queue is left to the caller.
 */
#pragma once

#include "Flow/Triggers/IGameAnimationFactory.h"

namespace Kavelo {

/// Builds the table's own animations. A kind of animation that the table does not have yet comes back
/// empty, and the triggers leave it out of the queue.
class GameAnimationFactory final : public IGameAnimationFactory {
public:
    std::shared_ptr<GameAnimation> Layout(
        GameData gameData, LayoutFlags flags, bool animated, bool playSoundForDroppedBone) override;
    // Passing std::nullopt is a valid request, used when the game is cleared; other resets pass
    // the state of the event.
    std::shared_ptr<GameAnimation> ResetHUD(std::optional<GameData> gameData, HUDFlags flags) override;
    std::shared_ptr<GameAnimation> Juicebox(JuiceboxType type) override;
    std::shared_ptr<GameAnimation> ShowBoneyard(bool shouldShowBoneyard) override;
    std::shared_ptr<GameAnimation> ShowHUD(bool shouldShowHUD) override;
    std::shared_ptr<GameAnimation> Pause(Seconds pauseTime) override;
    std::shared_ptr<GameAnimation> ShowBonesOnBoard(GameData gameData) override;
    std::shared_ptr<GameAnimation> Deal(GameData gameData) override;
    std::shared_ptr<GameAnimation> ClearBoard(GameData gameData) override;
    std::shared_ptr<GameAnimation> Domino(GameData gameData, bool isGoodGuy) override;
    std::shared_ptr<GameAnimation> LockedRound(
        GameData gameData, bool isGoodGuy, std::string scoringPlayerName) override;
    // The score is what was just won, and totalScore is the player's sum so far.
    std::shared_ptr<GameAnimation> PlayerScored(
        GameData gameData, int score, int totalScore, bool isGoodGuy) override;
    std::shared_ptr<GameAnimation> DrawBoneWithoutFlip(std::string boneKey) override;
    std::shared_ptr<GameAnimation> ShowGameOver() override;
    std::shared_ptr<GameAnimation> ShowQuitOrExpired() override;
    std::shared_ptr<GameAnimation> BlitzIntro() override;
    std::shared_ptr<GameAnimation> ClearGame() override;
};

} // namespace Kavelo
