/*
 * Rebuilds a run of cells from a list of matches, one instance of the template for each.
 * SetMatchList first drops the earlier cells through ClearList, then gives each new cell its
 * collaborators and its match. SetDependencies has to come first, or the cells show their matches
 * but cannot open them.
 */
#include "Developer/UI/MatchList.h"

#include "Developer/UI/MatchCell.h"

namespace Kavelo {

MatchList::MatchList(Parts parts)
    : _contentLayout(parts.ContentLayout), _cellPrefab(std::move(parts.CellPrefab)),
      _siblingToPlaceUnder(parts.SiblingToPlaceUnder)
{
}

void MatchList::SetDependencies(ProxyMatchRepository& proxyMatchRepo, ITopicMessageBus& tmb)
{
    _proxyMatchRepo = &proxyMatchRepo;
    _tmb = &tmb;
    OnDependenciesSet();
}

void MatchList::SetMatchList(const std::vector<MatchRef>& matches)
{
    ClearList();
    auto content = _contentLayout.Get();
    if (!content)
        return;
    auto sibling = _siblingToPlaceUnder.Get();
    // With the sibling at index 2 the cells take 3, 4 and so on; a sibling under another parent is
    // ignored.
    size_t index =
        sibling && sibling->Parent() == content ? sibling->SiblingIndex() + 1 : content->ChildCount();
    for (const auto& match : matches) {
        Node& node = _cellPrefab.Instantiate(*content);
        node.SetSiblingIndex(index++);
        auto* cell = node.GetComponent<MatchCell>();
        if (!cell)
            continue;
        if (_proxyMatchRepo && _tmb)
            cell->SetDependencies(*_tmb, *_proxyMatchRepo);
        cell->SetMatch(match);
        _buttons.emplace_back(cell);
    }
}

void MatchList::ClearList()
{
    for (const auto& button : _buttons)
        if (auto cell = button.Get())
            cell->Owner().Destroy();
    _buttons.clear();
}

} // namespace Kavelo
