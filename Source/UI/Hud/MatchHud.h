#pragma once

#include "Models/Match.h"
#include "Runtime/Subscription.h"
#include "UI/Animations/OverlayViews.h"
#include "UI/Views/DIComponent.h"

#include <string>

namespace Kavelo {

class GameViewRefs;
class MatchBloc;

/// What the heads-up display asks of the emote-picker button, which only the multiplayer edition
/// has: shown for a match, hidden with the display.
class IHudEmotesPickerButton {
public:
    virtual ~IHudEmotesPickerButton() = default;
    virtual void LayoutForMatch() = 0;
    virtual void Hide() = 0;
};

/// The heads-up display of one match as a whole. Shown, it binds itself to the current match and
/// follows that match's updates; an update of any other match changes nothing. Hidden, it empties
/// its parts.
class MatchHud : public DIComponent, public IMatchHudDisplay {
public:
    void SetDependencies(GameViewRefs& gameViewRefs, MatchBloc& matchBloc);

    /// The edition's emote-picker button, laid out and hidden with the display while it lives.
    void SetEmotesPickerButton(OverlayRef<IHudEmotesPickerButton> button) { _emotesPickerButton = button; }

    void Show() override;
    void Hide() override;
    void LayoutForMatch(const MatchRef& match);

    /// The match the display is bound to; empty while hidden.
    const std::string& CurrentMatchUuid() const { return _currentMatchUuid; }

protected:
    void Init() override;
    void OnDestroy() override { _disposables.Dispose(); }

private:
    GameViewRefs* _gameViewRefs = nullptr;
    MatchBloc* _matchBloc = nullptr;
    OverlayRef<IHudEmotesPickerButton> _emotesPickerButton;
    std::string _currentMatchUuid;
    Disposables _disposables;
};

} // namespace Kavelo
