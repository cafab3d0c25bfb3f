#pragma once

#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Runtime/Task.h"
#include "Tools/Bloc/ICubit.h"

namespace Kavelo {

/// Plays the your-turn cue shortly after the turn passes to the local player in a match against
/// another person; a computer opponent answers at once, so there the cue would only be noise.
class YourTurnAlert {
public:
    /// Without the cue the player would not notice a turn coming back after a long wait.
    static constexpr Seconds CueDelay {1.2};

    YourTurnAlert(
        const ICubit<MatchLoaderBlocState>& matchLoaderBloc, const ICubit<MatchBlocState>& matchBloc);
    ~YourTurnAlert();
    YourTurnAlert(const YourTurnAlert&) = delete;
    YourTurnAlert& operator=(const YourTurnAlert&) = delete;

    void Start();
    void Dispose();

private:
    void OnLoaderState(const MatchLoaderBloc::StatePtr& state);
    void OnMatchState(const MatchBloc::StatePtr& state);
    void SetPlayersTurn(bool isPlayersTurn);
    static Task<> PlayCueAfterDelay();

    const ICubit<MatchLoaderBlocState>& _matchLoaderBloc;
    const ICubit<MatchBlocState>& _matchBloc;
    bool _isPlayersTurn = false;
    Disposables _disposables;
    /// Only while a match is loaded.
    Disposables _matchDisposables;
    TaskScope _tasks;
};

} // namespace Kavelo
