/*
 * Raises the snapshot's step from Complete, before the queue's callback runs; without a snapshot,
 * construction derives nothing and completion announces nothing.
 */
#include "UI/AnimationQueue/DataDependentGameAnimation.h"

namespace Kavelo {

DataDependentGameAnimation::DataDependentGameAnimation(std::optional<GameData> gameData)
    : _gameData(std::move(gameData))
{
    if (_gameData)
        _gameData->CalculateAll();
}

void DataDependentGameAnimation::OnComplete()
{
    if (_gameData)
        OnGameAnimationCompleted.Raise(_gameData->Step);
}

} // namespace Kavelo
