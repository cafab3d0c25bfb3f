#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Tweens/TweenSequence.h"
#include "Game/BoneList.h"

#include <memory>
#include <utility>

namespace Kavelo {

class BoneView;
class GameViewRefs;
class Node;

/// Lays the bones of one hand face up in the middle of the table at a round's end: one row, or two
/// rows once the hand holds more than eight, as large as the screen allows. The player's hand lies
/// above the middle and the opponent's below it. It builds the timeline and leaves playing it to the
/// round's end.
class HandToRevealAnimation {
public:
    static constexpr float _bonePadding = 25;
    static constexpr float _maxScale = 1;
    static constexpr double RevealTime = 0.22;
    /// The opponent's bone rises out of the hand before it flies to its place.
    static constexpr double LiftTime = 0.2;

    /// The start delay is that of a short hand; a longer hand starts sooner, so that it takes about as
    /// long to lay out.
    HandToRevealAnimation(GameViewRefs& refs, BoneList bones, float startDelay, float timePerBone);

    /// The player's bones, in list order, to the slots above the middle; not started.
    std::shared_ptr<TweenSequence> AnimatePlayer();
    /// The opponent's bones rise out of the hand from its last bone on and go to the slots below
    /// the middle; not started.
    std::shared_ptr<TweenSequence> AnimateOpponent();

    /// The 1-based column and row of a slot.
    std::pair<int, int> ColumnAndRow(int index) const;
    double Delay(int index) const { return _startDelay + _timePerBone * index; }
    /// Where a slot lies under the reveal parent.
    Vec2 SlotPosition(int index, bool player) const;

    int Rows() const { return _rows; }
    int Cols() const { return _cols; }
    float Scale() const { return _scale; }
    float StartDelay() const { return _startDelay; }

    /// The start delay of a hand of the count, from that of a short hand.
    static float StartDelayFor(int count, float shortHandDelay);

private:
    std::shared_ptr<TweenSequence> NewTimeline(Node& node) const;
    std::shared_ptr<Tween> RevealTween(BoneView& view, int slot, int endDepth, bool player) const;

    GameViewRefs& _gameViewRefs;
    BoneList _bones;
    int _count;
    int _rows;
    int _cols;
    float _scale;
    float _scaledWidth;
    float _scaledPadding;
    float _maxRowWidth;
    float _rowXPosition;
    float _startDelay;
    float _timePerBone;
    Vec2 _revealPosition;
};

} // namespace Kavelo
