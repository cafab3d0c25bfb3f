/*
 * Listens for game notifications and translates each into a fixed sequence of queued animations. A
 * notification first passes OnNotification, which drops guarded kinds that lack a game state or
 * belong to another match; React then picks the animations, and Queue hands them to the animation
 * queue in the order they should play. Start and Dispose bracket this flow: listeners attach once,
 * and after disposal the object can't be started again.
 */
#include "Flow/Triggers/GameAnimationTriggers.h"

#include "Match/Blocs/CurrentMatch.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Diagnostics/Remote.h"
#include "UI/AnimationQueue/AnimationQueue.h"

#include <chrono>
#include <exception>

namespace Kavelo {

namespace {

using namespace std::chrono_literals;
using Listener = Delegate<void(const Notification&)>;
using N = NotificationType;
using Flags = IGameAnimationFactory::LayoutFlags;
using HUD = IGameAnimationFactory::HUDFlags;
using Juicebox = IGameAnimationFactory::JuiceboxType;

/// Before the opponent moves the table rests a moment, so that the player sees the turn pass.
constexpr Seconds OpponentTurnPause = 500ms;

/// Events that concern the table or the heads-up display as a whole, never one match's game state.
bool IsGuarded(NotificationType type)
{
    // The default is guarded, so a kind newly added to HeardNotifications needs a matching game
    // state unless it is listed here. The kinds listed get through even with no game state
    // attached.
    switch (type) {
    case N::GameQuitOrExpired:
    case N::PlayAgain:
    case N::GameHUDShouldHide:
    case N::GameHUDShouldShow:
    case N::ClearGame:
    case N::BlitzIntroShouldShow:
        return false;
    default:
        return true;
    }
}

} // namespace

GameAnimationTriggers::GameAnimationTriggers(
    AnimationQueue& animationQueue, CurrentMatch& currentMatch, IGameAnimationFactory& animations)
    : _animationQueue(animationQueue), _currentMatch(currentMatch), _animations(animations)
{
    InstanceTracker::Register(*this);
}

GameAnimationTriggers::~GameAnimationTriggers()
{
    Dispose();
}

void GameAnimationTriggers::Start()
{
    // A second call would attach each listener twice and queue every animation double, so it is
    // ignored, as is a call after Dispose.
    if (_listening || _disposed)
        return;
    _listening = true;
    auto& center = NotificationCenter::Instance();
    const auto listener = Listener::Of<&GameAnimationTriggers::OnNotification>(this);
    for (auto type : HeardNotifications)
        center.AddListener(listener, type);
}

void GameAnimationTriggers::DetachListeners()
{
    if (!_listening)
        return;
    _listening = false;
    auto& center = NotificationCenter::Instance();
    // Built from the same method and object as in Start, so that it names the listener attached
    // there. Change the two together.
    const auto listener = Listener::Of<&GameAnimationTriggers::OnNotification>(this);
    for (auto type : HeardNotifications)
        center.RemoveListener(listener, type);
}

void GameAnimationTriggers::Dispose()
{
    if (_disposed)
        return;
    // Set before the work starts, so the destructor's own call does nothing after an explicit
    // Dispose.
    _disposed = true;
    // Detaching comes before cancelling; otherwise a notification arriving in between could put
    // new animations on the queue just emptied.
    DetachListeners();
    // Dispose also runs from the destructor, where an escaping exception would end the program.
    // Catching it here also lets the deregistration below still happen.
    try {
        _animationQueue.CancelAll();
    } catch (...) {
        Remote::Log(*this, "CancelAnimationQueue", ExceptionExtensions::Log(std::current_exception()));
    }
    InstanceTracker::Deregister(*this);
}

void GameAnimationTriggers::OnNotification(const Notification& note)
{
    const auto* data = note.UserInfoAs<GameData>();
    // The null check must stay first, because the match guard dereferences the data. A guarded
    // event without a game state is dropped silently; one from another match is logged.
    if (IsGuarded(note.Type) && (!data || !PassesMatchGuard(*data)))
        return;
    React(note.Type, data ? std::optional<GameData>(*data) : std::nullopt);
}

bool GameAnimationTriggers::PassesMatchGuard(const GameData& gameData) const
{
    const std::string_view incoming = gameData.MatchUuid.View();
    const std::string current = _currentMatch.MatchUuid();
    // With "m1" on the table, a state marked "m1" or "AIMatch" passes, while "m2" is logged as an
    // error and dropped.
    if (incoming == AnyMatchUuid || incoming == current)
        return true;
    Remote::Log(*this, "Match Uuid Mismatch", LogSeverity::Error,
        "incoming:" + std::string(incoming) + " current:" + current);
    return false;
}

void GameAnimationTriggers::Queue(std::shared_ptr<GameAnimation> animation)
{
    // An animation that the table cannot show yet is left out rather than stalling the queue.
    if (animation)
        _animationQueue.Add(std::move(animation));
}

// Within a case, the order of the Queue calls is the order on screen. The flags limit a layout or
// display reset to the parts the event changed.
void GameAnimationTriggers::React(NotificationType type, const std::optional<GameData>& gameData)
{
    auto& make = _animations;
    // Guarded kinds arrive here only with a game state; the others do not read it.
    const GameData gd = gameData.value_or(GameData {});
    switch (type) {
    case N::LayoutGame:
        Queue(make.ResetHUD(gd, HUD::All));
        Queue(make.Layout(gd, Flags::All, false, false));
        break;
    case N::ShowBonesOnBoardOperation:
        Queue(make.ShowBonesOnBoard(gd));
        break;
    case N::HandDealt:
        Queue(make.Layout(gd, Flags::Boneyard, false, false));
        Queue(make.Deal(gd));
        Queue(make.ResetHUD(gd, HUD::All));
        break;
    case N::GoodGuyWonRound:
    case N::BadGuyWonRound:
        Queue(make.Juicebox(Juicebox::Domino));
        Queue(make.ShowBoneyard(false));
        Queue(make.ClearBoard(gd));
        // Both outcomes share this case, so the type is compared again to tell which side won.
        Queue(make.Domino(gd, type == N::GoodGuyWonRound));
        Queue(make.ResetHUD(gd, HUD::Player));
        break;
    case N::NewTurn:
        Queue(make.ResetHUD(gd, HUD::Player));
        // Only the opponent's turn gets the half-second rest; the player's own turn starts without
        // one.
        if (!gd.IsGoodGuysTurn)
            Queue(make.Pause(OpponentTurnPause));
        break;
    case N::GameOver:
        Queue(make.ShowGameOver());
        Queue(make.ResetHUD(gd, HUD::Player));
        break;
    case N::GameQuitOrExpired:
        Queue(make.ShowQuitOrExpired());
        break;
    case N::GoodGuyPlayedBone:
        Queue(make.Layout(gd, Flags::GoodGuy | Flags::Board, true, false));
        Queue(make.ResetHUD(gd, HUD::BoardCount));
        break;
    case N::BadGuyPlayedBone:
        Queue(make.Layout(gd, Flags::BadGuy | Flags::Board, true, false));
        Queue(make.ResetHUD(gd, HUD::BoardCount));
        break;
    case N::BoneyardScrambled:
        Queue(make.Layout(gd, Flags::Boneyard, false, false));
        break;
    case N::GoodGuyDrewFromBoneyard:
        Queue(make.Layout(gd, Flags::GoodGuy | Flags::Boneyard, true, false));
        Queue(make.ResetHUD(gd, HUD::BoneyardCount));
        break;
    case N::GoodGuyDrewFromBoneyardDontFlip:
        Queue(make.DrawBoneWithoutFlip(gd.LastBoneDrawnKey()));
        break;
    // Lays out the hand alone, leaving out the boneyard, and turns on the dropped-bone sound,
    // unlike the plain draw above.
    case N::GoodGuyDrewFromBoneyardAndAPIApproved:
        Queue(make.Layout(gd, Flags::GoodGuy, true, true));
        Queue(make.ResetHUD(gd, HUD::BoneyardCount));
        break;
    case N::BadGuyDrewFromBoneyard:
        Queue(make.Layout(gd, Flags::BadGuy | Flags::Boneyard, true, false));
        Queue(make.ResetHUD(gd, HUD::BoneyardCount));
        break;
    case N::GoodGuyDroppedBone:
        Queue(make.Layout(gd, Flags::GoodGuy, true, true));
        break;
    case N::GoodGuyDroppedBoneInBoneyard:
        Queue(make.Layout(gd, Flags::Boneyard, true, true));
        break;
    case N::GoodGuyPassed:
        Queue(make.Layout(gd, Flags::GoodGuy, true, false));
        Queue(make.Juicebox(Juicebox::Pass));
        Queue(make.ResetHUD(gd, HUD::Player));
        break;
    case N::BadGuyPassed:
        Queue(make.Juicebox(Juicebox::Pass));
        Queue(make.ResetHUD(gd, HUD::Player));
        break;
    case N::PlayAgain:
        Queue(make.Juicebox(Juicebox::PlayAgain));
        break;
    case N::LockedAndGoodGuyScored:
    case N::LockedAndBadGuyScored: {
        const bool goodGuy = type == N::LockedAndGoodGuyScored;
        Queue(make.Juicebox(Juicebox::Locked));
        Queue(make.ShowBoneyard(false));
        Queue(make.ClearBoard(gd));
        // The flag and the name are derived from the same test, so they always describe the same
        // player.
        Queue(make.LockedRound(
            gd, goodGuy, goodGuy ? _currentMatch.PlayerName() : _currentMatch.OpponentName()));
        Queue(make.ResetHUD(gd, HUD::Player));
        break;
    }
    case N::GoodGuyScored:
        Queue(make.PlayerScored(gd, gd.MostRecentScore, gd.GoodGuy.Score, true));
        break;
    case N::BadGuyScored:
        Queue(make.PlayerScored(gd, gd.MostRecentScore, gd.BadGuy.Score, false));
        break;
    case N::BoneyardShouldHide:
        Queue(make.ShowBoneyard(false));
        break;
    case N::BoneyardShouldShow:
        Queue(make.ShowBoneyard(true));
        break;
    case N::GameHUDShouldHide:
        Queue(make.ShowHUD(false));
        break;
    case N::GameHUDShouldShow:
        Queue(make.ShowHUD(true));
        break;
    case N::ClearGame:
        // Whatever was still to play belongs to the game that is going away.
        _animationQueue.CancelAll();
        // Must follow CancelAll, which would otherwise throw away this animation too.
        Queue(make.ClearGame());
        // Passes no state on purpose: gd would be a default-built GameData here if the event
        // carried none, and the display would take it for a real game.
        Queue(make.ResetHUD(std::nullopt, HUD::All));
        break;
    case N::BlitzIntroShouldShow:
        Queue(make.BlitzIntro());
        break;
    // Each kind in HeardNotifications has a case above. One added there without a case would be
    // heard but show nothing.
    default:
        break;
    }
}

} // namespace Kavelo
