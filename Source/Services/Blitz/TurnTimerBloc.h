#pragma once

#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Messaging/Network/ServerTime.h"
#include "Models/BlitzMatch.h"
#include "Runtime/Task.h"
#include "Tools/Bloc/Bloc.h"

#include <memory>

namespace Kavelo {

struct TurnTimerBlocState : BlocObject { };
struct TurnTimerBlocEvent : BlocObject { };

/// The blitz turn clock: whether a turn is timed, its deadline on the server's clock and whether that
/// deadline has passed. It follows the current match and the turn record by itself; the blitz bars, the
/// match receiver and the waiting-for-opponent tracker read it.
class TurnTimerBloc final : public Bloc<TurnTimerBlocState, TurnTimerBlocEvent> {
public:
    /// A deadline counts as passed only this long after it, so that a reply on its way still arrives
    /// in time.
    static constexpr Seconds ExpiryGrace {2.0};

    // ---- States ----
    struct TimerInactive final : State { };
    struct TimedState : State {
        explicit TimedState(UtcTime serverExpireTime) : ServerExpireTime(serverExpireTime) { }
        UtcTime ServerExpireTime;
    };
    /// The blitz match still waits for its opponent; the deadline is that of the wait.
    struct LoadingTimer final : TimedState {
        using TimedState::TimedState;
    };
    struct TurnTimer final : TimedState {
        TurnTimer(UtcTime serverExpireTime, bool isPlayersTurn, bool hasStaleExpireTime, Seconds turnDuration)
            : TimedState(serverExpireTime), IsPlayersTurn(isPlayersTurn),
              HasStaleExpireTime(hasStaleExpireTime), TurnDuration(turnDuration)
        {
        }
        bool IsPlayersTurn;
        /// The local player ended a turn and the server's next deadline has not come yet; nobody reads
        /// the deadline meanwhile.
        bool HasStaleExpireTime;
        Seconds TurnDuration;
    };
    struct TimerExpired final : State { };

    // ---- Events ----
    struct UpdateTimer final : Event {
        explicit UpdateTimer(std::shared_ptr<const BlitzMatch> match);
        std::shared_ptr<const BlitzMatch> Match;
    };
    struct ExpireTimer final : Event { };
    struct DeactivateTimer final : Event { };

    TurnTimerBloc(MatchBloc& matchBloc, GameTurnBloc& gameTurnBloc, ServerTime& serverTime);
    ~TurnTimerBloc() override;

    void Dispose() override;

private:
    StatePtr MapEventToState(const EventPtr& event) override;
    std::string NullEventText() const override;
    StatePtr SetTimer(const BlitzMatch& match);
    void OnStateUpdates(const MatchBloc::StatePtr& matchState, const GameTurnBloc::StatePtr& turnState);
    void ScheduleExpiryCheck(UtcTime deadline);
    static Task<> CheckExpiry(TurnTimerBloc* self, UtcTime deadline, int token);

    ServerTime& _serverTime;
    int _scheduleCounter = 0;
    bool _disposed = false;
    Disposables _disposables;
    TaskScope _tasks;
};

} // namespace Kavelo
