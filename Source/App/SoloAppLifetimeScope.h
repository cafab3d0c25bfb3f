#pragma once

#include "App/AppController.h"
#include "App/Edition.h"
#include "App/FrameRate.h"
#include "App/IAppLifetimeScope.h"
#include "App/SceneLoader.h"
#include "App/SingleRoot.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Match/Loading/MatchUpdater.h"
#include "Match/Repositories/PublishStatusMatchRepositoryWrapper.h"
#include "Match/Repositories/SoloMatchRepository.h"
#include "Match/Solo/SoloSavedGameManager.h"
#include "Match/Solo/StatTracker.h"
#include "Messaging/ClientInfo.h"
#include "Messaging/LocalUser.h"
#include "Runtime/Task.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Settings/GameSettings.h"
#include "Services/Settings/SoloGameSettings.h"
#include "Services/WarningLog/ApiTorilRequest.h"
#include "Services/WarningLog/AppStateLogger.h"
#include "Services/WarningLog/RemoteLogger.h"
#include "Services/WarningLog/WarningRateLimit.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <memory>
#include <optional>

namespace Kavelo {

class SoloGameLifetimeScope;

/// The solo edition's root: everything that lives for the whole process, in the order in which it is
/// built. It has no host, so no bridge, no bus, no server time and no network activity; the match is
/// kept on the device. Once built it writes "APP LAUNCHED" to the trail and loads the game scene
/// beside itself, as the parent of the scene's scope.
///
/// One root of the edition lives at a time; destroying it unloads its scene and clears every
/// process-wide hook that it set, so that another can be built afterwards.
class SoloAppLifetimeScope final : public Edition, public IAppLifetimeScope {
public:
    /// The player of the solo edition. The edition has no accounts, so every launch is the same
    /// player: the saved game and the statistics carry on from one launch to the next.
    static constexpr const char* LocalUserUuid = "5010ed17-0000-4000-8000-000000000001";
    static constexpr const char* LocalUserName = "You";

    explicit SoloAppLifetimeScope(const EditionPorts& ports);
    ~SoloAppLifetimeScope() override;
    SoloAppLifetimeScope(const SoloAppLifetimeScope&) = delete;
    SoloAppLifetimeScope& operator=(const SoloAppLifetimeScope&) = delete;

    const AnimationQueue* Animations() const override;
    const GameViewRefs* TableViews() const override;
    void BuildSceneScope(std::string_view sceneName, Node& root) override;

    /// The game scene's scope; null until it has loaded, and after a failed load.
    SoloGameLifetimeScope* Game() const { return _game.get(); }

private:
    /// Its own count, and the same words as the multiplayer root's when a second one is refused.
    SingleRoot<SoloAppLifetimeScope> _single {"AppLifetimeScope"};

public:
    EditionPorts Ports;
    Kavelo::AppController AppController;
    Kavelo::ClientInfo ClientInfo;
    Kavelo::LocalUser LocalUser;
    Kavelo::AppStateLogger AppStateLogger;
    Kavelo::ApiTorilRequest ApiTorilRequest;
    Kavelo::WarningRateLimit WarningRateLimit;
    Kavelo::SoloSavedGameManager SoloSavedGameManager;
    Kavelo::SoloGameSettings SoloGameSettings;
    Kavelo::GameSettings GameSettings;
    Kavelo::MatchBloc MatchBloc;
    Kavelo::GameTurnBloc GameTurnBloc;
    Kavelo::PublishStatusBloc PublishStatusBloc;
    Kavelo::MatchUpdater MatchUpdater;
    Kavelo::SoloMatchRepository SoloMatchRepository;
    /// The match repository of the edition: the solo one, behind the publish status.
    PublishStatusMatchRepositoryWrapper MatchRepository;
    Kavelo::MatchLoaderBloc MatchLoaderBloc;
    Kavelo::RemoteLogger RemoteLogger;
    Kavelo::AudioHaptics AudioHaptics;
    Kavelo::SceneLoader SceneLoader;
    Kavelo::FrameRate FrameRate;

private:
    static Task<> StartUp(SoloAppLifetimeScope* scope);
    void OnGameStarting(const Notification& note);

    /// Counts the openings and the games from the first game of the process on.
    std::optional<StatTracker> _statTracker;
    std::unique_ptr<SoloGameLifetimeScope> _game;
    TaskScope _tasks;
};

} // namespace Kavelo
