/*
 * Provides the common course of a round's end: Run calls Setup and then Animate, where a subclass
 * chains the reveals and the final score through completion callbacks. Scoring is over when three
 * flags are set, one for the display and one for each hand; PartFinished checks them and runs the
 * stored completion. Callbacks that reach back into the animation are wrapped by WhileRunning, so
 * they do nothing once it is cancelled, completed or destroyed.
 */
#include "UI/Animations/EndRoundAnimation.h"

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Services/Audio/AudioHaptics.h"
#include "UI/Animations/BoneTweens.h"
#include "UI/Animations/HandToRevealAnimation.h"
#include "UI/Animations/OverlayViews.h"
#include "UI/Animations/ScaledPlayback.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/GameLayout.h"
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

namespace {

void Stop(std::shared_ptr<ScaledPlayback>& flow)
{
    if (!flow)
        return;
    // The member is emptied before the kills, so anything they trigger that looks at the flow
    // finds none.
    auto stopped = std::move(flow);
    flow = nullptr;
    stopped->Timeline()->Kill();
    stopped->Kill();
}

} // namespace

EndRoundAnimation::EndRoundAnimation(GameData gameData, bool isGoodGuy)
    : DataDependentGameAnimation(std::move(gameData)), _isGoodGuy(isGoodGuy)
{
}

EndRoundAnimation::~EndRoundAnimation()
{
    Stop(_playerHandToRevealFlow);
    Stop(_opponentHandToRevealFlow);
    KillAll(_toDealer);
}

double EndRoundAnimation::DealerInterval(int count)
{
    // Up to four bones leave 0.2 seconds apart. Beyond that the interval shrinks to 0.2 * 4 /
    // count, so eight bones leave 0.1 seconds apart and a long hand takes about as long as one of
    // four. A count of zero takes the first branch and never divides.
    return count <= 4 ? 0.2 : 0.2 * (1 - double(count - 4) / count);
}

std::function<void()> EndRoundAnimation::WhileRunning(std::function<void()> action)
{
    return [this, alive = _life.Watch(), action = std::move(action)] {
        // The life token has to be tested first: after destruction, Canceled and Completed would
        // read through a dangling this.
        if (!alive.expired() && !Canceled() && !Completed())
            action();
    };
}

void EndRoundAnimation::Run(GameViewRefs& refs)
{
    // Set before Setup and Animate, since the reveal and scoring methods read it.
    _gameViewRefs = &refs;
    Setup();
    Animate();
}

void EndRoundAnimation::RevealPlayerHand(std::function<void()> completed)
{
    Reveal(true, std::move(completed));
}

void EndRoundAnimation::RevealOpponentHand(std::function<void()> completed)
{
    Reveal(false, std::move(completed));
}

void EndRoundAnimation::Reveal(bool player, std::function<void()> completed)
{
    TurnButtonOn();
    Node* parent = player ? _gameViewRefs->PlayerRevealParent() : _gameViewRefs->OpponentRevealParent();
    if (!parent || !parent->GetStage() || !_gameViewRefs->BoneViews()) {
        // Nowhere to lay the hand out: go on as if it had been.
        completed();
        return;
    }
    BoneList bones = (player ? Snapshot()->GoodGuy : Snapshot()->BadGuy).Bones;
    // Both hands end up laid out in sorted order. The opponent's list is reversed because
    // AnimateOpponent walks it from the end: sorted a, b, c becomes c, b, a, and a still goes to
    // slot 0.
    bones.Sort();
    if (!player)
        bones.Reverse();
    HandToRevealAnimation reveal(
        *_gameViewRefs, std::move(bones), float(RevealStartDelay), float(DelayPerBoneRevealAnimation));
    std::shared_ptr<TweenSequence> timeline = player ? reveal.AnimatePlayer() : reveal.AnimateOpponent();
    timeline->OnComplete(WhileRunning(std::move(completed)));
    auto flow = ScaledPlayback::Play(parent->GetStage()->Tweens(), timeline);
    // A tap that came before this reveal hurries it too.
    if (_speedUpAnimation)
        flow->SetTimeScale(SpeedUpTimeScale);
    (player ? _playerHandToRevealFlow : _opponentHandToRevealFlow) = flow;
}

void EndRoundAnimation::TurnButtonOn()
{
    Button* button = _gameViewRefs->EndRoundTappableAreaButton();
    // A held subscription means that an earlier reveal has already switched the button on;
    // subscribing again would make one tap count twice.
    if (!button || _buttonClicked)
        return;
    button->Owner().SetActive(true);
    _buttonClicked = button->Clicked.Subscribe(WhileRunning([this] { SpeedUp(); }));
}

void EndRoundAnimation::TurnButtonOff()
{
    _buttonClicked = {};
    if (Button* button = _gameViewRefs ? _gameViewRefs->EndRoundTappableAreaButton() : nullptr)
        button->Owner().SetActive(false);
}

void EndRoundAnimation::SpeedUp()
{
    // The flag outlasts the running reveals: a later reveal starts at the fast scale, and
    // SendToDealer waits before its flights.
    _speedUpAnimation = true;
    TurnButtonOff();
    for (auto* flow : {&_playerHandToRevealFlow, &_opponentHandToRevealFlow})
        if (*flow && (*flow)->IsAlive())
            (*flow)->SetTimeScale((*flow)->TimeScale() * SpeedUpTimeScale);
}

void EndRoundAnimation::AnimateFinalScore(std::function<void()> completed)
{
    // Kept in a member because the display and the two hands finish independently, and whichever
    // is last has to run it.
    _allAnimationCompleted = std::move(completed);
    _scoring = true;
    AudioHaptics::Play(_isGoodGuy ? AudioHapticKey::RoundWon : AudioHapticKey::ScoreOpponent);
    const GameData& data = *Snapshot();
    IScoreDisplay* scores = OverlayOf(*_gameViewRefs, &TableOverlays::Scores);
    if (!scores) {
        // Without a display nobody calls half-way or the end: both happen now.
        _animatorCompleted = true;
        ClearBones();
        return;
    }
    PlayerScoringUIData scoring;
    scoring.score = data.MostRecentScore;
    scoring.totalScore = (_isGoodGuy ? data.GoodGuy : data.BadGuy).Score;
    scoring.didGoodGuyScore = _isGoodGuy;
    scoring.scoringAnimationCompleted = WhileRunning([this] {
        _animatorCompleted = true;
        PartFinished();
    });
    // Half-way through the score the hands start to leave, so their flights overlap the rest of
    // the count.
    scoring.scoringAnimationCompletedHalfWay = WhileRunning([this] { ClearBones(); });
    scores->ShowScoringAnimation(std::move(scoring));
}

void EndRoundAnimation::ClearBones()
{
    TurnButtonOff();
    BoneList opponent = Snapshot()->BadGuy.Bones;
    // Reversed, so that the last bone of the hand is the first to leave.
    opponent.Reverse();
    BoneList player = Snapshot()->GoodGuy.Bones;
    player.Reverse();
    _tasks.Start(SendToDealer(this, std::move(opponent), &_opponentAnimationCompleted));
    _tasks.Start(SendToDealer(this, std::move(player), &_playerAnimationCompleted));
}

// The list comes by value and lives in the coroutine's own frame, not in the locals of ClearBones.
// The other two arguments are plain pointers into the animation, which keeps the task in its
// _tasks scope.
Task<> EndRoundAnimation::SendToDealer(EndRoundAnimation* animation, BoneList bones, bool* finished)
{
    // Built before the wait, so the bones already belong to the dealer's node while they pause;
    // only the flights are held back.
    std::shared_ptr<TweenSequence> timeline = animation->ToDealerTimeline(bones, finished);
    if (!timeline) {
        *finished = true;
        // A hand with nothing to fly still has to report, or the scoring would wait for it without
        // end.
        animation->PartFinished();
        co_return;
    }
    if (animation->_speedUpAnimation)
        co_await Delay(Seconds(DelayAfterSpeedUp));
    // A cancel may have come during the delay.
    if (animation->Canceled())
        co_return;
    timeline->Play();
}

std::shared_ptr<TweenSequence> EndRoundAnimation::ToDealerTimeline(const BoneList& bones, bool* finished)
{
    Node* dealer = _gameViewRefs->DefaultBoneParent();
    BoneViews* views = _gameViewRefs->BoneViews();
    // Null tells SendToDealer to count this hand as finished straight away.
    if (bones.Count() == 0 || !dealer || !dealer->GetStage() || !views)
        return nullptr;
    auto timeline = std::make_shared<TweenSequence>(dealer->GetStage()->Tweens());
    const double interval = DealerInterval(bones.Count());
    for (int i = 0; i < bones.Count(); ++i) {
        BoneView* view = views->BoneViewForBone(bones[i]);
        if (!view)
            continue;
        // Moved under the dealer first, because the flight's target of {0, 0} is relative to that
        // node.
        view->UpdateToParentPosition(*dealer, false);
        auto flight = std::make_shared<TweenSequence>(dealer->GetStage()->Tweens());
        flight->Append(TweenBonePosition(*view, {0, 0}, DurationBoneToDealerAnimation, Ease::InCubic));
        flight->Join(TweenBoneScale(
            *view, GameLayout::BoneViewScale::GoodGuyHand, DurationBoneToDealerAnimation, Ease::InCubic));
        flight->OnStart([view] {
            AudioHaptics::Play(AudioHapticKey::BoneUp);
            view->SetSortingLayer("DraggedBone");
            view->SetDepth(0);
        });
        flight->OnComplete([view] {
            view->SetOrientation(Orientation::TopUp);
            view->SetShadow(BoneView::ShadowMode::Default);
            view->SetSortingLayer("DraggedBone");
            view->SetDepth(0);
        });
        // With eight bones the interval is 0.1 seconds and a flight takes 0.2, so the bone at
        // index 3 starts at 0.3 seconds while the one before it is still in the air.
        timeline->Insert(i * interval, flight);
    }
    timeline->OnComplete(WhileRunning([this, finished] {
        *finished = true;
        PartFinished();
    }));
    _toDealer.push_back(timeline);
    return timeline;
}

void EndRoundAnimation::PartFinished()
{
    // The parts may finish in any order; each caller but the last finds a flag still unset and
    // returns.
    if (!_scoring || !_animatorCompleted || !_playerAnimationCompleted || !_opponentAnimationCompleted)
        return;
    _scoring = false;
    // The callback is taken out of the member before it runs, so a call that comes back here
    // cannot run it a second time.
    if (auto completed = std::exchange(_allAnimationCompleted, nullptr))
        completed();
}

void EndRoundAnimation::OnCancel()
{
    TurnButtonOff();
    if (auto scores = OverlayOf(*_gameViewRefs, &TableOverlays::Scores))
        scores->CancelScoringAnimation();
    Stop(_playerHandToRevealFlow);
    Stop(_opponentHandToRevealFlow);
    // Cancelling the tasks first keeps a hand that is waiting out its delay from starting; the
    // timelines already built are killed after that.
    _tasks.CancelAll();
    KillAll(_toDealer);
}

void EndRoundAnimation::OnComplete()
{
    _buttonClicked = {};
    // A subclass that returns false here skips the base completion, and with it the announcement
    // of the snapshot's step.
    if (AnnouncesStep())
        DataDependentGameAnimation::OnComplete();
}

} // namespace Kavelo
