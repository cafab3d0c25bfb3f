#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Flow/Controller/IGameReloader.h"
#include "Runtime/Subscription.h"
#include "Tools/Bloc/ICubit.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class Button;
class CurrentMatch;
class IMatchActions;
class Node;
struct MatchLoaderBlocState;
struct PublishStatusBlocState;

/// The prompt that offers to reload the match or leave it, after a step could not be published, a
/// load failed, or the controller found that the match can no longer be trusted. A computer match is
/// held on the device and reloading it would change nothing, so its prompt offers only the way out.
class GameReloader : public DIComponent, public IGameReloader {
public:
    /// What the prompt reads of the match loader and of publishing: their states.
    using LoaderStates = ICubit<MatchLoaderBlocState>;
    using PublishStates = ICubit<PublishStatusBlocState>;

    /// What brought the prompt up; the scene words its message after it.
    enum class Cause {
        /// A step of the match could not be published, or the controller stopped trusting the match.
        OutOfDate,
        /// The match could not be loaded at all.
        LoadFailed,
    };

    /// The overlay and its reload button, as the scene built them.
    GameReloader(Node& container, Button* reloadButton = nullptr);

    /// The current match, when given, decides whether a reload is offered.
    void SetDependencies(PublishStates& publishStatusBloc, LoaderStates& matchLoaderBloc,
        IMatchActions& matchActions, CurrentMatch* currentMatch = nullptr);

    void PromptReloadMatch() override;
    void Show();
    void Hide();
    bool IsShowing() const;
    /// Why the prompt last came up.
    Cause ShownCause() const { return _cause; }

    /// Raised each time the prompt comes up, with why.
    Event<Cause> OnShown;

    /// The reload button.
    void ReloadMatch();
    /// The exit button.
    void ExitGame();

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown, Cause cause = Cause::OutOfDate);
    bool OffersReload() const;

    WeakRef<Node> _container;
    WeakRef<Button> _reloadButton;
    PublishStates* _publishStatusBloc = nullptr;
    LoaderStates* _matchLoaderBloc = nullptr;
    IMatchActions* _matchActions = nullptr;
    CurrentMatch* _currentMatch = nullptr;
    Cause _cause = Cause::OutOfDate;
    Disposables _disposables;
};

} // namespace Kavelo
