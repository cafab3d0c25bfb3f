#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Task.h"
#include "Tools/Collections/PersistedStringList.h"
#include "UI/Views/DIComponent.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Kavelo {

class IPreferences;
class Label;
class LocalUser;
class ProxyUserRepository;
class TextField;

/// Signs in by user name: typed in, or picked from the recent names and the built-in testers.
class LoginView final : public DIComponent {
public:
    /// The platform's accounts kept for testing; they never crowd the recent names.
    static constexpr std::array<const char*, 6> TesterLogins {
        "tester1", "tester2", "tester3", "tester4", "tester5", "tester6"};
    static constexpr const char* PastLoginsKey = "ProxyLoginView.PastLogins";
    static constexpr int PastLoginsMax = 5;

    struct Parts {
        TextField& PlayerNameInput;
        Label& StatusText;
        Node& RecentUsernamesParent;
        Node& TesterUsernamesParent;
        /// One name's button; its root holds a LabeledButton.
        Template UsernameCellPrefab;
    };

    explicit LoginView(Parts parts);

    /// The recent names are stored in the preferences.
    void SetDependencies(
        LocalUser& localUser, ProxyUserRepository& userRepository, IPreferences& preferences);

    void LoginFromInput();
    /// Looks the name up and signs its user in; ignored while a sign-in is under way.
    void Login(std::string username);

    bool IsLoggingIn() const { return _isLoggingIn; }
    std::vector<std::string> PastLogins() const;

protected:
    void Init() override { ShowNames(); }
    void OnEnable() override;

private:
    void ShowNames();
    void Fill(const WeakRef<Node>& area, const std::vector<std::string>& names);
    static Task<> RunLogin(LoginView* view, std::string username);
    void SetStatus(std::string text);

    WeakRef<TextField> _playerNameInput;
    WeakRef<Label> _statusText;
    WeakRef<Node> _recentUsernamesParent;
    WeakRef<Node> _testerUsernamesParent;
    Template _usernameCellPrefab;
    LocalUser* _localUser = nullptr;
    ProxyUserRepository* _userRepository = nullptr;
    std::optional<PersistedStringList> _pastLogins;
    bool _isLoggingIn = false;
    TaskScope _tasks;
};

} // namespace Kavelo
