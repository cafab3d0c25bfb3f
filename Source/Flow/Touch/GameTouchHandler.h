#pragma once

#include "Engine/Math/Vector.h"
#include "Game/Bone.h"
#include "Game/BranchSide.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Runtime/Subscription.h"
#include "Tools/Diagnostics/Remote.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <array>

namespace Kavelo {

class BoneView;
class CurrentMatch;
class Draggable;
class Game;
class GameViewRefs;
class PlayerHandDragHandler;

/// Turns the local player's gestures on bone views into moves of the rules engine: a hand bone
/// dragged onto an open end is played there, a boneyard bone tapped or dragged out is drawn. Touch
/// is on only while the player may move: not while the table moves, not while a step is being
/// published, not out of turn and not after the game.
class GameTouchHandler {
public:
    GameTouchHandler(Game& game, GameViewRefs& gameViewRefs, CurrentMatch& currentMatch,
        IAppStateLogger* appStateLogger, PublishStatusBloc& publishStatusBloc, GameTurnBloc& gameTurnBloc,
        PlayerHandDragHandler& playerHandDragHandler);
    ~GameTouchHandler();
    GameTouchHandler(const GameTouchHandler&) = delete;
    GameTouchHandler& operator=(const GameTouchHandler&) = delete;

    void Dispose();

    /// True while the player may not touch the bones.
    bool PreventTouch() const;
    void SetBoneViewsDraggable(bool draggable);
    const BoneView* DraggedBoneView() const { return _dragged; }

    void OnStartDrag(Draggable& draggable);
    void OnDragging(Draggable& draggable);
    void OnStopDrag(Draggable& draggable);
    void OnTap(Draggable& draggable);

private:
    void OnBoneyardNotification(const Notification& note);
    void OnPublishStatus(const PublishStatusBloc::StatePtr& state);
    void ClearTouchState();
    BranchSide ClosestMatchingBranchSide(Vec2 position, Bone bone) const;
    void PlayBone(Bone bone, BranchSide side);
    void DrawBone(Bone bone);
    void PostNotification(NotificationType type);
    void HidePlayIndicator();
    void Trail(std::string_view line) const;

    Game& _game;
    GameViewRefs& _gameViewRefs;
    CurrentMatch& _currentMatch;
    IAppStateLogger* _appStateLogger;
    PublishStatusBloc& _publishStatusBloc;
    GameTurnBloc& _gameTurnBloc;
    PlayerHandDragHandler& _playerHandDragHandler;
    const bool _multiplayer;
    std::array<Vec2, 4> _headPositions {};
    BoneView* _dragged = nullptr;
    bool _draggedFromBoneyard = false;
    bool _dragging = false;
    bool _inPlayersArea = false;
    bool _inBoneyardArea = false;
    bool _boneyardTappable = false;
    bool _publishing = false;
    Vec2 _dragStartPosition {};
    bool _disposed = false;
    Disposables _disposables;
};

} // namespace Kavelo
