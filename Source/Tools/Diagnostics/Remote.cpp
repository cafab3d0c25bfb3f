/*
 * Forwards remote warnings to the one installed logger through a pointer that does not own it.
 * Install replaces an earlier logger, and whatever the logger throws is swallowed in Log.
 */
#include "Tools/Diagnostics/Remote.h"

namespace Kavelo {

namespace {
IRemoteLogger* installed = nullptr;
}

std::string Remote::LastIncomingRawTM;

std::string_view SeverityName(LogSeverity severity)
{
    switch (severity) {
    case LogSeverity::Debug:
        return "Debug";
    case LogSeverity::Info:
        return "Info";
    case LogSeverity::Warning:
        return "Warning";
    case LogSeverity::Error:
        return "Error";
    case LogSeverity::Critical:
        return "Critical";
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    return "Warning";
}

void Remote::Log(
    std::string_view origin, std::string_view type, LogSeverity severity, std::string_view detail)
{
    if (!installed)
        return;
    try {
        installed->Log(origin, type, severity, detail);
    } catch (...) {
        // A warning about a failure must never become one.
    }
}

void Remote::Install(IRemoteLogger& logger)
{
    installed = &logger;
}

void Remote::Uninstall(IRemoteLogger& logger)
{
    // If B has replaced A, a late Uninstall from A leaves B in place.
    if (installed == &logger)
        installed = nullptr;
}

} // namespace Kavelo
