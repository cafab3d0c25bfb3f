/*
 * Joins the game on the table to the record of its turns, in both directions. Notifications from
 * the game are recorded as events of the turn bloc; turn states coming back from it deal a new
 * game, or update the table and replay what it has not shown. StartGame sets this going by
 * attaching the listeners and subscribing to both blocs; Dispose undoes it. Replay runs with the
 * listeners detached, so its events do not loop back into the record. The publish status closes
 * the circle by turning up what waited for the server.
 */
#include "Flow/Controller/GameController.h"

#include "Flow/Controller/GameTurnReplayer.h"
#include "Flow/Controller/IGameReloader.h"
#include "Game/GameDataHelper.h"
#include "Game/Rules/Game.h"
#include "Game/Serialization/GameTurnExtensions.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Models/BlitzMatch.h"
#include "Models/MatchExtensions.h"
#include "Models/MultiplayerMatch.h"
#include "Runtime/Errors.h"
#include "Runtime/TypeName.h"
#include "Services/Analytics/InterstitialTracker.h"
#include "Tools/Diagnostics/DetailException.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "UI/AnimationQueue/AnimationQueue.h"

#include <boost/describe/enum_to_string.hpp>
#include <chrono>
#include <exception>
#include <fmt/format.h>

namespace Kavelo {

namespace {

using namespace std::chrono_literals;

/// The turn record settles for this long before the controller takes it up, as the publisher does.
constexpr Seconds TurnQuietPeriod = 100ms;

using Listener = Delegate<void(const Notification&)>;

} // namespace

GameController::GameController(Game& game, GameTurnBloc& gameTurnBloc, CurrentMatch& currentMatch,
    InterstitialTracker& interstitialTracker, PublishStatusBloc& publishStatusBloc,
    IGameReloader& gameReloader, IAppStateLogger* appStateLogger, std::string matchUuid)
    : _game(game), _gameTurnBloc(gameTurnBloc), _currentMatch(currentMatch),
      _interstitialTracker(interstitialTracker), _publishStatusBloc(publishStatusBloc),
      _gameReloader(gameReloader), _appStateLogger(appStateLogger), _matchUuid(std::move(matchUuid))
{
    // The uuid labels the recorded events and is compared with incoming states, so an empty one is
    // refused, before the instance is registered.
    if (_matchUuid.empty())
        throw ArgumentNullException("matchUuid");
    InstanceTracker::Register(*this);
}

GameController::~GameController()
{
    Dispose();
}

// Listeners go on before the subscriptions, so that a deal made on the first turn state is heard
// and recorded.
void GameController::StartGame()
{
    Trail("GC: StartGame");
    AttachListeners();
    NotificationCenter::Instance().PostNotification(NotificationType::GameHUDShouldShow);
    ShowBlitzIntroIfStarting();

    // The current turn state arrives first, so the first turn is taken up one quiet period after the start.
    _disposables += _gameTurnBloc.OnStateChanges()
                        .OfType<GameTurnBloc::MatchState>()
                        .Throttle(TurnQuietPeriod)
                        .Subscribe([this](const std::shared_ptr<const GameTurnBloc::MatchState>& state) {
                            HandleTurnState(*state);
                        });
    // Unlike the turn states these are not held back, so a short Pending between two others is
    // still seen.
    _disposables += _publishStatusBloc.OnStateChanges().Subscribe(
        [this](const PublishStatusBloc::StatePtr& state) { OnPublishStatus(state); });
}

void GameController::ClearGame()
{
    // Posts notifications only; listeners and subscriptions stay until Dispose.
    NotificationCenter::Instance().PostNotification(NotificationType::ClearGame);
    NotificationCenter::Instance().PostNotification(NotificationType::GameHUDShouldHide);
}

void GameController::Dispose()
{
    if (_disposed)
        return;
    // Set first, so a failure below cannot lead to a second attempt. The catch keeps exceptions
    // in, because one that left the destructor would end the program.
    _disposed = true;
    try {
        _disposables.Dispose();
        DetachListeners();
        Trail("LIFECYCLE: GameController Dispose");
    } catch (...) {
        Remote::Log(*this, "Dispose", ExceptionExtensions::Log(std::current_exception()));
    }
    InstanceTracker::Deregister(*this);
}

void GameController::AttachListeners()
{
    // Replays detach and attach again; without the flag a repeated call could add the listener
    // twice and record an event twice.
    if (_observing)
        return;
    _observing = true;
    auto& center = NotificationCenter::Instance();
    const auto listener = Listener::Of<&GameController::OnNotification>(this);
    for (auto type : RecordedNotifications)
        center.AddListener(listener, type);
    center.AddListener(listener, NotificationType::ScreenSizeChanged);
    _queueCompleted = AnimationQueue::OnQueueCompleted.Subscribe([this] { _game.ShowBoneyardIfNecessary(); });
}

void GameController::DetachListeners()
{
    if (!_observing)
        return;
    _observing = false;
    auto& center = NotificationCenter::Instance();
    // Built from the same method and object as in AttachListeners, so that it stands for the
    // listener added there.
    const auto listener = Listener::Of<&GameController::OnNotification>(this);
    for (auto type : RecordedNotifications)
        center.RemoveListener(listener, type);
    center.RemoveListener(listener, NotificationType::ScreenSizeChanged);
    _queueCompleted.Dispose();
}

void GameController::OnNotification(const Notification& note)
{
    // Handled ahead of the data check and not recorded, because a new screen size is no move of
    // the game. The layout gets a copy of the data, not the live object.
    if (note.Type == NotificationType::ScreenSizeChanged) {
        // Before the first deal there is no table to lay out.
        if (_game.GameData.Step != 0)
            NotificationCenter::Instance().PostNotification(
                NotificationType::LayoutGame, GameDataHelper::Copy(_game.GameData));
        return;
    }
    const auto* gameData = note.UserInfoAs<GameData>();
    if (!gameData) {
        Remote::Log(*this, "No game data to record", LogSeverity::Error, fmt::format("{}", int(note.Type)));
        return;
    }
    // Recorded before the switch, so the event is already pushed when TurnCompleted or
    // GameCompleted follows.
    Record(note.Type, *gameData);
    switch (note.Type) {
    case NotificationType::NewTurn:
        _interstitialTracker.OnTurnComplete();
        // An auto-played stretch is one turn of the player who started it.
        if (!gameData->IsAutoPlaying)
            _gameTurnBloc.PushEvent(std::make_shared<GameTurnBloc::TurnCompleted>(_matchUuid));
        break;
    case NotificationType::HandDealt:
        _interstitialTracker.OnHandDealt(gameData->Round);
        break;
    case NotificationType::GameOver:
        _gameTurnBloc.PushEvent(std::make_shared<GameTurnBloc::GameCompleted>(_matchUuid));
        _interstitialTracker.OnGameWon();
        break;
    default:
        break;
    }
}

void GameController::Record(NotificationType type, const GameData& gameData)
{
    _gameTurnBloc.PushEvent(std::make_shared<GameTurnBloc::AddGameEvent>(_matchUuid, type, gameData));
}

void GameController::ShowBlitzIntroIfStarting()
{
    auto blitz = MatchExtensions::WhereBlitz(_currentMatch.Match());
    const bool active = blitz.Select([] { return false; },
        [](const auto& match) { return MultiplayerMatchStatusExt::IsActive(match->Status()); });
    if (!active)
        return;
    const auto state = _gameTurnBloc.CurrentState();
    // The first turn is either still empty or open with step 1 in it; an open turn that holds only
    // steps 8 to 10 shows no intro.
    bool firstTurn = std::dynamic_pointer_cast<const GameTurnBloc::EmptyTurn>(state) != nullptr;
    if (auto open = std::dynamic_pointer_cast<const GameTurnBloc::OpenTurn>(state))
        firstTurn = GameTurnExtensions::ContainsStep(*open->GameTurn, 1);
    if (firstTurn)
        NotificationCenter::Instance().PostNotification(NotificationType::BlitzIntroShouldShow);
}

// Brings the table up to the turn record. An empty turn may lead to a deal; otherwise the latest
// data is loaded and the missed steps are replayed. A foreign uuid or missing data is thrown as an
// exception, so that it ends in the log and a prompt to reload the match.
void GameController::HandleTurnState(const GameTurnBloc::MatchState& matchState)
{
    try {
        if (matchState.MatchUuid != _matchUuid)
            throw DetailException(
                "Bad Match Uuid", "current:" + _matchUuid + " incoming:" + matchState.MatchUuid);
        // Read before UpdateGameData overwrites the table's data: with the table at step 3 and the
        // record at 6, the replay must start after 3, not 6.
        const int localStep = _game.GameData.Step;
        Trail(fmt::format("GC: currentStep:{} incomingStep:{}", localStep, _gameTurnBloc.CurrentStep()));
        // A record at 4 is ignored when the table is at 5; an equal step goes on and is handled.
        if (_gameTurnBloc.CurrentStep() < localStep)
            return;

        if (dynamic_cast<const GameTurnBloc::EmptyTurn*>(&matchState)) {
            Trail("GC: EmptyTurn");
            const auto match = _currentMatch.Match();
            // In a multiplayer match whose turn is the opponent's, the deal is left to them; other
            // matches go on to the checks below.
            auto opponentDeals = MatchExtensions::WhereMultiplayer(match).Where([](const auto& multiplayer) {
                return multiplayer->Turn() == MultiplayerMatch::WhoseTurn::Opponent;
            });
            if (opponentDeals.IsSomething()) {
                Trail(std::string("GC: NewGame, Not Dealing, ") +
                    boost::describe::enum_to_string(MultiplayerMatch::WhoseTurn::Opponent, ""));
            } else if (MatchExtensions::IsMatchOver(match)) {
                // A match that ended before its first deal keeps its empty table: a deal would be
                // recorded and published as a new game of a finished match.
                Trail("GC: NewGame, Not Dealing, MatchOver");
            } else {
                Trail("GC: NewGame, Dealing");
                _game.NewGame();
            }
        } else {
            Trail("GC: Non-EmptyTurn");
            const auto stateName = TypeNameOfObject(matchState);
            auto gameTurn = _gameTurnBloc.CurrentGameTurn();
            if (gameTurn.IsNothing())
                throw DetailException("No game turn on load", stateName);
            const auto turn = gameTurn.GetOrElse(GameTurnRef());
            auto latest = GameTurnExtensions::LatestGameData(*turn);
            if (latest.IsNothing())
                throw DetailException("No game data on load", stateName);
            // Both options were tested above, so the empty fallbacks of GetOrElse do not reach the
            // table.
            UpdateGameData(latest.GetOrElse(GameData()));
            ReplayTurnAfterStep(turn, localStep);
        }
        // Reached only when nothing threw, so after a failure the next state still counts as the
        // first.
        _firstTurnShown = true;
    } catch (const DetailException& error) {
        Remote::Log(*this, ExceptionExtensions::Log(error), error.Detail());
        _gameReloader.PromptReloadMatch();
    } catch (const std::exception& error) {
        Remote::Log(*this, ExceptionExtensions::Log(error), "");
        _gameReloader.PromptReloadMatch();
    }
}

void GameController::UpdateGameData(const GameData& gameData)
{
    _game.GameData.FormatWithGameData(gameData);
    _game.CalculateAll();
    _game.BoneyardCheckTrigger = true;
    _game.HideBoneyardIfNecessary();
    // Still listening: a pass or a computer move that this causes is recorded.
    _game.GameDataUpdated();
}

void GameController::ReplayTurnAfterStep(const GameTurnRef& gameTurn, int step)
{
    Trail(fmt::format("GC: Replay {} {}", step, _firstTurnShown));
    // The replayed events are in the record already; the listeners must not add them again.
    DetachListeners();
    GameTurnReplayer replayer(gameTurn, step, _appStateLogger);
    // Until a first turn has been handled, the bones already on the board are laid out before the
    // replay; later replays build on what is shown.
    if (!_firstTurnShown)
        replayer.ShowBonesOnBoard();
    replayer.ReplayTurn();
    AttachListeners();
}

// The flag turns repeated states into single transitions: Pending, Pending, Published, Published
// logs one Pending and posts the approval once.
void GameController::OnPublishStatus(const PublishStatusBloc::StatePtr& state)
{
    if (dynamic_cast<const PublishStatusBloc::Pending*>(state.get())) {
        if (!_publishing) {
            Trail("GC: Publish Pending");
            _publishing = true;
        }
    } else if (dynamic_cast<const PublishStatusBloc::Published*>(state.get())) {
        if (!_publishing)
            return;
        Trail("GC: Published");
        _publishing = false;
        // Turns up a bone that a multiplayer draw left face down until the server approved it.
        NotificationCenter::Instance().PostNotification(
            NotificationType::GoodGuyDrewFromBoneyardAndAPIApproved, GameDataHelper::Copy(_game.GameData));
        _game.HideBoneyardIfNecessary();
    } else if (const auto* error = dynamic_cast<const PublishStatusBloc::Error*>(state.get())) {
        // The flag stays set after an error, so a Published that follows still does its work.
        const auto turnText = _gameTurnBloc.CurrentGameTurn().Select(
            [] { return std::string("None"); }, [](const GameTurnRef& turn) { return turn->ToString(); });
        Remote::Log(*this, "MatchPublishStateError",
            fmt::format(
                "Error: {} Current Game State:{}", ExceptionExtensions::Log(error->Exception), turnText));
        Trail("GC: Publish Error");
    }
}

void GameController::Trail(std::string_view line) const
{
    // The logger is optional; without one the trail is dropped.
    if (_appStateLogger)
        _appStateLogger->Log(line);
}

} // namespace Kavelo
