#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Runtime/Subscription.h"
#include "UI/Views/DIComponent.h"

#include <string>
#include <vector>

namespace Kavelo {

class Label;
class LocalUser;
class Node;

/// Shows one page of the developer menus at a time, with its title: the sign-in while nobody is
/// signed in, the match lists once somebody is.
class MenuNav final : public DIComponent {
public:
    enum class View { Login = 0, Matches = 1, CreateMatch = 2, TMTest = 3, Settings = 4 };

    struct NavItem {
        MenuNav::View View;
        std::string Title;
        WeakRef<Node> GameObject;
    };

    MenuNav(std::vector<NavItem> navItems, Label& titleText);

    void SetDependencies(LocalUser& localUser);

    /// Hides every other page and shows the first of this view, under its title.
    void ShowMenuView(View view);
    /// The view whose page shows, if one does.
    const NavItem* Shown() const;

protected:
    void Init() override;
    void OnEnable() override;
    void OnDestroy() override { _disposables.Dispose(); }

private:
    void ShowForUser();

    std::vector<NavItem> _navItems;
    WeakRef<Label> _titleText;
    LocalUser* _localUser = nullptr;
    Disposables _disposables;
};

} // namespace Kavelo
