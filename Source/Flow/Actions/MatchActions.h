#pragma once

#include "Match/Actions/IMatchActions.h"
#include "Runtime/Clock.h"
#include "Runtime/Subject.h"
#include "Runtime/Subscription.h"
#include "Tools/Functional/Option.h"

namespace Kavelo {

class ChatBloc;
class CurrentMatch;
class GameUIMessager;
class GameUIRepository;

/// The multiplayer edition's answers to the game's buttons: each action is checked against the
/// current match and becomes a request to the host's screens or to its match service. A button
/// tapped twice in quick succession does one thing: only the first action of any second passes.
class MatchActions final : public IMatchActions {
public:
    /// Actions within this long of one that passed are dropped, in game time.
    static constexpr Seconds ActionWindow {1};

    MatchActions(ChatBloc& chatBloc, CurrentMatch& currentMatch, GameUIRepository& gameUIRepository,
        GameUIMessager& gameUIMessager);
    ~MatchActions() override;
    MatchActions(const MatchActions&) = delete;
    MatchActions& operator=(const MatchActions&) = delete;

    void Dispose() override;
    /// The game-over modal measures its share button just before every share.
    void SetShareButtonRect(PlatformClientRect rect) override { _shareButtonRect = rect; }
    void DoAction(MatchAction action) override;

private:
    void OnMatchAction(MatchAction action);
    void ShowShare();

    ChatBloc& _chatBloc;
    CurrentMatch& _currentMatch;
    GameUIRepository& _gameUIRepository;
    GameUIMessager& _gameUIMessager;
    Subject<MatchAction> _matchActionSubject;
    Option<PlatformClientRect> _shareButtonRect;
    bool _disposed = false;
    Disposables _disposables;
};

} // namespace Kavelo
