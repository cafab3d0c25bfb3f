#pragma once

#include <string_view>

namespace Kavelo {

/// Where the game writes its console lines: standard error in a program, a list in a test.
class IConsole {
public:
    virtual ~IConsole() = default;
    virtual void Log(std::string_view line) = 0;
    virtual void Warning(std::string_view line) = 0;
    virtual void Error(std::string_view line) = 0;
};

/// The process-wide console. Lines go to the installed console, or to standard error when none is.
class Console {
public:
    static void Log(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    /// Installs a console for as long as the returned scope lives; the previous one comes back after.
    class Scope {
    public:
        explicit Scope(IConsole& console);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        IConsole* _previous;
    };

private:
    static IConsole& Current();
};

} // namespace Kavelo
