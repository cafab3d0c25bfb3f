#pragma once

#include "Tools/Bloc/ICubit.h"

#include <memory>

namespace Kavelo {

class ServerTime;
class WaitingForOpponentTracker;
class WaitingForOpponentView;
struct GameTurnBlocState;
struct MatchBlocState;
struct MatchLoaderBlocState;
struct TurnTimerBlocState;

/// The waiting-for-opponent tracker as an entry point of the game scene. The tracker's header brings
/// in the step sequence of the tools, whose name the engine's tween sequence shares, so it is built in
/// a file of its own, away from the engine's headers.
class WaitingForOpponentEntry {
public:
    WaitingForOpponentEntry(WaitingForOpponentView& view, const ICubit<GameTurnBlocState>& gameTurnBloc,
        const ICubit<TurnTimerBlocState>& turnTimerBloc, const ServerTime& serverTime,
        const ICubit<MatchBlocState>& matchBloc, const ICubit<MatchLoaderBlocState>& matchLoaderBloc);
    ~WaitingForOpponentEntry();
    WaitingForOpponentEntry(const WaitingForOpponentEntry&) = delete;
    WaitingForOpponentEntry& operator=(const WaitingForOpponentEntry&) = delete;

    void Start();
    void Dispose();

    WaitingForOpponentTracker& Tracker() const { return *_tracker; }

private:
    std::unique_ptr<WaitingForOpponentTracker> _tracker;
};

} // namespace Kavelo
