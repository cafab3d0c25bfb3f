#pragma once

#include "Game/GameData.h"
#include "Runtime/Event.h"
#include "UI/AnimationQueue/GameAnimation.h"

#include <optional>

namespace Kavelo {

/// A queued animation that shows one snapshot of the game state. When it completes it announces the
/// snapshot's step, so that whatever waits for the table to show that step (emotes sent during it)
/// can follow.
class DataDependentGameAnimation : public GameAnimation {
public:
    /// Raised with the snapshot's step whenever an animation with a snapshot completes.
    inline static Event<int> OnGameAnimationCompleted;

protected:
    /// Derives the snapshot's heads and board count at once: copies do not carry them.
    explicit DataDependentGameAnimation(std::optional<GameData> gameData);

    /// The game state that the animation shows; empty for one that refreshes to a blank table.
    const std::optional<GameData>& Snapshot() const { return _gameData; }
    void OnComplete() override;

private:
    std::optional<GameData> _gameData;
};

} // namespace Kavelo
