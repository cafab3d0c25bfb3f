/*
 * Keeps the views of the player's bones in order and works out where each one goes from its index
 * and a shared scroll position. UpdateWithGameData rebuilds the list and leaves the scroll
 * position to be clamped when it is next read. A drag sets the position directly and builds up
 * momentum, which Update spends frame by frame once the finger lifts. New data or a scroll to a
 * slot moves nothing on screen until Layout runs; dragging and coasting call it themselves.
 */
#include "UI/Game/PlayersHand.h"

#include "Engine/Scene/Node.h"
#include "Game/GameData.h"
#include "Runtime/MainLoop.h"
#include "Tools/Constants/Names.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/GameLayout.h"

#include <algorithm>
#include <cmath>

namespace Kavelo {

namespace {

// Gives 0 without a main loop, so callers must not divide by it unchecked.
float FrameTime()
{
    auto loop = MainLoop::TryCurrent();
    return loop ? float(loop->GameDeltaTime().count()) : 0;
}

} // namespace

PlayersHand::PlayersHand(Node& bonesTransform, BoneViews& boneViews, float momentumDampening)
    : _bonesTransform(bonesTransform), _boneViews(boneViews), _momentumDampening(momentumDampening)
{
}

float PlayersHand::BoneSpacing() const
{
    return GameLayout::GoodGuyDeckXSpacing;
}

float PlayersHand::BoneWidth() const
{
    return GameLayout::ScaledBoneWidth(GameLayout::BoneViewScale::GoodGuyHand);
}

float PlayersHand::MaxHandWidth() const
{
    return GameLayout::ScreenSize.x - BoneWidth();
}

// Half of what overhangs the screen, as the row is centred: a row 300 units too long scrolls 150
// either way. Negative when the row fits, in which case both limits below become 0 and the row
// stays centred.
float PlayersHand::FurthestScrollPosition() const
{
    return (BoneSpacing() * float(_playerBoneViews.size()) - MaxHandWidth()) * 0.5f;
}

float PlayersHand::MinScrollPosition() const
{
    return std::min(-FurthestScrollPosition(), 0.0f);
}

float PlayersHand::MaxScrollPosition() const
{
    return std::max(FurthestScrollPosition(), 0.0f);
}

float PlayersHand::ScrollPosition()
{
    // The limits depend on the number of bones, so a changed hand clamps the old position again
    // here, on first use.
    if (_isScrollPositionDirty) {
        _isScrollPositionDirty = false;
        SetScrollPosition(_scrollPosition);
    }
    return _scrollPosition;
}

void PlayersHand::SetScrollPosition(float position)
{
    _scrollPosition = std::clamp(position, MinScrollPosition(), MaxScrollPosition());
}

void PlayersHand::UpdateWithGameData(const GameData& gameData)
{
    bool wasEmpty = _playerBoneViews.empty();
    _playerBoneViews.clear();
    // Bones without a view are skipped, so an index means a place among the views found, not among
    // the game's bones.
    for (const Bone& bone : gameData.GoodGuy.Bones)
        if (auto view = _boneViews.BoneViewForBone(bone))
            _playerBoneViews.push_back(view);
    _isScrollPositionDirty = true;
    if (wasEmpty)
        _scrollPosition = 0;
}

// The slot's centre before squeezing. With three bones, a spacing of 100 and no scroll, the slots
// lie at -100, 0 and 100.
float PlayersHand::UnsqueezedX(int index)
{
    float spacing = BoneSpacing();
    return spacing * float(index) - spacing * 0.5f * float(int(_playerBoneViews.size()) - 1) -
        ScrollPosition();
}

BoneView::PlacementInfo PlayersHand::PlacementForBoneViewAtIndex(int index)
{
    constexpr float handScale = GameLayout::BoneViewScale::GoodGuyHand;
    std::string layer(SortingLayer::PlayersHand);
    float spacing = BoneSpacing();
    float x = UnsqueezedX(index);
    float edge = MaxHandWidth() * 0.5f - BoneWidth() * 0.5f;
    float over = std::abs(x) - edge;
    if (over <= 0)
        return {{x, GameLayout::GoodGuyDeckY}, layer, 0, handScale};
    // Beyond the edge the slots pile up within half a spacing of it, smaller and farther behind the
    // more distant they are.
    float squeezed = std::min(over, 3 * spacing);
    // The square root makes the squeeze steep near the edge and flat farther out. A slot 0.75
    // spacings over gives t = 0.5: it sits a quarter spacing past the edge at 0.8 of the hand's
    // scale, with order -3. From three spacings on, all share the same place, 0.6 of the scale and
    // order -15.
    float t = std::min(std::sqrt(squeezed / (3 * spacing)), 1.0f);
    float sign = x < 0 ? -1.0f : 1.0f;
    return {{sign * (edge + t * spacing / 2), GameLayout::GoodGuyDeckY}, layer, int(-5 * squeezed / spacing),
        handScale * (1 - 0.4f * t)};
}

void PlayersHand::Layout()
{
    for (int i = 0; i < int(_playerBoneViews.size()); ++i)
        _playerBoneViews[size_t(i)]->UpdateWithPlacement(PlacementForBoneViewAtIndex(i));
}

void PlayersHand::SetScrollPositionToSeeBoneViewAtPosition(int index)
{
    float x = UnsqueezedX(index);
    float beyond = std::abs(x) + BoneWidth() / 2 - MaxHandWidth() / 2;
    if (beyond > 0)
        SetScrollPosition(ScrollPosition() + (x < 0 ? -beyond : beyond));
}

bool PlayersHand::Contains(const BoneView& view) const
{
    return std::find(_playerBoneViews.begin(), _playerBoneViews.end(), &view) != _playerBoneViews.end();
}

void PlayersHand::Reset()
{
    // The scroll position is kept, but the emptied list makes the next UpdateWithGameData start
    // from 0.
    _isDragging = false;
    _momentum = 0;
    _isScrollPositionDirty = true;
    _playerBoneViews.clear();
}

void PlayersHand::OnBeginDrag()
{
    if (!IsActiveAndEnabled())
        return;
    _isDragging = true;
    _momentum = 0;
}

void PlayersHand::OnDrag(const PointerEventData& pointer)
{
    if (!_isDragging)
        return;
    float moved = pointer.Delta.x;
    SetScrollPosition(ScrollPosition() - moved);
    Layout();
    // Momentum is a running average in units per second, opposite to the finger: from rest, 10
    // units in 0.02 s give -50. A frame without duration would divide by zero.
    float frameTime = FrameTime();
    if (frameTime > 0)
        _momentum = _momentum * 0.9f + (moved / frameTime) * -0.1f;
}

void PlayersHand::OnEndDrag()
{
    _isDragging = false;
}

void PlayersHand::OnTapDown()
{
    if (!_isDragging)
        _momentum = 0;
}

std::string PlayersHand::ToString() const
{
    std::string text;
    for (auto view : _playerBoneViews)
        text += view->Key + ", ";
    return text;
}

void PlayersHand::Update()
{
    if (_isDragging || _momentum == 0)
        return;
    if (std::abs(_momentum) < 10) {
        _momentum = 0;
        return;
    }
    float frameTime = FrameTime();
    // Raising to the frame time makes the decay independent of the frame rate: at 0.3, a momentum
    // of 1000 is 300 after one second.
    _momentum *= std::pow(_momentumDampening, frameTime);
    float position = ScrollPosition() + _momentum * frameTime;
    // Tested before SetScrollPosition clamps the value, since afterwards an overshoot could no
    // longer be seen.
    if (position > MaxScrollPosition() || position < MinScrollPosition())
        _momentum = 0;
    SetScrollPosition(position);
    Layout();
}

void PlayersHand::OnDisable()
{
    Reset();
}

} // namespace Kavelo
