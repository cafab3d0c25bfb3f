#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Scene/WeakRef.h"
#include "Models/Match.h"
#include "UI/Views/DIComponent.h"

#include <vector>

namespace Kavelo {

class ITopicMessageBus;
class MatchCell;
class ProxyMatchRepository;

/// A list of match cells, made afresh for every list of matches; each cell gets the collaborators
/// that it needs to open its match.
class MatchList final : public DIComponent {
public:
    struct Parts {
        Node& ContentLayout;
        /// One cell; its root holds a MatchCell.
        Template CellPrefab;
        /// The cells follow this child of the content, in order; at the content's end without it.
        Node* SiblingToPlaceUnder = nullptr;
    };

    explicit MatchList(Parts parts);

    void SetDependencies(ProxyMatchRepository& proxyMatchRepo, ITopicMessageBus& tmb);

    void SetMatchList(const std::vector<MatchRef>& matches);
    void ClearList();

    const std::vector<WeakRef<MatchCell>>& Buttons() const { return _buttons; }

private:
    WeakRef<Node> _contentLayout;
    Template _cellPrefab;
    WeakRef<Node> _siblingToPlaceUnder;
    std::vector<WeakRef<MatchCell>> _buttons;
    ProxyMatchRepository* _proxyMatchRepo = nullptr;
    ITopicMessageBus* _tmb = nullptr;
};

} // namespace Kavelo
