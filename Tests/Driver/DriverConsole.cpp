#include "Driver/DriverConsole.h"

#include <ostream>

namespace Kavelo::Driving {

namespace {
/// How the main loop begins the line of an error that no handler caught.
constexpr std::string_view UnhandledPrefix = "Unhandled error in ";
} // namespace

DriverConsole::DriverConsole(std::ostream& out) : _out(out), _scope(*this)
{
}

void DriverConsole::Log(std::string_view line)
{
    _out << line << '\n';
}

void DriverConsole::Warning(std::string_view line)
{
    _out << "warning: " << line << '\n';
}

void DriverConsole::Error(std::string_view line)
{
    _out << "error: " << line << '\n';
    if (line.starts_with(UnhandledPrefix))
        _errors.emplace_back(line);
}

std::vector<std::string> DriverConsole::TakeErrors()
{
    std::vector<std::string> taken;
    taken.swap(_errors);
    return taken;
}

} // namespace Kavelo::Driving
