/*
 * Binds the display to one match by its uuid and passes show, layout and hide on to the parts
 * found through GameViewRefs. Show takes the uuid from the bloc's current match, and
 * LayoutForMatch then lets through only updates that carry it. Hide drops the uuid, which cuts the
 * display off from further updates.
 */
#include "UI/Hud/MatchHud.h"

#include "Engine/Scene/Node.h"
#include "Match/Blocs/MatchBloc.h"
#include "Models/MatchExtensions.h"
#include "Tools/Diagnostics/Remote.h"
#include "UI/Hud/ChatButton.h"
#include "UI/Hud/GameStatsView.h"
#include "UI/Hud/MatchDescriptionView.h"
#include "UI/Hud/PlayerUIManager.h"
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

void MatchHud::SetDependencies(GameViewRefs& gameViewRefs, MatchBloc& matchBloc)
{
    _gameViewRefs = &gameViewRefs;
    _matchBloc = &matchBloc;
    OnDependenciesSet();
}

void MatchHud::Init()
{
    // The subscription captures this, so it goes into _disposables, which OnDestroy disposes.
    _disposables += _matchBloc->OnMatchChanges().Subscribe([this](const MatchOption& match) {
        match.IfSomething([this](const MatchRef& present) { LayoutForMatch(present); });
    });
}

void MatchHud::Show()
{
    const MatchOption match = _matchBloc ? _matchBloc->CurrentMatch() : MatchOption();
    // Bound before the layout at the end of Show, since LayoutForMatch turns away a match whose
    // uuid differs from this one.
    _currentMatchUuid = MatchExtensions::GetMatchUuid(match);
    if (_currentMatchUuid.empty())
        Remote::Log(*this, "No Match Uuid", "");
    if (!_gameViewRefs)
        return;
    if (auto players = _gameViewRefs->PlayerUIManager())
        players->Show();
    if (auto stats = _gameViewRefs->GameStatsView())
        stats->Show();
    if (auto description = _gameViewRefs->MatchDescriptionView())
        description->Show();
    match.IfSomething([this](const MatchRef& present) { LayoutForMatch(present); });
}

void MatchHud::LayoutForMatch(const MatchRef& match)
{
    // An empty _currentMatchUuid means the display is hidden or has no match, so an update that
    // arrives then lays nothing out.
    if (!match || !_gameViewRefs || _currentMatchUuid.empty() || match->Uuid() != _currentMatchUuid)
        return;
    if (auto players = _gameViewRefs->PlayerUIManager())
        players->LayoutForMatch(match);
    if (auto chat = _gameViewRefs->ChatButton())
        chat->LayoutForMatch(*match);
    if (auto emotes = _emotesPickerButton.Get())
        emotes->LayoutForMatch();
}

void MatchHud::Hide()
{
    // Cleared ahead of the parts, so that an update arriving while they hide is already ignored.
    _currentMatchUuid.clear();
    if (!_gameViewRefs)
        return;
    auto players = _gameViewRefs->PlayerUIManager();
    if (players)
        players->Hide();
    if (auto description = _gameViewRefs->MatchDescriptionView())
        description->Hide();
    if (auto stats = _gameViewRefs->GameStatsView())
        stats->Hide();
    if (auto chat = _gameViewRefs->ChatButton())
        chat->Hide();
    if (auto emotes = _emotesPickerButton.Get())
        emotes->Hide();
    // Names and pictures are emptied last, after the parts have been told to hide.
    if (players)
        players->ClearMatch();
}

} // namespace Kavelo
