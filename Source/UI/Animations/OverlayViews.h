#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Runtime/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace Kavelo {

class GameViewRefs;

// What the queued animations ask of the overlay views of the table: the banner, the who-scored modal,
// the heads-up display with its counts, the blitz intro and the game-over modal. The views implement
// these and the scene hands them to its TableOverlays.

/// A view whose show clip reports its end, as an animator view does.
class IShownOverlay {
public:
    virtual ~IShownOverlay() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Raised once at the end of every show or hide clip.
    virtual Event<>& ShowCompleted() = 0;
};

/// The short banner of a pass, a new round, a round won or a locked round.
class IBannerModal : public IShownOverlay {
public:
    virtual void UpdateText(const std::string& text) = 0;
};

/// The modal that names who scored a locked round.
class IWhoScoredModal : public IShownOverlay {
public:
    virtual void SetWhoScoredName(const std::string& name) = 0;
};

/// What the heads-up display shows of the players after a change.
struct PlayerUIData {
    int goodGuyScore = 0;
    int badGuyScore = 0;
    bool isGoodGuysTurn = true;
};

/// A score for the heads-up display to count up. The display calls the half-way action half-way
/// through and the completion at its end, each once, unless the scoring is cancelled first.
struct PlayerScoringUIData {
    int score = 0;
    int totalScore = 0;
    bool didGoodGuyScore = false;
    std::function<void()> scoringAnimationCompleted;
    std::function<void()> scoringAnimationCompletedHalfWay;
    bool isGameOver = false;
};

/// The players' part of the heads-up display.
class IScoreDisplay {
public:
    virtual ~IScoreDisplay() = default;
    virtual void LayoutForGame(const PlayerUIData& data) = 0;
    virtual void ShowScoringAnimation(PlayerScoringUIData data) = 0;
    virtual void CancelScoringAnimation() = 0;
};

/// The board and boneyard counts of the heads-up display.
class IGameStatsDisplay {
public:
    virtual ~IGameStatsDisplay() = default;
    virtual void SetBoneyardCount(int count) = 0;
    virtual void SetBoardCount(int count) = 0;
};

/// The match heads-up display as a whole.
class IMatchHudDisplay {
public:
    virtual ~IMatchHudDisplay() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The intro of a blitz match.
class IBlitzIntro {
public:
    virtual ~IBlitzIntro() = default;
    virtual bool IsPlaying() const = 0;
    /// False while the intro is playing; otherwise starts it.
    virtual bool Show() = 0;
    virtual void Hide() = 0;
    /// Raised when the intro's clip has ended.
    virtual Event<>& ShowCompleted() = 0;
};

/// The modal at the end of a game.
class IGameOverDisplay {
public:
    virtual ~IGameOverDisplay() = default;
    /// Calls the completion once it has finished showing.
    virtual void Show(std::function<void()> completion) = 0;
    virtual void Hide() = 0;
};

/// A reference to an overlay that reads as null once its view is destroyed.
template <typename I>
class OverlayRef {
public:
    OverlayRef() = default;
    /// Any scene object that implements the overlay.
    template <typename View>
    requires std::is_convertible_v<View*, I*> OverlayRef(View& view)
        : _overlay(&view), _alive(view.Life().Watch())
    {
    }

    I* Get() const
    {
        auto alive = _alive.lock();
        return alive && *alive ? _overlay : nullptr;
    }

private:
    I* _overlay = nullptr;
    std::weak_ptr<const bool> _alive;
};

/// The overlay views of one game scene, found by the scene's directory of table views. The scene
/// builds it beside its directory and it is known for as long as it lives.
class TableOverlays {
public:
    struct Parts {
        OverlayRef<IBannerModal> Banner;
        OverlayRef<IWhoScoredModal> WhoScored;
        OverlayRef<IScoreDisplay> Scores;
        OverlayRef<IGameStatsDisplay> Stats;
        OverlayRef<IMatchHudDisplay> MatchHud;
        OverlayRef<IBlitzIntro> BlitzIntro;
        OverlayRef<IGameOverDisplay> GameOver;
    };

    /// Enters itself in the directory, which must outlive it.
    TableOverlays(GameViewRefs& refs, Parts parts);
    ~TableOverlays();
    TableOverlays(const TableOverlays&) = delete;
    TableOverlays& operator=(const TableOverlays&) = delete;

    /// The overlays of the scene that the directory belongs to; none when it has not built them.
    static const TableOverlays* Of(const GameViewRefs& refs);

    IBannerModal* Banner() const { return _parts.Banner.Get(); }
    IWhoScoredModal* WhoScored() const { return _parts.WhoScored.Get(); }
    IScoreDisplay* Scores() const { return _parts.Scores.Get(); }
    IGameStatsDisplay* Stats() const { return _parts.Stats.Get(); }
    IMatchHudDisplay* MatchHud() const { return _parts.MatchHud.Get(); }
    IBlitzIntro* BlitzIntro() const { return _parts.BlitzIntro.Get(); }
    IGameOverDisplay* GameOver() const { return _parts.GameOver.Get(); }

private:
    GameViewRefs& _refs;
    Parts _parts;
};

/// The overlay of a scene, or null when the scene lacks it.
template <typename I>
I* OverlayOf(const GameViewRefs& refs, I* (TableOverlays::*get)() const)
{
    const TableOverlays* overlays = TableOverlays::Of(refs);
    return overlays ? (overlays->*get)() : nullptr;
}

} // namespace Kavelo
