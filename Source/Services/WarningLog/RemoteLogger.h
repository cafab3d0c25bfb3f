#pragma once

#include "Runtime/Json.h"
#include "Runtime/Task.h"
#include "Tools/Diagnostics/Remote.h"

#include <functional>
#include <string>
#include <string_view>

namespace Kavelo {

class ApiTorilRequest;
class AppStateLogger;
class ClientInfo;
class LocalUser;
class MatchBloc;
class WarningRateLimit;

/// The device as the warning reports name it, as its operating system reports it.
struct WarningDevice {
    std::string Hardware;
    std::string OsVersion;
};

/// Stands behind Remote::Log while it lives: each warning, within the rate limits, is written to the
/// console and posted to the server's "/health/warning" with the device's and the player's identity,
/// the current match, the call stack and the diagnostic trail. Nobody waits for the post; a failed one
/// is written to the console and lost, and never retried.
class RemoteLogger final : public IRemoteLogger {
public:
    static constexpr std::string_view WarningPath = "/health/warning";
    static constexpr std::string_view Source = "game_domino";

    /// The call stack of the caller as text; it may fail.
    using StackReader = std::function<std::string()>;

    RemoteLogger(ApiTorilRequest& apiTorilRequest, LocalUser& localUser, MatchBloc& matchBloc,
        ClientInfo& clientInfo, AppStateLogger& asl, WarningRateLimit& rateLimit, WarningDevice device,
        StackReader readStack = &CurrentStackTrace);
    ~RemoteLogger() override;
    RemoteLogger(const RemoteLogger&) = delete;
    RemoteLogger& operator=(const RemoteLogger&) = delete;

    /// Returns at once; the post goes on in the background.
    void Log(std::string_view origin, std::string_view type, LogSeverity severity,
        std::string_view detail) override;

    /// The posts still under way.
    size_t Pending() const { return _tasks.Count(); }

    static std::string CurrentStackTrace();

private:
    std::string ReadStack() const;
    Data BuildReport(std::string_view origin, std::string_view type, LogSeverity severity,
        std::string_view detail, std::string stack);
    static Task<> Post(ApiTorilRequest* apiTorilRequest, Data report);

    ApiTorilRequest& _apiTorilRequest;
    LocalUser& _localUser;
    MatchBloc& _matchBloc;
    ClientInfo& _clientInfo;
    AppStateLogger& _asl;
    WarningRateLimit& _rateLimit;
    WarningDevice _device;
    StackReader _readStack;
    TaskScope _tasks;
};

} // namespace Kavelo
