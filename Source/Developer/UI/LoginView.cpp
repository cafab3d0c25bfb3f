/*
 * Shows two lists of name buttons and feeds a typed or tapped name into one sign-in at a time.
 * SetDependencies has to come first: until then Login does nothing and PastLogins is empty. Login
 * starts the coroutine RunLogin, which looks the account up, hands it to the LocalUser and reports
 * the outcome in the status text. The scene parts are weak references tested at each use, so a
 * destroyed part is skipped.
 */
#include "Developer/UI/LoginView.h"

#include "Developer/Services/ProxyUserRepository.h"
#include "Developer/UI/LabeledButton.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/TextField.h"
#include "Messaging/LocalUser.h"
#include "Messaging/MessagingExceptions.h"
#include "Services/WarningLog/RemoteLogger.h"

#include <algorithm>

namespace Kavelo {

namespace {

// The match is exact and case-sensitive: "tester1" is a tester, "Tester1" is not.
bool IsTester(const std::string& username)
{
    return std::find(LoginView::TesterLogins.begin(), LoginView::TesterLogins.end(), username) !=
        LoginView::TesterLogins.end();
}

} // namespace

LoginView::LoginView(Parts parts)
    : _playerNameInput(parts.PlayerNameInput), _statusText(parts.StatusText),
      _recentUsernamesParent(parts.RecentUsernamesParent),
      _testerUsernamesParent(parts.TesterUsernamesParent),
      _usernameCellPrefab(std::move(parts.UsernameCellPrefab))
{
}

void LoginView::SetDependencies(
    LocalUser& localUser, ProxyUserRepository& userRepository, IPreferences& preferences)
{
    _localUser = &localUser;
    _userRepository = &userRepository;
    // A second call replaces the user and the repository but keeps the list built on the first
    // preferences.
    if (!_pastLogins)
        _pastLogins.emplace(preferences, PastLoginsKey, PastLoginsMax);
    OnDependenciesSet();
}

std::vector<std::string> LoginView::PastLogins() const
{
    return _pastLogins ? _pastLogins->Get() : std::vector<std::string> {};
}

void LoginView::OnEnable()
{
    // Before initialisation there is nothing to do, as Init shows the names itself. Later enabling
    // rebuilds both lists, which is when a newly remembered name gets its button.
    if (IsInited())
        ShowNames();
}

void LoginView::ShowNames()
{
    SetStatus("");
    Fill(_recentUsernamesParent, PastLogins());
    Fill(_testerUsernamesParent, {TesterLogins.begin(), TesterLogins.end()});
}

void LoginView::Fill(const WeakRef<Node>& area, const std::vector<std::string>& names)
{
    auto parent = area.Get();
    if (!parent)
        return;
    // The old buttons go first, or each refill would repeat the names.
    parent->DestroyChildren();
    for (const auto& name : names) {
        auto* button = _usernameCellPrefab.Instantiate(*parent).GetComponent<LabeledButton>();
        if (!button)
            continue;
        button->SetLabel(name);
        // The button holds the view weakly, so a tap after the view is gone does nothing.
        button->OnTap = [view = WeakRef<LoginView>(this)](const std::string& username) {
            if (view)
                view->Login(username);
        };
    }
}

void LoginView::LoginFromInput()
{
    if (auto input = _playerNameInput.Get())
        Login(input->Text());
}

void LoginView::Login(std::string username)
{
    if (_isLoggingIn || !_userRepository)
        return;
    // Raised before the task starts, so that a second tap during the look-up is turned away above.
    _isLoggingIn = true;
    SetStatus("Logging in...");
    _tasks.Start(RunLogin(this, std::move(username)));
}

Task<> LoginView::RunLogin(LoginView* view, std::string username)
{
    // The scope that runs this is the view's last member, so the view outlives every wait here.
    try {
        const auto user = co_await view->_userRepository->Lookup(username);
        view->_localUser->SetValue(Option<std::shared_ptr<const User>>(user));
        view->SetStatus("");
        // Reached only once the look-up has returned, so a name the host refuses is not
        // remembered.
        if (!IsTester(username))
            view->_pastLogins->Add(username);
    } catch (const TopicMessageFailureException& failure) {
        view->SetStatus(failure.Status() == TopicMessageStatus::NotFound
                ? std::string("Username not found")
                : std::string(StatusName(failure.Status())));
    } catch (const std::exception& error) {
        // An error carries no trace of its own; the trace of the sign-in that caught it stands in.
        view->_isLoggingIn = false;
        // The message is shown whole, the trace only up to its first 40 characters.
        view->SetStatus(std::string(error.what()) + " " + RemoteLogger::CurrentStackTrace().substr(0, 40));
        throw;
    }
    // Success and a host failure both arrive here; the catch above lowers the flag itself because
    // its throw skips this line.
    view->_isLoggingIn = false;
}

void LoginView::SetStatus(std::string text)
{
    if (auto status = _statusText.Get())
        status->SetText(std::move(text));
}

} // namespace Kavelo
