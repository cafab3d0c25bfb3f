#pragma once

#include "Match/Blocs/MatchBloc.h"
#include "Match/Loading/MatchUpdater.h"
#include "Match/Repositories/IMatchRepository.h"
#include "Match/Wire/TopicMessageAIMatch.h"
#include "Messaging/LocalUser.h"
#include "Runtime/Task.h"
#include "Tools/Bloc/Bloc.h"
#include "Tools/Diagnostics/Remote.h"

#include <exception>
#include <string>

namespace Kavelo {

struct MatchLoaderBlocState : BlocObject { };
struct MatchLoaderBlocEvent : BlocObject { };

/// The loading life of the current match: nothing loaded, a first load, a switch or reload, loaded,
/// or failed. Its transitions start small loaders that bring the match in through the match updater
/// and report the load complete once the current-match holder shows it. A failure of any step ends in
/// Error, never at the caller.
class MatchLoaderBloc final : public Bloc<MatchLoaderBlocState, MatchLoaderBlocEvent> {
public:
    // ---- States ----
    struct NotLoaded final : State { };
    struct MatchUuidState : State {
        explicit MatchUuidState(std::string matchUuid);
        std::string MatchUuid;
    };
    struct Loading final : MatchUuidState {
        using MatchUuidState::MatchUuidState;
    };
    /// The held match is being replaced by, or reloaded as, the named one.
    struct Switching final : MatchUuidState {
        using MatchUuidState::MatchUuidState;
    };
    struct Loaded final : State { };
    struct Error final : MatchUuidState {
        Error(std::string matchUuid, std::exception_ptr exception)
            : MatchUuidState(std::move(matchUuid)), Exception(std::move(exception))
        {
        }
        std::exception_ptr Exception;
    };

    // ---- Events ----
    struct Unload final : Event { };
    struct LoadAI final : Event {
        explicit LoadAI(TopicMessageAIMatchRef tmMatch);
        TopicMessageAIMatchRef TMMatch;
    };
    struct SwitchAI final : Event {
        explicit SwitchAI(TopicMessageAIMatchRef tmMatch);
        TopicMessageAIMatchRef TMMatch;
    };
    struct MatchUuidEvent : Event {
        explicit MatchUuidEvent(std::string matchUuid);
        std::string MatchUuid;
    };
    struct LoadMultiplayer final : MatchUuidEvent {
        using MatchUuidEvent::MatchUuidEvent;
    };
    struct SwitchMultiplayer final : MatchUuidEvent {
        using MatchUuidEvent::MatchUuidEvent;
    };
    struct ReloadMatch final : Event { };
    struct LoadComplete final : Event { };
    struct LoadFailed final : MatchUuidEvent {
        LoadFailed(std::exception_ptr exception, std::string matchUuid)
            : MatchUuidEvent(std::move(matchUuid)), Exception(std::move(exception))
        {
        }
        std::exception_ptr Exception;
    };

    MatchLoaderBloc(LocalUser& localUser, MatchBloc& matchBloc, MatchUpdater& matchUpdater,
        IMatchRepository& matchRepository, IAppStateLogger& appStateLogger);

private:
    StatePtr MapEventToState(const EventPtr& event) override;
    StatePtr Fail(const LoadFailed& failed, const MatchUuidState& state);
    StatePtr Reload(const std::string& matchUuid);

    /// The current load or switch is still for this match; a loader replaced by a later event ends at
    /// its next test without effect.
    bool ValidateLoadMatch(const std::string& matchUuid) const;
    void LoadMatch(const TopicMessageMatch& tmMatch);
    void ReportLoaderFailure(const char* type, std::exception_ptr error, const std::string& matchUuid);

    static Task<> LoadAIMatch(MatchLoaderBloc* self, TopicMessageAIMatchRef tmMatch);
    static Task<> SwitchAIMatch(MatchLoaderBloc* self, TopicMessageAIMatchRef tmMatch);
    static Task<> LoadMultiplayerMatch(MatchLoaderBloc* self, std::string matchUuid);
    static Task<> ReloadMatchUuid(MatchLoaderBloc* self, std::string matchUuid);
    static Task<> ListenForMatchLoaded(MatchLoaderBloc* self, std::string matchUuid);

    LocalUser& _localUser;
    MatchBloc& _matchBloc;
    MatchUpdater& _matchUpdater;
    IMatchRepository& _matchRepository;
    IAppStateLogger& _appStateLogger;
    TaskScope _tasks;
};

} // namespace Kavelo
