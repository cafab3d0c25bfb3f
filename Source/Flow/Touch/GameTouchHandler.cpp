/*
 * Turns drags and taps on bones into plays, draws or returns to the hand. A drag runs through
 * OnStartDrag, OnDragging and OnStopDrag, which share the dragged view, its origin and the area
 * flags; ClearTouchState resets these between drags. Plays and draws go straight to the rules
 * engine, while a dropped bone is announced by notification. Touch is switched off while the
 * animation queue runs and comes back on completion, unless PreventTouch objects because of the
 * turn, the end of the game or a step still being published.
 */
#include "Flow/Touch/GameTouchHandler.h"

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Node.h"
#include "Game/Board.h"
#include "Game/GameDataHelper.h"
#include "Game/Rules/Game.h"
#include "Game/Rules/MultiplayerGame.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Models/MatchExtensions.h"
#include "Runtime/Console.h"
#include "Services/Audio/AudioHaptics.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/Draggable.h"
#include "UI/Game/FirstMoveIndicator.h"
#include "UI/Game/GameLayout.h"
#include "UI/Game/PlayIndicator.h"
#include "UI/Game/PlayerHandDragHandler.h"
#include "UI/Views/GameViewRefs.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace Kavelo {

namespace {

using Listener = Delegate<void(const Notification&)>;

/// A boneyard bone must move this far before it visibly rises; a shorter drag is a tap.
constexpr float BoneyardLiftDistance = 2.0f;
// A boneyard bone released nearer than this to its start is drawn, even inside the boneyard. At
// 2.5 units it has already risen visibly, yet the release still counts as a tap.
constexpr float BoneyardTapDistance = 3.0f;

/// Minimum inclusive, maximum exclusive on both axes.
bool InBoneyardRect(Vec2 point)
{
    const Rect& rect = GameLayout::BoneyardRect;
    return point.x >= rect.X && point.x < rect.X + rect.Width && point.y >= rect.Y &&
        point.y < rect.Y + rect.Height;
}

} // namespace

// The engine's type is tested once, here; for a MultiplayerGame, DrawBone passes a different last
// argument to the engine.
GameTouchHandler::GameTouchHandler(Game& game, GameViewRefs& gameViewRefs, CurrentMatch& currentMatch,
    IAppStateLogger* appStateLogger, PublishStatusBloc& publishStatusBloc, GameTurnBloc& gameTurnBloc,
    PlayerHandDragHandler& playerHandDragHandler)
    : _game(game), _gameViewRefs(gameViewRefs), _currentMatch(currentMatch), _appStateLogger(appStateLogger),
      _publishStatusBloc(publishStatusBloc), _gameTurnBloc(gameTurnBloc),
      _playerHandDragHandler(playerHandDragHandler),
      _multiplayer(dynamic_cast<MultiplayerGame*>(&game) != nullptr)
{
    InstanceTracker::Register(*this);
    // These events are static and report every draggable, so OnDragging and OnStopDrag compare the
    // view with the one held.
    _disposables += Draggable::OnStartDrag.Subscribe([this](Draggable& d) { OnStartDrag(d); });
    _disposables += Draggable::OnDragging.Subscribe([this](Draggable& d) { OnDragging(d); });
    _disposables += Draggable::OnStopDrag.Subscribe([this](Draggable& d) { OnStopDrag(d); });
    _disposables += Draggable::OnTap.Subscribe([this](Draggable& d) { OnTap(d); });
    _disposables += AnimationQueue::OnQueueStarted.Subscribe([this] { SetBoneViewsDraggable(false); });
    _disposables += AnimationQueue::OnQueueCompleted.Subscribe([this] {
        if (!PreventTouch())
            SetBoneViewsDraggable(true);
    });
    auto& center = NotificationCenter::Instance();
    // The same delegate value serves to add and to remove, so it is captured by copy for the
    // removal that runs on disposal.
    const auto listener = Listener::Of<&GameTouchHandler::OnBoneyardNotification>(this);
    center.AddListener(listener, NotificationType::BoneyardShouldShow);
    center.AddListener(listener, NotificationType::BoneyardShouldHide);
    _disposables += Subscription([listener] {
        NotificationCenter::Instance().RemoveListener(listener, NotificationType::BoneyardShouldShow);
        NotificationCenter::Instance().RemoveListener(listener, NotificationType::BoneyardShouldHide);
    });
    _disposables += _publishStatusBloc.OnStateChanges().Subscribe(
        [this](const PublishStatusBloc::StatePtr& state) { OnPublishStatus(state); });
}

GameTouchHandler::~GameTouchHandler()
{
    Dispose();
}

void GameTouchHandler::Dispose()
{
    // GameSetup disposes the handler before destroying it, and the destructor disposes again; the
    // flag makes the second call do nothing.
    if (_disposed)
        return;
    _disposed = true;
    _disposables.Dispose();
    Trail("LIFECYCLE: GameTouchHandler Dispose");
    InstanceTracker::Deregister(*this);
}

bool GameTouchHandler::PreventTouch() const
{
    const auto& data = _game.GameData;
    const auto match = _currentMatch.Match();
    // The engine's data and the held match keep the turn and the ending separately and may differ
    // for a while. One objection from either is enough to refuse touch.
    return _publishing || !data.IsGoodGuysTurn || data.IsOver || !MatchExtensions::IsPlayersTurn(match) ||
        MatchExtensions::IsMatchOver(match);
}

void GameTouchHandler::OnPublishStatus(const PublishStatusBloc::StatePtr& state)
{
    // After an error touch stays off until a later step is confirmed; the reload prompt shows meanwhile.
    if (dynamic_cast<const PublishStatusBloc::Pending*>(state.get()))
        _publishing = true;
    else if (dynamic_cast<const PublishStatusBloc::Published*>(state.get()))
        _publishing = false;
}

void GameTouchHandler::OnBoneyardNotification(const Notification& note)
{
    // The listener is registered for just the show and hide types, so whatever is not a show is a
    // hide.
    _boneyardTappable = note.Type == NotificationType::BoneyardShouldShow;
}

void GameTouchHandler::SetBoneViewsDraggable(bool draggable)
{
    Trail(draggable ? "GTH: Draggable" : "GTH: NotDraggable");
    // A bone held when the table starts to move goes back to the hand. The drag is forgotten before
    // drag-out is turned off, because turning it off ends the drag as a release, and a release would
    // play the bone the player never let go of.
    BoneView* interrupted = draggable ? nullptr : _dragged;
    if (interrupted) {
        ClearTouchState();
        HidePlayIndicator();
    }
    // If this ends a drag, OnStopDrag finds no dragged view, since the state was cleared above,
    // and returns without playing.
    _playerHandDragHandler.SetIsDragOutEnabled(draggable);
    auto* boneViews = _gameViewRefs.BoneViews();
    // Everything is switched off first, then the touchable bones are switched on one by one, so
    // that bones already on the board stay off.
    if (boneViews)
        for (auto* view : boneViews->Values())
            view->SetTouchEnabled(false);
    if (draggable && boneViews) {
        // While a bone is held, it alone is touchable, matching what OnStartDrag set up.
        if (_dragged) {
            _dragged->SetTouchEnabled(true);
        } else {
            for (auto bone : _game.GameData.GoodGuy.Bones)
                if (auto* view = boneViews->BoneViewForBone(bone))
                    view->SetTouchEnabled(true);
            for (int slot = 0; slot < _game.GameData.Boneyard.SlotCount(); ++slot) {
                const Bone bone = _game.GameData.Boneyard[slot];
                // A slot with this marker has no bone to pick up.
                if (bone == Bone::BoneyardSpace)
                    continue;
                if (auto* view = boneViews->BoneViewForBone(bone))
                    view->SetTouchEnabled(true);
            }
        }
    }
    // Posted last, so that listeners find the drag state cleared and the views already switched
    // off.
    if (interrupted)
        PostNotification(NotificationType::GoodGuyDroppedBone);
}

// The head positions are left alone, because the next drag from the hand rewrites all four.
void GameTouchHandler::ClearTouchState()
{
    _dragged = nullptr;
    _draggedFromBoneyard = false;
    _dragging = false;
    _inPlayersArea = false;
    _inBoneyardArea = false;
    _dragStartPosition = {};
}

void GameTouchHandler::OnStartDrag(Draggable& draggable)
{
    // A drag refused here does not become the held one, so OnDragging and OnStopDrag pass over it.
    if (PreventTouch())
        return;
    BoneView* view = draggable.View();
    if (!view) {
        Remote::Log(*this, "boneView is null in StartDrag", "");
        return;
    }
    ClearTouchState();
    AudioHaptics::Play(AudioHapticKey::BoneLift);
    Trail(fmt::format("GTH: Drag {} ({})", view->Key, _game.GameData.Step));
    _dragged = view;
    _inPlayersArea = true;
    // Both boneyard distances, for lifting and for tapping, are measured from this point.
    _dragStartPosition = draggable.TouchPosition;
    const Bone bone(view->Key);
    // A bone that is not in the boneyard is taken to come from the hand.
    if (!_game.GameData.Boneyard.Contains(bone)) {
        if (auto* indicator = _gameViewRefs.FirstMoveIndicator())
            indicator->Stop();
        _draggedFromBoneyard = false;
        auto* boneViews = _gameViewRefs.BoneViews();
        for (auto side : {BranchSide::West, BranchSide::East, BranchSide::North, BranchSide::South}) {
            const auto head = _game.GameData.Board.HeadAtBranchSide(side);
            auto* headView = head && boneViews ? boneViews->BoneViewForBone(head->Bone) : nullptr;
            // Measured once, when the bone is lifted, and used for the whole drag. A side without
            // a head gets a zero position, and ClosestMatchingBranchSide skips such sides.
            _headPositions[size_t(side)] = headView ? headView->Owner().WorldPosition() : Vec2 {};
        }
    } else if (_boneyardTappable) {
        _draggedFromBoneyard = true;
    } else {
        // The boneyard should no longer be on show, so the game is asked to hide it and the drag
        // is dropped. Returning early also leaves the other bones touchable.
        _game.HideBoneyardIfNecessary();
        Remote::Log(*this, "Hiding boneyard late",
            fmt::format("isBoneyardTappable:{} matchUuid:{} step:{}", _boneyardTappable ? "True" : "False",
                _currentMatch.Match().IsSomething() ? _currentMatch.MatchUuid() : "N/A",
                _gameTurnBloc.CurrentStep()));
        _dragged = nullptr;
        return;
    }
    // One bone is handled at a time. In this class touch returns to the others through
    // SetBoneViewsDraggable.
    if (auto* boneViews = _gameViewRefs.BoneViews())
        for (auto* other : boneViews->Values())
            if (other != view)
                other->SetTouchEnabled(false);
}

void GameTouchHandler::OnDragging(Draggable& draggable)
{
    BoneView* view = draggable.View();
    if (!view) {
        Remote::Log(*this, "boneView is null in IsDrag", "");
        return;
    }
    // This also covers a drag that was refused or interrupted, since the held view is then null.
    if (view != _dragged)
        return;
    const Vec2 local = draggable.Owner().LocalPosition();
    if (_draggedFromBoneyard) {
        _inBoneyardArea = InBoneyardRect(local);
        // At 1.5 units from the start the bone stays flat and at 2.5 it rises. Once it is up the
        // distance is no longer tested, so moving back does not lower it.
        if (!_dragging && glm::distance(draggable.TouchPosition, _dragStartPosition) <= BoneyardLiftDistance)
            return;
    } else {
        auto* indicator = _gameViewRefs.PlayIndicator();
        // Above the threshold the bone counts as over the table, and the indicator marks the end
        // it would join. Below it a release returns the bone to the hand.
        if (local.y > GameLayout::PlayOrReturnToHandThreshold) {
            // Where the bone lies now: it follows the finger once this move has been heard.
            if (indicator)
                indicator->ShowOnBranchSide(
                    ClosestMatchingBranchSide(view->Owner().WorldPosition(), Bone(view->Key)),
                    &_game.GameData.Board);
            _inPlayersArea = false;
        } else {
            HidePlayIndicator();
            _inPlayersArea = true;
        }
        if (_dragging)
            return;
    }
    if (_dragging)
        return;
    view->SetShadow(BoneView::ShadowMode::AboveBoard);
    // Lets the styling below run once per drag, and keeps OnTap quiet until the state is cleared.
    _dragging = true;
    view->SetScale(GameLayout::BoneViewScale::Selected);
    view->SetSortingLayer("DraggedBone");
    view->SetDepth(0);
    view->SetEdgeContrastActive(false);
}

BranchSide GameTouchHandler::ClosestMatchingBranchSide(Vec2 position, Bone bone) const
{
    const Rect& board = GameLayout::BoardRect;
    // A position off the board yields None, just as a bone that matches no head does.
    if (!(position.x >= board.X && position.x < board.X + board.Width && position.y >= board.Y &&
            position.y < board.Y + board.Height))
        return BranchSide::None;
    // The longer board edge is the starting bound, and a head has to be nearer than that. On a
    // board of 100 by 60, matching heads 40 and 25 away give the one at 25. On a tie the earlier
    // side in the list wins, as the comparison is strict.
    float best = std::max(board.Width, board.Height);
    BranchSide found = BranchSide::None;
    for (auto side : {BranchSide::West, BranchSide::East, BranchSide::North, BranchSide::South}) {
        const auto head = _game.GameData.Board.HeadAtBranchSide(side);
        if (!head || !bone.MatchesHead(*head))
            continue;
        const float distance = glm::distance(position, _headPositions[size_t(side)]);
        if (distance < best) {
            best = distance;
            found = side;
        }
    }
    return found;
}

void GameTouchHandler::OnStopDrag(Draggable& draggable)
{
    if (PreventTouch() || !_dragged)
        return;
    BoneView* view = draggable.View();
    if (!view) {
        Remote::Log(*this, "boneView is null in StoppedDrag", "");
        return;
    }
    if (view != _dragged)
        return;
    const Bone bone(view->Key);
    if (_draggedFromBoneyard) {
        // Carried 10 units and let go inside the boneyard, the bone is put back; let go outside,
        // or after less than 3 units, it is drawn. The area flag starts out false, so a release
        // without a drag event draws as well.
        const bool tapLike = glm::distance(draggable.TouchPosition, _dragStartPosition) < BoneyardTapDistance;
        if (_inBoneyardArea && !tapLike)
            PostNotification(NotificationType::GoodGuyDroppedBoneInBoneyard);
        else
            DrawBone(bone);
        ClearTouchState();
        return;
    }
    const bool myTurn = _game.GameData.IsGoodGuysTurn;
    const BranchSide side = ClosestMatchingBranchSide(view->Owner().WorldPosition(), bone);
    // The bone must lie near a matching head and also have left the hand area; otherwise the
    // release falls through to the cases below.
    if (side != BranchSide::None && myTurn && !_inPlayersArea) {
        PlayBone(bone, side);
        HidePlayIndicator();
        ClearTouchState();
        return;
    }
    // An empty board has no heads to match, so the opening play arrives here with None and goes to
    // the spinner.
    if (side == BranchSide::None && myTurn && _game.GameData.Board.IsEmpty()) {
        const Bone highest = GameData::HighestBoneForPlayer(_game.GameData.GoodGuy);
        // Tested before the hand area is considered, so a wrong bone lifted and put straight back
        // also brings up the hint.
        if (_game.MustPlayHighestBoneThisTurn && bone != highest) {
            // With an empty spinner as the highest bone there is nothing to point at; the bone
            // still goes back to the hand.
            if (!highest.IsEmptySpinner()) {
                Trail(fmt::format(
                    "GTH: InvalidFirstPlay {} {}", highest.Key(), _game.GameData.GoodGuy.Bones.ToString()));
                if (bone.DoubleValue() == 6)
                    Remote::Log(*this, "Non-66 forced first play",
                        fmt::format("playedBone:{} highest:{} {}", bone.Key(), highest.Key(),
                            _game.GameData.GoodGuy.Bones.ToVerboseString()));
                if (auto* indicator = _gameViewRefs.FirstMoveIndicator())
                    indicator->ShowAtBone(highest);
            }
            HidePlayIndicator();
            PostNotification(NotificationType::GoodGuyDroppedBone);
            ClearTouchState();
            return;
        }
        // Either no particular bone is demanded here or this is the demanded one, so being clear
        // of the hand is enough.
        if (!_inPlayersArea) {
            if (auto* indicator = _gameViewRefs.FirstMoveIndicator())
                indicator->Stop();
            PlayBone(bone, BranchSide::Spinner);
            HidePlayIndicator();
            ClearTouchState();
            return;
        }
    }
    // Everything that was neither played nor drawn ends here: released over the hand, off the
    // board or with no matching end.
    HidePlayIndicator();
    PostNotification(NotificationType::GoodGuyDroppedBone);
    ClearTouchState();
}

void GameTouchHandler::OnTap(Draggable& draggable)
{
    // Once a bone has visibly risen its release belongs to OnStopDrag, so a tap reported during
    // that drag must not draw too.
    if (PreventTouch() || _dragging)
        return;
    BoneView* view = draggable.View();
    if (!view) {
        Remote::Log(*this, "boneView is null in BoneViewTapped", "");
        return;
    }
    // Only a tap inside the boneyard while it is open has an effect; bones in the hand do not
    // react to taps.
    if (InBoneyardRect(draggable.Owner().LocalPosition()) && _boneyardTappable) {
        view->SetSortingLayer("DraggedBone");
        DrawBone(Bone(view->Key));
    }
}

void GameTouchHandler::PlayBone(Bone bone, BranchSide side)
{
    // These checks report and do not stop the play. The caller has already passed PreventTouch, so
    // a line here would be unexpected.
    if (!_game.GameData.IsGoodGuysTurn)
        Remote::Log(*this, "Playing when not turn", "");
    if (_game.GameData.IsOver)
        Remote::Log(*this, "Playing when game over", "");
    Trail("GTH: Play ");
    _game.PlayOnBranchSide(bone, side);
}

void GameTouchHandler::DrawBone(Bone bone)
{
    // As in PlayBone, the checks below leave a trace and the draw goes ahead regardless.
    if (!_game.GameData.IsGoodGuysTurn)
        Remote::Log(*this, "Drawing when not turn", "");
    if (_game.GameData.IsOver)
        Remote::Log(*this, "Drawing when game over", "");
    // The rules let a player draw only when stuck; a draw that gets here anyway is worth a line.
    if (_game.PlayerCanPlay(_game.GameData.GoodGuy))
        Console::Error(fmt::format("Drawing when can play matchUuid:{0} step:{1} bone:{2}",
            _currentMatch.Match().IsSomething() ? _currentMatch.MatchUuid() : "N/A",
            _gameTurnBloc.CurrentStep(), bone.Key()));
    // A multiplayer draw stays face down until the server has confirmed it.
    _game.PlayerDrawBoneFromBoneyard(_game.GameData.GoodGuy, bone, !_multiplayer);
}

void GameTouchHandler::PostNotification(NotificationType type)
{
    const std::string cached(_game.GameData.MatchUuid.View());
    const std::string current = _currentMatch.MatchUuid();
    // The engine keeps the uuid of the match it was built for. If the current match is another one
    // by now, the notification is dropped, so that listeners do not apply this game's data to it.
    if (cached != current) {
        Remote::Log(
            *this, "Match Uuid Mismatch", LogSeverity::Error, "cached:" + cached + " current:" + current);
        return;
    }
    // Listeners receive a copy of the game data as it stands at this moment, not the engine's own
    // object.
    NotificationCenter::Instance().PostNotification(type, GameDataHelper::Copy(_game.GameData));
}

void GameTouchHandler::HidePlayIndicator()
{
    if (auto* indicator = _gameViewRefs.PlayIndicator())
        indicator->Hide();
}

void GameTouchHandler::Trail(std::string_view line) const
{
    if (_appStateLogger)
        _appStateLogger->Log(line);
}

} // namespace Kavelo
