/*
 * Routes host messages from one bus topic to the parts of the game that carry them out. Each
 * message passes through two steps in a fixed order: UpdateConfig stores the sender's session,
 * then HandleMessage looks the key up in a table of member functions and calls the match. The
 * handlers are thin: they forward to a collaborator, or answer over the bus with the request's id.
 * Start sets up the ready announcement and the subscription, and Dispose ends both.
 */
#include "Flow/Host/PlatformClientListener.h"

#include "Flow/Actions/GameUIMessager.h"
#include "Match/Loading/MatchLoadListener.h"
#include "Messaging/ClientInfo.h"
#include "Messaging/ITopicMessageBus.h"
#include "Messaging/Lifecycle/GameFocusListener.h"
#include "Messaging/Lifecycle/LifecycleListener.h"
#include "Messaging/Lifecycle/OrientationHandler.h"
#include "Messaging/LocalUser.h"
#include "Messaging/TopicMessage.h"
#include "Models/AutorotateSetting.h"
#include "Tools/Diagnostics/Remote.h"
#include "UI/Emotes/EmotesPicker.h"
#include "UI/Views/GameViewRefs.h"

#include <string_view>
#include <unordered_map>

namespace Kavelo {

namespace {

constexpr std::string_view Origin = "PlatformClientListener";

} // namespace

PlatformClientListener::PlatformClientListener(IAppStateLogger& appStateLogger, ClientInfo& clientInfo,
    GameFocusListener& gameFocusListener, GameViewRefs& gameViewRefs, LifecycleListener& lifecycleListener,
    LocalUser& localUser, MatchLoadListener& matchLoadMessenger, GameUIMessager& gameUIMessager,
    ITopicMessageBus& tmb, OrientationHandler& orientationHandler)
    : _appStateLogger(appStateLogger), _clientInfo(clientInfo), _gameFocusListener(gameFocusListener),
      _gameViewRefs(gameViewRefs), _lifecycleListener(lifecycleListener), _localUser(localUser),
      _matchLoadMessenger(matchLoadMessenger), _gameUIMessager(gameUIMessager), _tmb(tmb),
      _orientationHandler(orientationHandler)
{
}

PlatformClientListener::~PlatformClientListener()
{
    // The subscribed handler holds a bare pointer to this object, so the subscription must end
    // before the members go.
    Dispose();
}

void PlatformClientListener::Start()
{
    // The messenger subscribes first, so that it hears the acknowledgement before the listener does.
    _gameReadyMessenger = std::make_unique<GameReadyMessenger>(_tmb, _appStateLogger);
    _gameReadyMessenger->Start();
    _sub = _tmb.IncomingMessages(Topic, "*").Subscribe([this](const TopicMessagePtr& tm) {
        // The session goes in first, so that a command such as a match load already finds the
        // player it was sent for.
        UpdateConfig(*tm);
        HandleMessage(*tm);
    });
}

void PlatformClientListener::Dispose()
{
    // The messenger exists only after Start, and Dispose can come without it, since the destructor
    // calls it too.
    if (_gameReadyMessenger)
        _gameReadyMessenger->Dispose();
    _sub.Dispose();
}

void PlatformClientListener::UpdateConfig(const TopicMessage& tm)
{
    // A message made inside the module carries an empty session, which changes nothing below.
    const auto& session = tm.Session();
    _clientInfo.Set({.AppBuild = session.AppBuild,
        .AppVersion = session.AppVersion,
        .Udid = session.Udid,
        .ProductKey = session.ProductKey,
        .ClientId = session.ClientId,
        .ClientIp = session.ClientIp});
    // Without a uuid there is no player to take over, so the one already held stays.
    if (session.LocalUserUuid.empty())
        return;
    // Uuid and username must both agree. A player who keeps the uuid but has a new username is
    // therefore set again, and when no user is held yet the first branch gives false, so the first
    // one is stored.
    const bool sameUser = _localUser.Value().Select([] { return false; },
        [&](const auto& user) {
            return user->Uuid() == session.LocalUserUuid && user->Username() == session.LocalUserUsername;
        });
    // Every message carries a session, so without this return each command, even a heartbeat,
    // would log the player and set the value anew.
    if (sameUser)
        return;
    _appStateLogger.Log("USER_UUID: " + session.LocalUserUuid);
    _localUser.SetValue(std::make_shared<const User>(session.LocalUserUuid, session.LocalUserUsername));
}

void PlatformClientListener::HandleMessage(const TopicMessage& tm)
{
    _appStateLogger.Log("TM: " + tm.TopicKeyPair() + " " + tm.MatchUuid());

    using Command = void (PlatformClientListener::*)(const TopicMessage&);
    // Built once, on the first message; the keys are views of string literals, which live as long
    // as the program. A new key must be a literal too, or its view would dangle. Five keys share
    // LoadMatch, which passes the whole message on, so the key is still there to tell loading,
    // switching and unloading apart.
    static const std::unordered_map<std::string_view, Command> commands = {
        {"PING", &PlatformClientListener::AnswerHeartbeat},
        {"APP_RESUMED", &PlatformClientListener::OnAppResumed},
        {"SHOW_EMOTE_PICKER", &PlatformClientListener::ShowEmotePicker},
        {"HIDE_EMOTE_PICKER", &PlatformClientListener::HideEmotePicker},
        {"LOG_APP_STATE", &PlatformClientListener::LogAppState},
        {"SET_AUTOROTATE", &PlatformClientListener::SetAutorotate},
        {"GET_NEXT_GAME_CELL_PARAMETERS", &PlatformClientListener::SendNextGameCellParameters},
        {"LOAD_AI_GAME", &PlatformClientListener::LoadMatch},
        {"SWITCH_AI_GAME", &PlatformClientListener::LoadMatch},
        {"LOAD_MULTIPLAYER_GAME", &PlatformClientListener::LoadMatch},
        {"SWITCH_MULTIPLAYER_GAME", &PlatformClientListener::LoadMatch},
        {"UNLOAD_GAME", &PlatformClientListener::LoadMatch},
        {"FOCUS_GAME", &PlatformClientListener::OnFocus},
        {"UNFOCUS_GAME", &PlatformClientListener::OnUnfocus},
    };
    // A key outside the table is dropped here without an error, though its session has been taken
    // and its line logged by then. "GAME_READY_ACK" goes this way: it arrives on the same topic,
    // but the ready messenger's own subscription deals with it.
    if (const auto command = commands.find(tm.Key()); command != commands.end())
        (this->*command->second)(tm);
}

void PlatformClientListener::AnswerHeartbeat(const TopicMessage& tm)
{
    // The request id of the ping goes back with the answer, so that the sender can pair the two.
    _tmb.SendMessage(TopicMessage(Topic, "ACK", 0, 0, tm.RequestId()));
}

void PlatformClientListener::OnAppResumed(const TopicMessage&)
{
    _lifecycleListener.OnPlatformClientAppResumed();
}

void PlatformClientListener::LogAppState(const TopicMessage&)
{
    // The warning carries the diagnostic trail to the server.
    Remote::Log(Origin, "ForceLog", "");
}

void PlatformClientListener::LoadMatch(const TopicMessage& tm)
{
    _matchLoadMessenger.HandleLoadMatchMessage(tm);
}

void PlatformClientListener::OnFocus(const TopicMessage&)
{
    _gameFocusListener.OnGameFocused();
}

void PlatformClientListener::OnUnfocus(const TopicMessage&)
{
    _gameFocusListener.OnGameUnfocused();
}

void PlatformClientListener::SetAutorotate(const TopicMessage& tm)
{
    // The packet reads like any payload: a key it lacks reads as false, a value of the wrong kind
    // does not read at all (and the envelope reports why).
    tm.GetDataAs(&AutorotateSetting::FromData)
        .Switch([&] { Remote::Log(Origin, "Invalid autorotate packet", tm.ToJson()); },
            [&](const AutorotateSetting& setting) { _orientationHandler.SetAutorotate(setting.Autorotate); });
}

void PlatformClientListener::ShowEmotePicker(const TopicMessage&)
{
    // The picker may be absent; the command then does nothing and is not kept for later.
    if (auto* picker = _gameViewRefs.EmotesPicker())
        picker->ShowEmoteDrawer();
}

void PlatformClientListener::HideEmotePicker(const TopicMessage&)
{
    // Closed by the host, so silently.
    if (auto* picker = _gameViewRefs.EmotesPicker())
        picker->HideEmoteDrawer(false);
}

void PlatformClientListener::SendNextGameCellParameters(const TopicMessage& tm)
{
    // The request id marks this update as the answer to the host's question.
    _gameUIMessager.SendUpdate(false, false, false, tm.RequestId());
}

} // namespace Kavelo
