/*
 * Collects events from the turn record, the publish status, the animation queue and the rule
 * notifications into flags, and asks the host for a prompt once the right ones are set. A finished
 * turn, a won round or a won game says what there is to follow up; the published and animation
 * flags say whether the moment has come. The events that can complete the set call CheckPlacement,
 * which may therefore run many times before it acts. Acting clears the flags, as does a change of
 * match, so one occasion is not answered twice.
 */
#include "Flow/Trackers/TurnCompleteTracker.h"

#include "Flow/Actions/GameUIMessager.h"
#include "Game/Serialization/GameTurnExtensions.h"
#include "Match/Screens/GameUIRepository.h"
#include "Models/MatchExtensions.h"
#include "Services/Analytics/InterstitialTracker.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/Emotes/EmotesPicker.h"
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

namespace {

using Listener = Delegate<void(const Notification&)>;
using Turns = GameTurnBloc;
using Publish = PublishStatusBloc;

// Gives null when the state is of another kind. The pointer refers into the state's own object, so
// it must not be kept after the state is released.
template <typename T>
const T* As(const auto& state)
{
    return dynamic_cast<const T*>(state.get());
}

} // namespace

TurnCompleteTracker::TurnCompleteTracker(InterstitialTracker& interstitialTracker,
    const ICubit<GameTurnBlocState>& gameTurnBloc, GameUIRepository& gameUIRepo, GameViewRefs& gameViewRefs,
    const IMatchBloc& matchBloc, GameUIMessager& gameUIMessager,
    const ICubit<PublishStatusBlocState>& publishStatusBloc)
    : _interstitialTracker(interstitialTracker), _gameTurnBloc(gameTurnBloc), _gameUIRepo(gameUIRepo),
      _gameViewRefs(gameViewRefs), _matchBloc(matchBloc), _gameUIMessager(gameUIMessager),
      _publishStatusBloc(publishStatusBloc)
{
    InstanceTracker::Register(*this);
}

TurnCompleteTracker::~TurnCompleteTracker()
{
    Dispose();
}

void TurnCompleteTracker::Start()
{
    if (_listening || _disposed)
        return;
    _listening = true;
    _disposables += AnimationQueue::OnQueueCompleted.Subscribe([this] { OnQueueCompleted(); });
    _disposables += AnimationQueue::OnQueueStarted.Subscribe([this] { OnQueueStarted(); });
    WatchEmotesPicker();
    auto& center = NotificationCenter::Instance();
    center.AddListener(
        Listener::Of<&TurnCompleteTracker::OnGoodGuyScored>(this), NotificationType::GoodGuyScored);
    center.AddListener(
        Listener::Of<&TurnCompleteTracker::OnGoodGuyWonRound>(this), NotificationType::GoodGuyWonRound);
    const auto turns = _gameTurnBloc.OnStateChanges();
    _disposables += turns.Subscribe([this](const Turns::StatePtr& state) { OnCasualTurn(state); });
    _disposables += turns.Subscribe([this](const Turns::StatePtr& state) { OnComputerTurn(state); });
    _disposables += turns.Subscribe([this](const Turns::StatePtr& state) { OnGameOver(state); });
    _disposables +=
        _matchBloc.OnMatchChanges().Subscribe([this](const MatchOption& match) { OnMatchChanged(match); });
    _disposables += _publishStatusBloc.OnStateChanges().Subscribe(
        [this](const Publish::StatePtr& state) { OnPublishStatus(state); });
}

void TurnCompleteTracker::Dispose()
{
    if (std::exchange(_disposed, true))
        return;
    _disposables.Dispose();
    // The listeners exist only if Start ran. They are removed with the same method and object they
    // were added with, since the notification center outlives this tracker and would otherwise
    // call into a destroyed object.
    if (std::exchange(_listening, false)) {
        auto& center = NotificationCenter::Instance();
        center.RemoveListener(
            Listener::Of<&TurnCompleteTracker::OnGoodGuyScored>(this), NotificationType::GoodGuyScored);
        center.RemoveListener(
            Listener::Of<&TurnCompleteTracker::OnGoodGuyWonRound>(this), NotificationType::GoodGuyWonRound);
    }
    InstanceTracker::Deregister(*this);
}

// Closing the picker has to trigger a new check, because PlaceAfterTurn gives up while it is open
// and no other event need follow. The new value is ignored: PlaceAfterTurn asks the picker itself.
void TurnCompleteTracker::WatchEmotesPicker()
{
    // A scene without emotes has no picker, and then nothing is ever in the way.
    if (auto* picker = _gameViewRefs.EmotesPicker())
        _disposables += picker->OnShowingChanged.Subscribe([this](bool) { CheckPlacement(); });
}

bool TurnCompleteTracker::IsEmotesPickerShowing() const
{
    const auto* picker = _gameViewRefs.EmotesPicker();
    return picker && picker->IsShowing();
}

// New copies of the same match arrive with the same uuid and must leave the flags alone, or a turn
// waiting for its publish or animation would be forgotten. Only a different uuid, or the first one
// seen, starts afresh.
void TurnCompleteTracker::OnMatchChanged(const MatchOption& match)
{
    std::string uuid = MatchExtensions::GetMatchUuid(match);
    if (_currentMatchUuid.IsSomething() && _currentMatchUuid.ValueUnsafe() == uuid)
        return;
    _currentMatchUuid = std::move(uuid);
    ClearFlags();
}

// With a latest score of 10 and totals of 45 to 40 the flag is set; at 40 to 40 it is not, as the
// lead must be strict. Once set it survives a later loss of the lead, until ClearFlags.
void TurnCompleteTracker::OnGoodGuyScored(const Notification& note)
{
    const auto* gameData = note.UserInfoAs<GameData>();
    if (gameData && gameData->MostRecentScore > 0 && gameData->BadGuy.Score < gameData->GoodGuy.Score)
        _hasScoredWhileAhead = true;
}

// A round won while still behind in total sets neither flag. When ahead, the win also counts as
// scoring while ahead, whatever the most recent score was, so that RateUsDue can hold afterwards.
void TurnCompleteTracker::OnGoodGuyWonRound(const Notification& note)
{
    const auto* gameData = note.UserInfoAs<GameData>();
    if (gameData && gameData->BadGuy.Score < gameData->GoodGuy.Score) {
        _hasWonRound = true;
        _hasScoredWhileAhead = true;
    }
}

void TurnCompleteTracker::OnCasualTurn(const Turns::StatePtr& state)
{
    if (!MatchExtensions::IsType(_matchBloc.CurrentMatch(), MatchType::Casual))
        return;
    // Only a turn that the local player opened here counts: a closed turn of the server's comes
    // without one.
    if (const auto* open = As<Turns::OpenTurn>(state)) {
        if (GameTurnExtensions::IsPlayersTurn(*open->GameTurn))
            _hasStartedTurn = true;
    } else if (As<Turns::ClosedTurn>(state) && _hasStartedTurn) {
        CompleteTurn();
    }
}

void TurnCompleteTracker::OnComputerTurn(const Turns::StatePtr& state)
{
    if (!MatchExtensions::IsType(_matchBloc.CurrentMatch(), MatchType::AI))
        return;
    // Against the computer the turn closes with the move back to the player.
    const auto* closed = As<Turns::ClosedTurn>(state);
    if (closed && GameTurnExtensions::IsPlayersTurn(*closed->GameTurn))
        CompleteTurn();
}

// Publishing and animation start again from false, so what was saved or played before this point
// can't stand in for this turn. A win noted earlier is dropped because the turn takes its place.
void TurnCompleteTracker::CompleteTurn()
{
    _hasCompletedTurn = true;
    _hasWonGame = false;
    _hasPublishedTurn = false;
    _hasCompletedAnimation = false;
}

// A lost game leaves the flags untouched. A win replaces a completed turn, which CheckPlacement
// would otherwise pick first, and waits for its own publish and animation.
void TurnCompleteTracker::OnGameOver(const Turns::StatePtr& state)
{
    const auto* over = As<Turns::GameOver>(state);
    if (!over || !GameTurnExtensions::DidPlayerWin(*over->GameTurn))
        return;
    _hasWonGame = true;
    _hasCompletedTurn = false;
    _hasPublishedTurn = false;
    _hasCompletedAnimation = false;
}

// Pending and Error take back an earlier success, so a prompt waits until the move is published
// again. Other states leave the flag as it is.
void TurnCompleteTracker::OnPublishStatus(const Publish::StatePtr& state)
{
    if (As<Publish::Published>(state)) {
        _hasPublishedTurn = true;
        CheckPlacement();
    } else if (As<Publish::Pending>(state) || As<Publish::Error>(state)) {
        _hasPublishedTurn = false;
    }
}

void TurnCompleteTracker::OnQueueStarted()
{
    _hasCompletedAnimation = false;
}

void TurnCompleteTracker::OnQueueCompleted()
{
    _hasCompletedAnimation = true;
    CheckPlacement();
}

// At most one branch is tried, in this order. A completed turn that is still waiting holds back a
// won round too, and when it is finally handled ClearFlags removes the round's flag, so the same
// move does not lead to two requests.
void TurnCompleteTracker::CheckPlacement()
{
    if (_hasCompletedTurn)
        PlaceAfterTurn();
    else if (_hasWonRound)
        PlaceAfterWonRound();
    else if (_hasWonGame)
        PlaceAfterWonGame();
}

bool TurnCompleteTracker::InterstitialDue() const
{
    return _interstitialTracker.NeedsToShowInterstitial() &&
        !MatchExtensions::IsType(_matchBloc.CurrentMatch(), MatchType::Blitz);
}

bool TurnCompleteTracker::RateUsDue() const
{
    const auto match = _matchBloc.CurrentMatch();
    return _hasScoredWhileAhead && !MatchExtensions::IsType(match, MatchType::Blitz) &&
        !MatchExtensions::IsType(match, MatchType::AI);
}

// Casual and computer matches are counted separately; for other types nothing is recorded.
void TurnCompleteTracker::ReportInterstitialShown()
{
    const auto match = _matchBloc.CurrentMatch();
    if (MatchExtensions::IsType(match, MatchType::Casual))
        _interstitialTracker.CasualInterstitialShown();
    else if (MatchExtensions::IsType(match, MatchType::AI))
        _interstitialTracker.AIInterstitialShown();
}

// Combines everything that is due into a single update. A casual match with no interstitial due
// and no scoring while ahead sends true, false, false. A computer match with nothing due sends no
// update, yet the flags are still cleared, so the turn is finished with either way.
void TurnCompleteTracker::PlaceAfterTurn()
{
    // The emote drawer covers the foot of the screen, where the next-game cell would go.
    if (!_hasPublishedTurn || !_hasCompletedAnimation || IsEmotesPickerShowing())
        return;
    const bool nextGameCell = MatchExtensions::IsType(_matchBloc.CurrentMatch(), MatchType::Casual);
    const bool interstitial = InterstitialDue();
    const bool rateUs = RateUsDue();
    if (nextGameCell || interstitial || rateUs)
        _gameUIMessager.SendUpdate(nextGameCell, interstitial, rateUs);
    if (interstitial)
        ReportInterstitialShown();
    ClearFlags();
}

// Unlike PlaceAfterTurn this does not wait for the emotes picker, and it goes to the repository
// directly instead of through the messager.
void TurnCompleteTracker::PlaceAfterWonRound()
{
    if (!_hasPublishedTurn || !_hasCompletedAnimation)
        return;
    // One prompt at a time: the advertisement wins over the rating.
    if (InterstitialDue()) {
        _gameUIRepo.RequestInterstitial();
        ReportInterstitialShown();
    } else if (RateUsDue()) {
        _gameUIRepo.RequestRateUs();
    }
    ClearFlags();
}

// A won game asks for the rating without consulting InterstitialDue or RateUsDue, so neither the
// match type nor the score matters here.
void TurnCompleteTracker::PlaceAfterWonGame()
{
    if (!_hasPublishedTurn || !_hasCompletedAnimation)
        return;
    _gameUIRepo.RequestRateUs();
    ClearFlags();
}

void TurnCompleteTracker::ClearFlags()
{
    _hasStartedTurn = false;
    _hasCompletedTurn = false;
    _hasWonGame = false;
    _hasWonRound = false;
    _hasScoredWhileAhead = false;
    _hasPublishedTurn = false;
    _hasCompletedAnimation = false;
}

} // namespace Kavelo
