#pragma once

#include "Flow/Host/GameReadyMessenger.h"
#include "Messaging/TopicMessagePtr.h"
#include "Runtime/Subscription.h"

#include <memory>

namespace Kavelo {

class ClientInfo;
class GameFocusListener;
class GameUIMessager;
class GameViewRefs;
class IAppStateLogger;
class ITopicMessageBus;
class LifecycleListener;
class LocalUser;
class MatchLoadListener;
class OrientationHandler;
class TopicMessage;

/// Receives every command of the host on "CLIENT.GAME_UI": it first takes the client identity and the
/// signed-in player from the message's session, writes the command to the diagnostic trail, then does
/// what the command's key asks. Starting it also starts announcing to the host that the game is ready.
class PlatformClientListener {
public:
    static constexpr const char* Topic = "CLIENT.GAME_UI";

    PlatformClientListener(IAppStateLogger& appStateLogger, ClientInfo& clientInfo,
        GameFocusListener& gameFocusListener, GameViewRefs& gameViewRefs,
        LifecycleListener& lifecycleListener, LocalUser& localUser, MatchLoadListener& matchLoadMessenger,
        GameUIMessager& gameUIMessager, ITopicMessageBus& tmb, OrientationHandler& orientationHandler);
    ~PlatformClientListener();
    PlatformClientListener(const PlatformClientListener&) = delete;
    PlatformClientListener& operator=(const PlatformClientListener&) = delete;

    void Start();
    /// Later host commands reach nobody here; the ready announcement stops at its next wake.
    void Dispose();

private:
    void UpdateConfig(const TopicMessage& tm);
    void HandleMessage(const TopicMessage& tm);

    // The host's commands, by key.
    void AnswerHeartbeat(const TopicMessage& tm);
    void OnAppResumed(const TopicMessage& tm);
    void ShowEmotePicker(const TopicMessage& tm);
    void HideEmotePicker(const TopicMessage& tm);
    void LogAppState(const TopicMessage& tm);
    void SetAutorotate(const TopicMessage& tm);
    void SendNextGameCellParameters(const TopicMessage& tm);
    void LoadMatch(const TopicMessage& tm);
    void OnFocus(const TopicMessage& tm);
    void OnUnfocus(const TopicMessage& tm);

    IAppStateLogger& _appStateLogger;
    ClientInfo& _clientInfo;
    GameFocusListener& _gameFocusListener;
    GameViewRefs& _gameViewRefs;
    LifecycleListener& _lifecycleListener;
    LocalUser& _localUser;
    MatchLoadListener& _matchLoadMessenger;
    GameUIMessager& _gameUIMessager;
    ITopicMessageBus& _tmb;
    OrientationHandler& _orientationHandler;
    std::unique_ptr<GameReadyMessenger> _gameReadyMessenger;
    Subscription _sub;
};

} // namespace Kavelo
