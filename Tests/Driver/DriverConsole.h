#pragma once

#include "Runtime/Console.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace Kavelo::Driving {

/// The driver's console: every line goes to standard error, as the player's console does, and the
/// errors that the main loop writes for what nobody handled are kept for the next answer. Installs
/// itself while it lives.
class DriverConsole final : public IConsole {
public:
    explicit DriverConsole(std::ostream& out);

    void Log(std::string_view line) override;
    void Warning(std::string_view line) override;
    void Error(std::string_view line) override;

    /// The unhandled errors written since the last call.
    std::vector<std::string> TakeErrors();

private:
    std::ostream& _out;
    std::vector<std::string> _errors;
    Console::Scope _scope;
};

} // namespace Kavelo::Driving
