/*
 * Drives one overlay from three sources: the match loader's states, the publishing states and
 * direct requests through PromptReloadMatch. All of them end in SetShown, which sets the button,
 * records the cause, tells the listeners and switches the node. The player's two ways out both
 * hide the overlay before they act.
 */
#include "Flow/Prompts/GameReloader.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Match/Actions/IMatchActions.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Models/MatchExtensions.h"

#include <memory>

namespace Kavelo {

GameReloader::GameReloader(Node& container, Button* reloadButton)
    : _container(container), _reloadButton(reloadButton)
{
}

void GameReloader::SetDependencies(PublishStates& publishStatusBloc, LoaderStates& matchLoaderBloc,
    IMatchActions& matchActions, CurrentMatch* currentMatch)
{
    _publishStatusBloc = &publishStatusBloc;
    _matchLoaderBloc = &matchLoaderBloc;
    _matchActions = &matchActions;
    _currentMatch = currentMatch;
    // Comes last, so that whatever it sets going finds the pointers in place: Init uses both blocs
    // without a null check.
    OnDependenciesSet();
}

void GameReloader::Init()
{
    // The loader first: both replay their state, and a publish error that stands must not be hidden
    // by the loader's older news.
    _disposables += _matchLoaderBloc->OnStateChanges().Subscribe(
        [this](const std::shared_ptr<const MatchLoaderBlocState>& state) {
            SetShown(
                std::dynamic_pointer_cast<const MatchLoaderBloc::Error>(state) != nullptr, Cause::LoadFailed);
        });
    _disposables += _publishStatusBloc->OnStateChanges().Subscribe(
        [this](const std::shared_ptr<const PublishStatusBlocState>& state) {
            // Publishing states only bring the prompt up. A loader state, by contrast, also takes
            // it down whenever it is not an error.
            if (std::dynamic_pointer_cast<const PublishStatusBloc::Error>(state))
                Show();
        });
}

void GameReloader::OnEnable()
{
    // OnDisable hid the prompt, and a load error that still stands may send no new state, so it is
    // read again here. The blocs may not have been set yet.
    if (_matchLoaderBloc &&
        std::dynamic_pointer_cast<const MatchLoaderBloc::Error>(_matchLoaderBloc->CurrentState()))
        SetShown(true, Cause::LoadFailed);
}

void GameReloader::OnDisable()
{
    Hide();
}

void GameReloader::OnDestroy()
{
    _disposables.Dispose();
}

void GameReloader::PromptReloadMatch()
{
    Show();
}

void GameReloader::Show()
{
    SetShown(true);
}

void GameReloader::Hide()
{
    SetShown(false);
}

bool GameReloader::IsShowing() const
{
    // The scene may already have destroyed the node; that reads as not showing.
    auto container = _container.Get();
    return container && container->ActiveSelf();
}

void GameReloader::SetShown(bool shown, Cause cause)
{
    auto container = _container.Get();
    if (!container)
        return;
    if (shown) {
        // Decided at each showing, since the current match may have changed since the last one.
        if (auto button = _reloadButton.Get())
            button->Owner().SetActive(OffersReload());
        // Stored before the event, so that a listener that reads ShownCause gets the new value;
        // the overlay turns visible only after the listeners have run.
        _cause = cause;
        OnShown.Raise(cause);
    }
    container->SetActive(shown);
}

bool GameReloader::OffersReload() const
{
    // A computer match lives on the device: loading it again brings back the same trouble.
    return !_currentMatch || !MatchExtensions::IsType(_currentMatch->Match(), MatchType::AI);
}

void GameReloader::ReloadMatch()
{
    // Hidden first, so that a listener that prompts again during the event is not undone.
    Hide();
    OnConfirmReload.Raise();
}

void GameReloader::ExitGame()
{
    Hide();
    if (_matchActions)
        _matchActions->DoAction(MatchAction::ExitGame);
}

} // namespace Kavelo
