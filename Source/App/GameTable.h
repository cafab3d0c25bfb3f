#pragma once

#include "Scenes/Table/OverlayScenes.h"
#include "Scenes/Table/TableScene.h"
#include "Tools/Bloc/ICubit.h"
#include "UI/Animations/OverlayViews.h"
#include "UI/Views/GameViewRefs.h"

#include <optional>

namespace Kavelo {

class CurrentMatch;
class GameOverModalActions;
class GameSettings;
class GameTurnBloc;
class IAppStateLogger;
class IAvatarService;
class IMatchActions;
class LocalUser;
class MatchBloc;
struct MatchLoaderBlocState;
struct PublishStatusBlocState;

/// The table and its overlays as both game scenes hold them: built under the scene's root, listed in
/// the scene directory, linked to the table's animations and injected with what both editions hand
/// them alike. A scene builds its own views (the multiplayer views, the solo menus) between building
/// the table and entering it, since those enter themselves in the table's references.
class GameTable {
public:
    /// What both editions give the table's views and the overlays.
    struct Services {
        Kavelo::GameTurnBloc& GameTurnBloc;
        Kavelo::GameSettings& GameSettings;
        Kavelo::MatchBloc& MatchBloc;
        Kavelo::LocalUser& LocalUser;
        Kavelo::CurrentMatch& CurrentMatch;
        IAvatarService& AvatarService;
        IMatchActions& MatchActions;
        ICubit<PublishStatusBlocState>& PublishStatusBloc;
        ICubit<MatchLoaderBlocState>& MatchLoaderBloc;
        /// The diagnostic trail, where the edition keeps one.
        IAppStateLogger* AppStateLogger;
    };

    /// Builds the table and the overlays under the root. The table reports to the directory, which
    /// outlives this.
    GameTable(Node& root, GameViewRefs& directory);
    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;

    /// Lists the table with the overlays' modals in the directory, and links the table's animations to
    /// the overlays, the heads-up display and the blitz intro, where the scene has one.
    void Enter(OverlayRef<IBlitzIntro> blitzIntro = {});
    /// Injects the table's views and the overlays; the game-over modal takes the edition's actions.
    void Inject(const Services& services, GameOverModalActions& gameOverActions);

    TableViews Table;
    OverlayViews Overlays;

private:
    GameViewRefs& _directory;
    std::optional<TableOverlays> _links;
};

} // namespace Kavelo
