/*
 * Turns a call of Remote::Log into a JSON report and posts it in a background task. Log runs on
 * the caller's side up to the finished report: rate limit, console line, call stack, then the data
 * gathered from the client, the player, the match and the trail. Post then needs only that report
 * and the request object. The objects passed by reference are not owned and must outlive the
 * logger.
 */
#include "Services/WarningLog/RemoteLogger.h"

#include "Match/Blocs/MatchBloc.h"
#include "Messaging/ClientInfo.h"
#include "Messaging/LocalUser.h"
#include "Runtime/Console.h"
#include "Runtime/JsonFull.h"
#include "Runtime/MainLoop.h"
#include "Services/WarningLog/ApiTorilRequest.h"
#include "Services/WarningLog/AppStateLogger.h"
#include "Services/WarningLog/WarningRateLimit.h"
#include "Tools/Constants/Globals.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"

#include <boost/stacktrace.hpp>
#include <fmt/format.h>
#include <sstream>

namespace Kavelo {

RemoteLogger::RemoteLogger(ApiTorilRequest& apiTorilRequest, LocalUser& localUser, MatchBloc& matchBloc,
    ClientInfo& clientInfo, AppStateLogger& asl, WarningRateLimit& rateLimit, WarningDevice device,
    StackReader readStack)
    : _apiTorilRequest(apiTorilRequest), _localUser(localUser), _matchBloc(matchBloc),
      _clientInfo(clientInfo), _asl(asl), _rateLimit(rateLimit), _device(std::move(device)),
      _readStack(std::move(readStack))
{
    // Installed last, when the members that Log uses are all initialised; the destructor
    // uninstalls before any of them is destroyed.
    Remote::Install(*this);
}

RemoteLogger::~RemoteLogger()
{
    Remote::Uninstall(*this);
}

std::string RemoteLogger::CurrentStackTrace()
{
    std::ostringstream text;
    text << boost::stacktrace::stacktrace();
    return text.str();
}

void RemoteLogger::Log(
    std::string_view origin, std::string_view type, LogSeverity severity, std::string_view detail)
{
    // The limit is asked first, so a dropped warning reads no stack and leaves the trail in place
    // for the next report that passes.
    if (!_rateLimit.TryPass(MainLoop::Current().RealTime()))
        return;
    Console::Log(fmt::format("{} {} {}", origin, type, detail));
    auto report = BuildReport(origin, type, severity, detail, ReadStack());
    // The report is moved into the task and holds what it needs, because the string views of this
    // call may be gone before the post ends.
    _tasks.Start(Post(&_apiTorilRequest, std::move(report)));
}

std::string RemoteLogger::ReadStack() const
{
    // A failing stack reader must not cost the warning itself, so the error text takes the place
    // of the stack.
    try {
        return _readStack();
    } catch (const std::exception& error) {
        Console::Error(error.what());
        return fmt::format("STACK TRACE UNAVAIBLE\nERROR:{}", error.what());
    }
}

Data RemoteLogger::BuildReport(std::string_view origin, std::string_view type, LogSeverity severity,
    std::string_view detail, std::string stack)
{
    const auto& client = _clientInfo.State();
    // Without a current match the key is still sent, with an empty string.
    const auto matchUuid = _matchBloc.CurrentMatch().Select(
        [] { return std::string(); }, [](const MatchRef& match) { return match->Uuid(); });
    // The keys in the order in which the server reads them.
    Data report = Data::object();
    report["platform"] = Globals::Platform;
    report["hardware"] = _device.Hardware;
    report["os_version"] = _device.OsVersion;
    report["product_key"] = client.ProductKey;
    report["product_version"] = client.AppVersion;
    report["product_build"] = client.AppBuild;
    report["source"] = Source;
    report["udid"] = client.Udid;
    report["player_uuid"] = _localUser.Uuid();
    report["origin"] = origin;
    report["severity"] = SeverityName(severity);
    report["type"] = type;
    report["detail"] = detail;
    report["match_uuid"] = matchUuid;
    // The trail goes with this report, also when the post fails.
    report["events"] = _asl.Flush();
    report["stack"] = std::move(stack);
    return report;
}

Task<> RemoteLogger::Post(ApiTorilRequest* apiTorilRequest, Data report)
{
    try {
        auto request = ApiTorilRequest::GetPostRequest(WarningPath, report);
        // GetPostRequest has already written the reason to the console.
        if (!request)
            co_return;
        auto response = co_await apiTorilRequest->Send(std::move(*request));
        // The answer's content is not used; a call that got no answer at all is worth a console line.
        if (response.IsNetworkError())
            Console::Error("RemoteLogger: the warning was not delivered: " + response.ErrorText());
    } catch (const std::exception& error) {
        // Caught here because nobody awaits the task. It goes to the console, since Remote::Log
        // would start another post for each failed one.
        Console::Error(ExceptionExtensions::Log(error));
    }
}

} // namespace Kavelo
