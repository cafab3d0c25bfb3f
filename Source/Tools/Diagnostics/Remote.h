#pragma once

#include "Runtime/TypeName.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Kavelo {

/// How bad a remote warning is; sent by name.
enum class LogSeverity { Debug = 0, Info = 1, Warning = 2, Error = 3, Critical = 4 };

std::string_view SeverityName(LogSeverity severity);

/// Receives the remote warnings of the whole process; the remote warning log is one.
class IRemoteLogger {
public:
    virtual ~IRemoteLogger() = default;
    virtual void Log(
        std::string_view origin, std::string_view type, LogSeverity severity, std::string_view detail) = 0;
};

/// The entry point of remote warnings. Until a logger is installed, and after it has gone, a warning
/// is dropped without a trace. Logging never fails and never blocks.
class Remote {
public:
    static void Log(std::string_view origin, std::string_view type, std::string_view detail)
    {
        Log(origin, type, LogSeverity::Warning, detail);
    }
    static void Log(
        std::string_view origin, std::string_view type, LogSeverity severity, std::string_view detail);

    /// The origin is the runtime type name of the object, as in MatchBloc or MatchBloc+NoMatch.
    template <typename Origin>
    requires(!std::is_convertible_v<const Origin&, std::string_view>) static void Log(
        const Origin& origin, std::string_view type, std::string_view detail)
    {
        Log(TypeNameOfObject(origin), type, LogSeverity::Warning, detail);
    }
    template <typename Origin>
    requires(!std::is_convertible_v<const Origin&, std::string_view>) static void Log(
        const Origin& origin, std::string_view type, LogSeverity severity, std::string_view detail)
    {
        Log(TypeNameOfObject(origin), type, severity, detail);
    }

    /// Installs the logger for as long as it lives; it uninstalls itself.
    static void Install(IRemoteLogger& logger);
    static void Uninstall(IRemoteLogger& logger);

    /// The raw text of the last message that came from the host; diagnostics quote it.
    static std::string LastIncomingRawTM;
};

/// The diagnostic trail: a short ring of recent lines that travels with each remote warning.
class IAppStateLogger {
public:
    virtual ~IAppStateLogger() = default;
    virtual void Log(std::string_view line) = 0;
};

} // namespace Kavelo
