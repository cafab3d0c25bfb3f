/*
 * Starts the score count-up, plays the sound for the score and flashes the scoring heads on the
 * board. Run sets _pendingHighlights to the number of heads, each flash or missing view takes one
 * off through HighlightEnded, and the last completes the animation. The count-up is not waited
 * for.
 */
#include "UI/Animations/PlayerScoredAnimation.h"

#include "Services/Audio/AudioHaptics.h"
#include "UI/Animations/OverlayViews.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

PlayerScoredAnimation::PlayerScoredAnimation(GameData gameData, int score, int totalScore, bool isGoodGuy)
    : DataDependentGameAnimation(std::move(gameData)), _isGoodGuy(isGoodGuy), _score(score),
      _totalScore(totalScore)
{
}

// The opponent has one sound for any score; for the player, a score outside the listed ones, such
// as 40, is silent.
AudioHapticKey PlayerScoredAnimation::SoundFor(int score, bool isGoodGuy)
{
    if (!isGoodGuy)
        return AudioHapticKey::ScoreOpponent;
    switch (score) {
    case 5:
        return AudioHapticKey::Score5;
    case 10:
        return AudioHapticKey::Score10;
    case 15:
        return AudioHapticKey::Score15;
    case 20:
        return AudioHapticKey::Score20;
    case 25:
        return AudioHapticKey::Score25;
    case 30:
        return AudioHapticKey::Score30;
    case 35:
        return AudioHapticKey::Score35;
    default:
        return AudioHapticKey::None;
    }
}

std::vector<Head> PlayerScoredAnimation::HeadsToFlash(bool& wholeDouble) const
{
    std::vector<Head> heads = Snapshot()->Board.ListOfScoringHeads();
    // Two heads on the same bone become one flash of the whole bone, so the count of pending
    // flashes is 1, not 2.
    wholeDouble = heads.size() == 2 && heads[0].Bone == heads[1].Bone;
    if (wholeDouble)
        heads.resize(1);
    return heads;
}

void PlayerScoredAnimation::Run(GameViewRefs& refs)
{
    _gameViewRefs = &refs;
    if (auto scores = OverlayOf(refs, &TableOverlays::Scores)) {
        PlayerScoringUIData scoring;
        scoring.score = _score;
        scoring.totalScore = _totalScore;
        scoring.didGoodGuyScore = _isGoodGuy;
        scores->ShowScoringAnimation(std::move(scoring));
    }
    AudioHaptics::Play(SoundFor(_score, _isGoodGuy));

    bool wholeDouble = false;
    std::vector<Head> heads = HeadsToFlash(wholeDouble);
    BoneViews* views = refs.BoneViews();
    // Counted before any flash starts: a bone without a glow reports its end at once.
    _pendingHighlights = int(heads.size());
    if (_pendingHighlights == 0) {
        Complete();
        return;
    }
    for (const Head& head : heads) {
        BoneView* view = views ? views->BoneViewForBone(head.Bone) : nullptr;
        if (!view) {
            // A head without a view still has to be counted off, or the animation would not end.
            HighlightEnded();
            continue;
        }
        // The flash may outlast this animation, so the callback checks the watch before it touches
        // this.
        view->HighlightValue(head.Value, wholeDouble, [this, alive = _life.Watch()] {
            if (!alive.expired())
                HighlightEnded();
        });
    }
}

void PlayerScoredAnimation::HighlightEnded()
{
    if (--_pendingHighlights == 0 && !Canceled())
        Complete();
}

void PlayerScoredAnimation::OnCancel()
{
    if (auto scores = OverlayOf(*_gameViewRefs, &TableOverlays::Scores))
        scores->CancelScoringAnimation();
    BoneViews* views = _gameViewRefs->BoneViews();
    if (!views)
        return;
    bool wholeDouble = false;
    // The heads are worked out again from the same snapshot rather than kept from Run.
    for (const Head& head : HeadsToFlash(wholeDouble))
        if (BoneView* view = views->BoneViewForBone(head.Bone))
            view->CancelHighlight();
}

} // namespace Kavelo
