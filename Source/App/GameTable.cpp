/*
 * Builds the table and its overlays and joins them in two steps. Enter publishes their views in
 * the shared directory and links the table's animations to the overlays; Inject then hands the
 * services to each view. Enter has to come first, since Inject reads the directory.
 */
#include "App/GameTable.h"

#include "Flow/Prompts/GameReloader.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/SpinnerHighlight.h"
#include "UI/Hud/GameNavBar.h"
#include "UI/Hud/GameStatsView.h"
#include "UI/Hud/MatchDescriptionView.h"
#include "UI/Hud/MatchHud.h"
#include "UI/Hud/PlayerUIManager.h"
#include "UI/Menus/GameMenu.h"
#include "UI/Menus/JuiceBoxModal.h"
#include "UI/Menus/LockedRoundModal.h"
#include "UI/Menus/NoMatchFallbackView.h"
#include "UI/Modals/GameOverModal.h"
#include "UI/Views/GameViewSetup.h"

namespace Kavelo {

// BuildTable takes the parameter and not _directory, which is declared after Table and Overlays
// and is bound only once both are built.
GameTable::GameTable(Node& root, GameViewRefs& directory)
    : Table(BuildTable(root, directory)), Overlays(BuildOverlays(root)), _directory(directory)
{
}

void GameTable::Enter(OverlayRef<IBlitzIntro> blitzIntro)
{
    // This is a copy, so the three modals are added for the directory while Table.Refs keeps what
    // the builders entered.
    GameViewRefs::Parts parts = Table.Refs;
    parts.JuiceBoxModal = &Overlays.JuiceBox;
    parts.LockedRoundModal = &Overlays.LockedRound;
    parts.GameOverModal = &Overlays.GameOver;
    _directory.Assign(std::move(parts));
    // The links take the directory, so they are made after Assign has filled it. Without an
    // argument to Enter the blitz intro is an empty reference. A second call would replace the
    // links.
    _links.emplace(_directory,
        TableOverlays::Parts {
            .Banner = Overlays.JuiceBox,
            .WhoScored = Overlays.LockedRound,
            .Scores = Table.PlayerUIManager,
            .Stats = Table.GameStatsView,
            .MatchHud = Table.MatchHud,
            .BlitzIntro = std::move(blitzIntro),
            .GameOver = Overlays.GameOver,
        });
}

void GameTable::Inject(const Services& services, GameOverModalActions& gameOverActions)
{
    Table.GameViewSetup.SetDependencies(services.GameTurnBloc);
    Table.BoneViews.ReadPipThemeFrom(services.GameSettings);
    // The highlight is found through the directory, and a table that lists none simply skips this
    // step.
    if (auto* spinner = _directory.SpinnerHighlight())
        spinner->SetDependencis(services.GameSettings);
    Table.MatchHud.SetDependencies(_directory, services.MatchBloc);
    Table.PlayerUIManager.SetDependencies(services.LocalUser, services.AvatarService);
    Table.GameStatsView.SetDependencies(services.CurrentMatch);
    Table.MatchDescriptionView.SetDependencies(services.CurrentMatch);
    Table.GameNavBar.SetDependencies(services.MatchActions);

    Overlays.Menu.SetDependencies(services.MatchActions, services.CurrentMatch, services.GameSettings);
    Overlays.Reloader.SetDependencies(
        services.PublishStatusBloc, services.MatchLoaderBloc, services.MatchActions, &services.CurrentMatch);
    Overlays.Fallback.SetDependencies(services.MatchActions, services.MatchLoaderBloc);
    Overlays.GameOver.SetDependencies(services.CurrentMatch, services.MatchActions, services.GameTurnBloc,
        services.AvatarService, services.AppStateLogger);
    Overlays.GameOver.SetGameOverActions(gameOverActions);
    // Both sides are members of this object, which can be neither copied nor moved, so the pointer
    // stays valid.
    Overlays.GameOver.SetPlayerUIManager(&Table.PlayerUIManager);
}

} // namespace Kavelo
