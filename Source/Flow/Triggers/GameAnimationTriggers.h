#pragma once

#include "Flow/Triggers/IGameAnimationFactory.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <optional>

namespace Kavelo {

class AnimationQueue;
class CurrentMatch;

/// The bridge from rule events to the screen: for each notification it queues the animations that
/// show it. It starts listening with the game scene, before any game controller, so that every event
/// is on its way to the screen before it is recorded. Events of another match are dropped.
class GameAnimationTriggers {
public:
    /// The kinds heard, in the order in which the listeners attach.
    static constexpr NotificationType HeardNotifications[] = {
        NotificationType::LayoutGame,
        NotificationType::ShowBonesOnBoardOperation,
        NotificationType::HandDealt,
        NotificationType::GoodGuyWonRound,
        NotificationType::BadGuyWonRound,
        NotificationType::NewTurn,
        NotificationType::GameOver,
        NotificationType::GameQuitOrExpired,
        NotificationType::GoodGuyPlayedBone,
        NotificationType::BadGuyPlayedBone,
        NotificationType::BoneyardScrambled,
        NotificationType::GoodGuyDrewFromBoneyard,
        NotificationType::GoodGuyDrewFromBoneyardDontFlip,
        NotificationType::GoodGuyDrewFromBoneyardAndAPIApproved,
        NotificationType::BadGuyDrewFromBoneyard,
        NotificationType::GoodGuyDroppedBone,
        NotificationType::GoodGuyDroppedBoneInBoneyard,
        NotificationType::GoodGuyPassed,
        NotificationType::BadGuyPassed,
        NotificationType::PlayAgain,
        NotificationType::LockedAndGoodGuyScored,
        NotificationType::LockedAndBadGuyScored,
        NotificationType::GoodGuyScored,
        NotificationType::BadGuyScored,
        NotificationType::BoneyardShouldHide,
        NotificationType::BoneyardShouldShow,
        NotificationType::GameHUDShouldHide,
        NotificationType::GameHUDShouldShow,
        NotificationType::ClearGame,
        NotificationType::BlitzIntroShouldShow,
    };

    /// The game state of a computer match carries this id whatever the match.
    static constexpr std::string_view AnyMatchUuid = "AIMatch";

    GameAnimationTriggers(
        AnimationQueue& animationQueue, CurrentMatch& currentMatch, IGameAnimationFactory& animations);
    ~GameAnimationTriggers();
    GameAnimationTriggers(const GameAnimationTriggers&) = delete;
    GameAnimationTriggers& operator=(const GameAnimationTriggers&) = delete;

    /// With the scope: attach every listener.
    void Start();
    /// With the scope: detach, and drop whatever is still queued.
    void Dispose();

    bool IsListening() const { return _listening; }

private:
    void OnNotification(const Notification& note);
    void React(NotificationType type, const std::optional<GameData>& gameData);
    /// The game state belongs to the match on the table.
    bool PassesMatchGuard(const GameData& gameData) const;
    void Queue(std::shared_ptr<GameAnimation> animation);
    void DetachListeners();

    AnimationQueue& _animationQueue;
    CurrentMatch& _currentMatch;
    IGameAnimationFactory& _animations;
    bool _listening = false;
    bool _disposed = false;
};

} // namespace Kavelo
