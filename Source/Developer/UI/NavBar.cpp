/*
 * Shows the signed-in user and the server environment, and passes page changes on to MenuNav. Init
 * draws both once and subscribes to the settings and the user; OnEnable redraws the user, since
 * user changes are skipped while the bar is inactive. The page methods and Logout hold no state of
 * their own, and do nothing when the menu or the user object is absent.
 */
#include "Developer/UI/NavBar.h"

#include "Developer/UI/MenuNav.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"
#include "Messaging/LocalUser.h"
#include "Services/Settings/GameSettings.h"
#include "Tools/Constants/ServerUrls.h"

namespace Kavelo {

namespace {

const char* EnvName(ServerEnv env)
{
    // Any value besides Dev and Prod reads DEFAULT, so the label is not left blank.
    switch (env) {
    case ServerEnv::Dev:
        return "DEV";
    case ServerEnv::Prod:
        return "PROD";
    default:
        return "DEFAULT";
    }
}

void SetActive(const std::vector<WeakRef<Node>>& group, bool active)
{
    for (const auto& node : group)
        if (auto live = node.Get())
            live->SetActive(active);
}

void SetText(const WeakRef<Label>& label, std::string text)
{
    if (auto live = label.Get())
        live->SetText(std::move(text));
}

} // namespace

NavBar::NavBar(const Parts& parts)
    : _usernameText(parts.UsernameText), _userUuidText(parts.UserUuidText),
      _serverEnvText(parts.ServerEnvText), _menuNav(parts.MenuNav)
{
    for (auto* node : parts.LoggedInGroup)
        _loggedInGroup.emplace_back(node);
    for (auto* node : parts.LoggedOutGroup)
        _loggedOutGroup.emplace_back(node);
}

void NavBar::SetDependencies(LocalUser& localUser, GameSettings& gameSettings)
{
    _localUser = &localUser;
    _gameSettings = &gameSettings;
    OnDependenciesSet();
}

void NavBar::Init()
{
    ShowServerEnv();
    // The new state is ignored because the label is read afresh from ServerUrls::Env. Unlike the
    // user, this is redrawn even while the bar is inactive.
    _disposables +=
        _gameSettings->OnStateUpdated.Subscribe([this](const GameSettingsState&) { ShowServerEnv(); });
    ShowUser();
    _disposables += _localUser->OnChanges().Subscribe([this](const Option<std::shared_ptr<const User>>&) {
        if (IsActiveAndEnabled())
            ShowUser();
    });
}

void NavBar::OnEnable()
{
    // Before Init the user pointer may still be null; Init makes the first ShowUser call itself.
    if (IsInited())
        ShowUser();
}

void NavBar::ShowServerEnv()
{
    SetText(_serverEnvText, EnvName(ServerUrls::Env));
}

void NavBar::ShowUser()
{
    const auto user = _localUser->Value();
    const bool signedIn = user.IsSomething();
    // Both groups are set from one reading of the user, so they get opposite states.
    SetActive(_loggedInGroup, signedIn);
    SetActive(_loggedOutGroup, !signedIn);
    // With nobody signed in, both user labels are set to empty text, so the last user's name and
    // id do not linger.
    SetText(_usernameText,
        user.Select([] { return std::string(); }, [](const auto& u) { return u->Username(); }));
    SetText(
        _userUuidText, user.Select([] { return std::string(); }, [](const auto& u) { return u->Uuid(); }));
}

void NavBar::ShowMatchesView()
{
    if (auto nav = _menuNav.Get())
        nav->ShowMenuView(MenuNav::View::Matches);
}

void NavBar::ShowLoginView()
{
    if (auto nav = _menuNav.Get())
        nav->ShowMenuView(MenuNav::View::Login);
}

void NavBar::ShowCreateMatchView()
{
    if (auto nav = _menuNav.Get())
        nav->ShowMenuView(MenuNav::View::CreateMatch);
}

void NavBar::ShowSettingsView()
{
    if (auto nav = _menuNav.Get())
        nav->ShowMenuView(MenuNav::View::Settings);
}

void NavBar::ShowTMTestView()
{
    if (auto nav = _menuNav.Get())
        nav->ShowMenuView(MenuNav::View::TMTest);
}

void NavBar::Logout()
{
    // Nothing is redrawn here; the bar relies on the user subscription made in Init.
    if (_localUser)
        _localUser->SetNothing();
}

} // namespace Kavelo
