#pragma once

#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Template.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Widget.h"

#include <string>
#include <vector>

namespace Kavelo {

class Label;

/// The pieces of the developer menus, each page built by one function.
namespace DeveloperScene {

// ---- Sizes of the menus, in canvas units ----

/// Narrower than the other menus' column, so that the bar and a page stand side by side in a
/// landscape window without shrinking, and every control keeps its full size.
inline constexpr float MenuWidth = 1000;
/// The width inside a card of the menus.
inline constexpr float CardInside = MenuWidth - 2 * Theme::PanelPadding;
/// Every page takes the same room, so that switching pages moves nothing else.
inline constexpr float PageHeight = 1170;
inline constexpr float MatchCellHeight = 168;
inline constexpr int NameColumns = 3;

// ---- Widgets ----

/// A line of text that the player types in, on a field that stands out of the card.
Widget InputField(
    const std::string& name, const std::string& text, const std::string& placeholder, float width);
/// A toggle of a row of choices: plain while off, gold with a check mark while on.
Widget ToggleChoice(const std::string& text, float width);
/// A name's button of the sign-in lists.
Template NameCell(float width);
/// A match of the match lists.
Template MatchCellTemplate(float width);

// ---- Pages, as built; the scene then adds the views and binds the controls ----

struct Header {
    Node* SignedIn = nullptr;
    Node* SignedOut = nullptr;
    Label* Username = nullptr;
    Label* UserUuid = nullptr;
    Label* ServerEnv = nullptr;
    Label* Title = nullptr;
    /// The controls shown only while somebody is signed in.
    Node* SignedInTabs = nullptr;
    Node* Matches = nullptr;
    Node* NewMatch = nullptr;
    Node* Logout = nullptr;
    Node* Login = nullptr;
    Node* Messages = nullptr;
    Node* Settings = nullptr;
};
Widget BuildHeader(Header& header);

struct LoginPage {
    Node* Page = nullptr;
    Node* Input = nullptr;
    Node* Login = nullptr;
    Label* Status = nullptr;
    Node* Recent = nullptr;
    Node* Testers = nullptr;
};
Widget BuildLoginPage(Node& root, LoginPage& page);

struct MatchesPage {
    Node* Page = nullptr;
    Node* Content = nullptr;
    std::vector<Node*> Headings;
    Node* HidePast = nullptr;
};
Widget BuildMatchesPage(MatchesPage& page);

struct NewMatchPage {
    Node* Page = nullptr;
    Node* OpenMessages = nullptr;
};
Widget BuildNewMatchPage(Node& root, NewMatchPage& page);

struct MessagesPage {
    Node* Page = nullptr;
    Node* Topic = nullptr;
    Node* Key = nullptr;
    Node* Data = nullptr;
    Node* Ack = nullptr;
    Node* Send = nullptr;
    Node* Request = nullptr;
    Label* Reply = nullptr;
};
Widget BuildMessagesPage(Node& root, MessagesPage& page);

struct SettingsPage {
    Node* Page = nullptr;
    Node* Pips = nullptr;
    Node* Volume = nullptr;
    Node* SendWarning = nullptr;
};
Widget BuildSettingsPage(SettingsPage& page);

} // namespace DeveloperScene

} // namespace Kavelo
