/*
 * Fills in the table's title and flips the animator flag that shows it. Show takes the text and
 * the blitz icon from the match that is current at that moment; it does not follow later changes,
 * so a new match needs another Show.
 */
#include "UI/Hud/MatchDescriptionView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Models/MatchExtensions.h"

namespace Kavelo {

MatchDescriptionView::MatchDescriptionView(Parts parts)
    : _animator(parts.Animator), _blitzIcon(parts.BlitzIcon), _info(parts.Info)
{
}

void MatchDescriptionView::SetDependencies(CurrentMatch& currentMatch)
{
    _currentMatch = &currentMatch;
}

void MatchDescriptionView::Show()
{
    const MatchOption match = _currentMatch ? _currentMatch->Match() : MatchOption();
    if (auto info = _info.Get())
        info->SetText(MatchExtensions::GetMatchDescription(match));
    if (auto icon = _blitzIcon.Get())
        icon->SetActive(MatchExtensions::IsType(match, MatchType::Blitz));
    // Unlike the stats view, the title is shown even without a match, with whatever description an
    // empty match option gives.
    if (auto animator = _animator.Get())
        animator->SetBool(ShowKey, true);
}

void MatchDescriptionView::Hide()
{
    if (auto animator = _animator.Get())
        animator->SetBool(ShowKey, false);
}

} // namespace Kavelo
