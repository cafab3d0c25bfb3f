/*
 * Routes the static calls to the console installed last, or to a standard error one while the
 * pointer is null.
 */
#include "Runtime/Console.h"

#include <cstdio>
#include <mutex>

namespace Kavelo {

namespace {

class StandardErrorConsole final : public IConsole {
public:
    void Log(std::string_view line) override { Write("", line); }
    void Warning(std::string_view line) override { Write("warning: ", line); }
    void Error(std::string_view line) override { Write("error: ", line); }

private:
    void Write(std::string_view prefix, std::string_view line)
    {
        std::lock_guard lock(_mutex);
        // A view need not end in a zero, so the precision bounds each text.
        std::fprintf(stderr, "%.*s%.*s\n", int(prefix.size()), prefix.data(), int(line.size()), line.data());
    }
    std::mutex _mutex;
};

StandardErrorConsole standardError;
IConsole* installed = nullptr;

} // namespace

IConsole& Console::Current()
{
    return installed ? *installed : standardError;
}
void Console::Log(std::string_view line)
{
    Current().Log(line);
}
void Console::Warning(std::string_view line)
{
    Current().Warning(line);
}
void Console::Error(std::string_view line)
{
    Current().Error(line);
}

// Scopes nest like a stack: each remembers what it replaced, so they must end in reverse order,
// and the console must outlive its scope.
Console::Scope::Scope(IConsole& console) : _previous(installed)
{
    installed = &console;
}

Console::Scope::~Scope()
{
    installed = _previous;
}

} // namespace Kavelo
