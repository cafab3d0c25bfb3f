/*
 * Writes the chosen parts of the heads-up display and completes within the same Run call. A
 * display that is absent is skipped, so the queue never waits on it.
 */
#include "UI/Animations/ResetHUDAnimation.h"

#include "UI/Animations/OverlayViews.h"

namespace Kavelo {

namespace {

// Flags are single bits. With Player | BoneyardCount, which is 5, the test for BoardCount gives 5
// & 2 = 0, so the board count keeps what it showed.
bool Has(ResetHUDAnimation::LayoutFlags flags, ResetHUDAnimation::LayoutFlags flag)
{
    return (flags & flag) != ResetHUDAnimation::LayoutFlags::None;
}

} // namespace

ResetHUDAnimation::ResetHUDAnimation(std::optional<GameData> gameData, LayoutFlags flags)
    : DataDependentGameAnimation(std::move(gameData)), _layoutPlayer(Has(flags, LayoutFlags::Player)),
      _layoutBoardCount(Has(flags, LayoutFlags::BoardCount)),
      _layoutBoneyardCount(Has(flags, LayoutFlags::BoneyardCount)), _layoutFlags(flags)
{
}

void ResetHUDAnimation::Run(GameViewRefs& refs)
{
    // An empty snapshot is allowed here and leads to the blank values below.
    const std::optional<GameData>& data = Snapshot();
    if (_layoutPlayer)
        if (auto scores = OverlayOf(refs, &TableOverlays::Scores))
            scores->LayoutForGame(data
                    ? PlayerUIData {data->GoodGuy.Score, data->BadGuy.Score, data->IsGoodGuysTurn}
                    : PlayerUIData {0, 0, true});
    if (auto stats = OverlayOf(refs, &TableOverlays::Stats)) {
        if (_layoutBoneyardCount)
            stats->SetBoneyardCount(data ? data->Boneyard.Count() : 0);
        if (_layoutBoardCount)
            stats->SetBoardCount(data ? data->Board.BoardCount : 0);
    }
    Complete();
}

} // namespace Kavelo
