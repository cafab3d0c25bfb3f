#pragma once

#include <array>

namespace Kavelo {

class GameSettings;
class IPreferences;
class ITopicMessageBus;
class LocalUser;
class LoginView;
class MatchesView;
class MatchList;
class MatchLoaderBloc;
class MenuNav;
class NavBar;
class Node;
class PlatformClientProxy;
class ProxyMatchRepository;
class ProxyUserRepository;
class ServerEnvPersister;
class SettingsView;
class TMTestView;
class TopicMessageSerializer;

/// The developer menus as built, before anything is injected: the root panel, the navigation and
/// bar, and the pages for signing in, the matches, a new match, messages and settings.
struct DeveloperMenuViews {
    /// The whole screen of the menus, shown while no match is loaded.
    PlatformClientProxy& RootPanel;
    MenuNav& Nav;
    NavBar& Bar;
    LoginView& Login;
    MatchesView& Matches;
    /// The player's turn, the opponent's turn, past matches.
    std::array<MatchList*, 3> MatchLists;
    SettingsView& Settings;
    TMTestView& Messages;
    Node& MenuScreen;
};

/// What the developer menus work with; the services of the front end itself are made by whoever
/// holds the scene, since no edition has them.
struct DeveloperMenuServices {
    Kavelo::MatchLoaderBloc& MatchLoaderBloc;
    Kavelo::LocalUser& LocalUser;
    Kavelo::GameSettings& GameSettings;
    IPreferences& Preferences;
    ITopicMessageBus& Tmb;
    TopicMessageSerializer& TmSerializer;
    ProxyMatchRepository& MatchRepository;
    ProxyUserRepository& UserRepository;
    Kavelo::ServerEnvPersister& ServerEnvPersister;
};

/// Builds the developer menus under the scene's root, above the table and its overlays.
DeveloperMenuViews BuildDeveloperMenus(Node& root);

/// Hands every view its collaborators.
void InjectDeveloperMenus(const DeveloperMenuViews& views, const DeveloperMenuServices& services);

} // namespace Kavelo
