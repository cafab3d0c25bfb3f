#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Models/Match.h"
#include "Runtime/Subscription.h"
#include "Runtime/Task.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class Button;
class ITopicMessageBus;
class Label;
class Node;
class ProxyMatchRepository;

/// One match of a developer match list: the opponent, the kind of match, its status and score. A tap
/// opens the match in the game, accepting a challenge first when the player still has to.
class MatchCell final : public DIComponent {
public:
    static constexpr std::string_view LoadTopic = "CLIENT.GAME_UI";
    static constexpr std::string_view LoadKey = "LOAD_MULTIPLAYER_GAME";

    struct Parts {
        /// Shown for a blitz match only.
        Node* BlitzBadge = nullptr;
        Label& StatusText;
        Label& OpponentNameText;
        Label& MatchTypeText;
        Label& ScoreText;
        Kavelo::Button& Button;
    };

    explicit MatchCell(const Parts& parts);

    void SetDependencies(ITopicMessageBus& tmb, ProxyMatchRepository& proxyMatchRepo);

    void SetMatch(MatchRef match);
    const MatchRef& GetMatch() const { return _match; }
    /// Opens the match; runs on its own, and a second tap starts a second open.
    void OpenMatch();

protected:
    void Init() override;
    void OnDestroy() override { _disposables.Dispose(); }

private:
    static Task<> Open(ITopicMessageBus* tmb, ProxyMatchRepository* proxyMatchRepo, MatchRef match);

    WeakRef<Node> _blitzBadge;
    WeakRef<Label> _statusText;
    WeakRef<Label> _opponentNameText;
    WeakRef<Label> _matchTypeText;
    WeakRef<Label> _scoreText;
    WeakRef<Kavelo::Button> _button;
    ITopicMessageBus* _tmb = nullptr;
    ProxyMatchRepository* _proxyMatchRepo = nullptr;
    MatchRef _match;
    Disposables _disposables;
    TaskScope _tasks;
};

} // namespace Kavelo
