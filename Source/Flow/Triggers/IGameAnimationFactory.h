#pragma once

#include "Game/GameData.h"
#include "Runtime/Clock.h"
#include "UI/AnimationQueue/GameAnimation.h"
#include "UI/Animations/JuiceboxType.h"
#include "UI/Animations/LayoutGameAnimation.h"
#include "UI/Animations/ResetHUDAnimation.h"

#include <memory>
#include <optional>
#include <string>

namespace Kavelo {

/// Makes the animations that the game flow queues for rule events, one operation per kind of
/// animation. The triggers decide which animations a notification calls for and in what order; this
/// is where they get built, so that the choice can be checked without the table's views.
class IGameAnimationFactory {
public:
    using LayoutFlags = LayoutGameAnimation::LayoutFlags;

    /// Which parts of the heads-up display a reset refreshes; the values add up.
    using HUDFlags = ResetHUDAnimation::LayoutFlags;
    /// The banner shown for a moment of the game.
    using JuiceboxType = Kavelo::JuiceboxType;

    virtual ~IGameAnimationFactory() = default;

    virtual std::shared_ptr<GameAnimation> Layout(
        GameData gameData, LayoutFlags flags, bool animated, bool playSoundForDroppedBone) = 0;
    /// Without a game state the display resets to an empty table.
    virtual std::shared_ptr<GameAnimation> ResetHUD(std::optional<GameData> gameData, HUDFlags flags) = 0;
    virtual std::shared_ptr<GameAnimation> Juicebox(JuiceboxType type) = 0;
    virtual std::shared_ptr<GameAnimation> ShowBoneyard(bool shouldShowBoneyard) = 0;
    virtual std::shared_ptr<GameAnimation> ShowHUD(bool shouldShowHUD) = 0;
    virtual std::shared_ptr<GameAnimation> Pause(Seconds pauseTime) = 0;
    virtual std::shared_ptr<GameAnimation> ShowBonesOnBoard(GameData gameData) = 0;
    virtual std::shared_ptr<GameAnimation> Deal(GameData gameData) = 0;
    virtual std::shared_ptr<GameAnimation> ClearBoard(GameData gameData) = 0;
    virtual std::shared_ptr<GameAnimation> Domino(GameData gameData, bool isGoodGuy) = 0;
    virtual std::shared_ptr<GameAnimation> LockedRound(
        GameData gameData, bool isGoodGuy, std::string scoringPlayerName) = 0;
    virtual std::shared_ptr<GameAnimation> PlayerScored(
        GameData gameData, int score, int totalScore, bool isGoodGuy) = 0;
    virtual std::shared_ptr<GameAnimation> DrawBoneWithoutFlip(std::string boneKey) = 0;
    virtual std::shared_ptr<GameAnimation> ShowGameOver() = 0;
    virtual std::shared_ptr<GameAnimation> ShowQuitOrExpired() = 0;
    virtual std::shared_ptr<GameAnimation> BlitzIntro() = 0;
    virtual std::shared_ptr<GameAnimation> ClearGame() = 0;
};

} // namespace Kavelo
