#pragma once

#include "Match/Actions/IMatchActions.h"
#include "Runtime/Clock.h"
#include "Runtime/Subject.h"
#include "Runtime/Subscription.h"

namespace Kavelo {

class SoloGameManager;

/// The solo edition's answers to the game's buttons: a rematch starts a new game against the computer,
/// exit goes back to the main menu. Everything else (sharing, chat, resigning) has no meaning without
/// a host. Taps come in quick bursts, so only the first action of any second passes.
class SoloMatchActions final : public IMatchActions {
public:
    /// Actions within this long of one that passed are dropped, in game time.
    static constexpr Seconds ActionWindow {1};

    explicit SoloMatchActions(SoloGameManager& soloGameManager);
    ~SoloMatchActions() override;
    SoloMatchActions(const SoloMatchActions&) = delete;
    SoloMatchActions& operator=(const SoloMatchActions&) = delete;

    void Dispose() override;
    void SetShareButtonRect(PlatformClientRect) override { }
    void DoAction(MatchAction action) override;

private:
    void OnAction(MatchAction action);

    SoloGameManager& _soloGameManager;
    Subject<MatchAction> _actions;
    bool _disposed = false;
    Disposables _disposables;
};

} // namespace Kavelo
