#include "Flow/Triggers/GameAnimationFactory.h"

#include "UI/AnimationQueue/PauseAnimation.h"
#include "UI/Animations/ClearBoardAnimation.h"
#include "UI/Animations/ClearGameAnimation.h"
#include "UI/Animations/DealGameAnimation.h"
#include "UI/Animations/DrawBoneWithoutFlipAnimation.h"
#include "UI/Animations/LayoutGameAnimation.h"
#include "UI/Animations/ShowBoneyardAnimation.h"

namespace Kavelo {

std::shared_ptr<GameAnimation> GameAnimationFactory::Layout(
    GameData gameData, LayoutFlags flags, bool animated, bool playSoundForDroppedBone)
{
    return std::make_shared<LayoutGameAnimation>(
        std::move(gameData), flags, animated, playSoundForDroppedBone);
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ResetHUD(std::optional<GameData>, HUDFlags)
{
    return nullptr;
}

std::shared_ptr<GameAnimation> GameAnimationFactory::Juicebox(JuiceboxType)
{
    return nullptr;
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ShowBoneyard(bool shouldShowBoneyard)
{
    return std::make_shared<ShowBoneyardAnimation>(shouldShowBoneyard);
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ShowHUD(bool)
{
    return nullptr;
}

std::shared_ptr<GameAnimation> GameAnimationFactory::Pause(Seconds pauseTime)
{
    return std::make_shared<PauseAnimation>(pauseTime);
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ShowBonesOnBoard(GameData)
{
    return nullptr;
}

std::shared_ptr<GameAnimation> GameAnimationFactory::Deal(GameData gameData)
{
    return std::make_shared<DealGameAnimation>(std::move(gameData));
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ClearBoard(GameData gameData)
{
    return std::make_shared<ClearBoardAnimation>(std::move(gameData));
}

std::shared_ptr<GameAnimation> GameAnimationFactory::Domino(GameData, bool)
{
    return nullptr;
}

std::shared_ptr<GameAnimation> GameAnimationFactory::LockedRound(GameData, bool, std::string)
{
    return nullptr;
}

std::shared_ptr<GameAnimation> GameAnimationFactory::PlayerScored(GameData, int, int, bool)
{
    return nullptr;
}

std::shared_ptr<GameAnimation> GameAnimationFactory::DrawBoneWithoutFlip(std::string boneKey)
{
    return std::make_shared<DrawBoneWithoutFlipAnimation>(std::move(boneKey));
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ShowGameOver()
{
    return nullptr;
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ShowQuitOrExpired()
{
    return nullptr;
}

std::shared_ptr<GameAnimation> GameAnimationFactory::BlitzIntro()
{
    return nullptr;
}

std::shared_ptr<GameAnimation> GameAnimationFactory::ClearGame()
{
    return std::make_shared<ClearGameAnimation>();
}

} // namespace Kavelo
