/*
 * Puts the table's two counts on screen and shows or hides them through an animator. Show reads
 * the match from CurrentMatch at the moment of the call, while the counts are pushed in separately
 * and are written whether the view is shown or not. The parts are held weakly, so a call skips a
 * part that is gone.
 */
#include "UI/Hud/GameStatsView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"
#include "Match/Blocs/CurrentMatch.h"

#include <string>

namespace Kavelo {

GameStatsView::GameStatsView(Parts parts)
    : _animator(parts.Animator), _boardCount(parts.BoardCount), _boneyardCount(parts.BoneyardCount)
{
}

void GameStatsView::SetDependencies(CurrentMatch& currentMatch)
{
    _currentMatch = &currentMatch;
}

void GameStatsView::Show()
{
    auto animator = _animator.Get();
    if (!animator)
        return;
    const MatchOption match = _currentMatch ? _currentMatch->Match() : MatchOption();
    // With no match the variant falls back to 0 and the flag below becomes false, so Show then
    // hides the view.
    animator->SetInteger(
        VariantKey, match.Select([] { return 0; }, [](const MatchRef& m) { return int(m->Variant()); }));
    animator->SetBool(ShowKey, match.IsSomething());
}

void GameStatsView::Hide()
{
    if (auto animator = _animator.Get())
        animator->SetBool(ShowKey, false);
}

void GameStatsView::SetBoardCount(int count)
{
    if (auto text = _boardCount.Get())
        text->SetText(std::to_string(count));
}

void GameStatsView::SetBoneyardCount(int count)
{
    if (auto text = _boneyardCount.Get())
        text->SetText(std::to_string(count));
}

} // namespace Kavelo
