#pragma once

#include "Game/GameData.h"
#include "Game/Serialization/GameTurn.h"
#include "Tools/Diagnostics/Remote.h"
#include "Tools/Functional/Option.h"
#include "Tools/NotificationCenter/NotificationType.h"

namespace Kavelo {

/// Plays the events of a turn that lie after the local step back as notifications, so that the
/// animations show the opponent's moves as if they had happened here. Short-lived: one per applied
/// turn.
class GameTurnReplayer {
public:
    GameTurnReplayer(GameTurnRef gameTurn, int currentStep, IAppStateLogger* appStateLogger);

    /// Some event of the turn lies after the current step.
    bool HasNewData() const;

    /// The board of a match already in progress pops in: the first state after the current step.
    void ShowBonesOnBoard() const;

    /// Every event after the current step in order, then the turn's final layout.
    void ReplayTurn() const;

    /// Each post carries its own copy, so that a listener may keep it.
    static void PostNotification(NotificationType type, const Option<GameData>& gameData);

private:
    GameTurnRef _gameTurn;
    int _currentStep;
    IAppStateLogger* _appStateLogger;
};

} // namespace Kavelo
