/*
 * Turns each request for an animation into a new object of the matching class, handed back as a
 * shared pointer to the common GameAnimation base. Nothing is cached or queued here: the caller,
 * GameAnimationTriggers, decides which animations an event needs and adds them in order. Game
 * states and strings arrive by value and are moved on into the animation, so each one holds the
 * state as it was when requested, even if the game has moved on by the time it plays.
 */
#include "Flow/Triggers/GameAnimationFactory.h"

#include "UI/AnimationQueue/PauseAnimation.h"
#include "UI/Animations/BlitzIntroAnimation.h"
#include "UI/Animations/ClearBoardAnimation.h"
#include "UI/Animations/ClearGameAnimation.h"
#include "UI/Animations/DealGameAnimation.h"
#include "UI/Animations/DominoAnimation.h"
#include "UI/Animations/DrawBoneWithoutFlipAnimation.h"
#include "UI/Animations/JuiceboxAnimation.h"
#include "UI/Animations/LayoutGameAnimation.h"
#include "UI/Animations/LockedRoundAnimation.h"
#include "UI/Animations/PlayerScoredAnimation.h"
#include "UI/Animations/ResetHUDAnimation.h"
#include "UI/Animations/ShowBonesOnBoardAnimation.h"
#include "UI/Animations/ShowBoneyardAnimation.h"
#include "UI/Animations/ShowGameOverAnimation.h"
#include "UI/Animations/ShowHUDAnimation.h"
#include "UI/Animations/ShowQuitOrExpiredAnimation.h"

namespace Kavelo {

std::shared_ptr<GameAnimation> GameAnimationFactory::Layout(
    GameData gameData, LayoutFlags flags, bool animated, bool playSoundForDroppedBone)
{
    return std::make_shared<LayoutGameAnimation>(
        std::move(gameData), flags, animated, playSoundForDroppedBone);
}

// An absent game state is passed through as it is, not replaced by a default one, so the animation
// itself can tell "no game" from a game with zero scores. ClearGame relies on this.
std::shared_ptr<GameAnimation> GameAnimationFactory::ResetHUD(
    std::optional<GameData> gameData, HUDFlags flags)
{
    return std::make_shared<ResetHUDAnimation>(std::move(gameData), flags);
}

std::shared_ptr<GameAnimation> GameAnimationFactory::Juicebox(JuiceboxType type)
{
    return std::make_shared<JuiceboxAnimation>(type);
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ShowBoneyard(bool shouldShowBoneyard)
{
    return std::make_shared<ShowBoneyardAnimation>(shouldShowBoneyard);
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ShowHUD(bool shouldShowHUD)
{
    return std::make_shared<ShowHUDAnimation>(shouldShowHUD);
}

// A rest is built as an animation like the others, so it takes its place in the queue and holds
// back only what was added after it.
std::shared_ptr<GameAnimation> GameAnimationFactory::Pause(Seconds pauseTime)
{
    return std::make_shared<PauseAnimation>(pauseTime);
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ShowBonesOnBoard(GameData gameData)
{
    return std::make_shared<ShowBonesOnBoardAnimation>(std::move(gameData));
}

std::shared_ptr<GameAnimation> GameAnimationFactory::Deal(GameData gameData)
{
    return std::make_shared<DealGameAnimation>(std::move(gameData));
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ClearBoard(GameData gameData)
{
    return std::make_shared<ClearBoardAnimation>(std::move(gameData));
}

std::shared_ptr<GameAnimation> GameAnimationFactory::Domino(GameData gameData, bool isGoodGuy)
{
    return std::make_shared<DominoAnimation>(std::move(gameData), isGoodGuy);
}

// The name is passed in ready-made, because the factory has no access to the current match; it has
// to belong to the same player that isGoodGuy points to.
std::shared_ptr<GameAnimation> GameAnimationFactory::LockedRound(
    GameData gameData, bool isGoodGuy, std::string scoringPlayerName)
{
    return std::make_shared<LockedRoundAnimation>(
        std::move(gameData), isGoodGuy, std::move(scoringPlayerName));
}

// Two plain integers stand side by side here: first the points just won, then the player's total.
// Swapping them would still compile.
std::shared_ptr<GameAnimation> GameAnimationFactory::PlayerScored(
    GameData gameData, int score, int totalScore, bool isGoodGuy)
{
    return std::make_shared<PlayerScoredAnimation>(std::move(gameData), score, totalScore, isGoodGuy);
}

std::shared_ptr<GameAnimation> GameAnimationFactory::DrawBoneWithoutFlip(std::string boneKey)
{
    return std::make_shared<DrawBoneWithoutFlipAnimation>(std::move(boneKey));
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ShowGameOver()
{
    return std::make_shared<ShowGameOverAnimation>();
}

// Takes no game state, since the notification behind it is let through even when it carries none.
std::shared_ptr<GameAnimation> GameAnimationFactory::ShowQuitOrExpired()
{
    return std::make_shared<ShowQuitOrExpiredAnimation>();
}

std::shared_ptr<GameAnimation> GameAnimationFactory::BlitzIntro()
{
    return std::make_shared<BlitzIntroAnimation>();
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ClearGame()
{
    return std::make_shared<ClearGameAnimation>();
}

} // namespace Kavelo
