/*
 * Switches between pages by activating one node and deactivating the rest, and picks the page from
 * the sign-in state. Init subscribes to user changes and OnEnable applies the current user, both
 * through ShowForUser, so a change made while this is inactive is caught on the next enable.
 */
#include "Developer/UI/MenuNav.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"
#include "Messaging/LocalUser.h"

namespace Kavelo {

MenuNav::MenuNav(std::vector<NavItem> navItems, Label& titleText)
    : _navItems(std::move(navItems)), _titleText(titleText)
{
}

void MenuNav::SetDependencies(LocalUser& localUser)
{
    _localUser = &localUser;
    OnDependenciesSet();
}

void MenuNav::ShowMenuView(View view)
{
    // The other pages go first, so two pages are not active together during the switch.
    for (const auto& item : _navItems)
        if (item.View != view)
            if (auto page = item.GameObject.Get())
                page->SetActive(false);
    for (const auto& item : _navItems) {
        if (item.View != view)
            continue;
        if (auto page = item.GameObject.Get())
            page->SetActive(true);
        if (auto title = _titleText.Get())
            title->SetText(item.Title);
        return;
    }
}

const MenuNav::NavItem* MenuNav::Shown() const
{
    for (const auto& item : _navItems)
        if (auto page = item.GameObject.Get(); page && page->ActiveSelf())
            return &item;
    return nullptr;
}

void MenuNav::Init()
{
    _disposables += _localUser->OnChanges().Subscribe([this](const Option<std::shared_ptr<const User>>&) {
        if (IsActiveAndEnabled())
            ShowForUser();
    });
}

void MenuNav::OnEnable()
{
    // Enabling can come before SetDependencies, when there is no user to ask.
    if (_localUser)
        ShowForUser();
}

void MenuNav::ShowForUser()
{
    ShowMenuView(_localUser->HasValue() ? View::Matches : View::Login);
}

} // namespace Kavelo
