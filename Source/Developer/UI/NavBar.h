#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Runtime/Subscription.h"
#include "UI/Views/DIComponent.h"

#include <vector>

namespace Kavelo {

class GameSettings;
class Label;
class LocalUser;
class MenuNav;
class Node;

/// The bar along the developer menus: who is signed in and which servers answer, and the buttons
/// that switch pages and sign out.
class NavBar final : public DIComponent {
public:
    struct Parts {
        /// Shown only while somebody is signed in, and only while nobody is.
        std::vector<Node*> LoggedInGroup;
        std::vector<Node*> LoggedOutGroup;
        Label& UsernameText;
        Label& UserUuidText;
        Label& ServerEnvText;
        Kavelo::MenuNav& MenuNav;
    };

    explicit NavBar(const Parts& parts);

    void SetDependencies(LocalUser& localUser, GameSettings& gameSettings);

    void ShowMatchesView();
    void ShowLoginView();
    void ShowCreateMatchView();
    void ShowSettingsView();
    void ShowTMTestView();
    void Logout();

protected:
    void Init() override;
    /// A change made while the bar was hidden shows when it comes back.
    void OnEnable() override;
    void OnDestroy() override { _disposables.Dispose(); }

private:
    void ShowServerEnv();
    void ShowUser();

    std::vector<WeakRef<Node>> _loggedInGroup;
    std::vector<WeakRef<Node>> _loggedOutGroup;
    WeakRef<Label> _usernameText;
    WeakRef<Label> _userUuidText;
    WeakRef<Label> _serverEnvText;
    WeakRef<Kavelo::MenuNav> _menuNav;
    LocalUser* _localUser = nullptr;
    GameSettings* _gameSettings = nullptr;
    Disposables _disposables;
};

} // namespace Kavelo
