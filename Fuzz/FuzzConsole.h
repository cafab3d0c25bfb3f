#pragma once

#include "Runtime/Console.h"

#include <string>
#include <vector>

namespace Kavelo::Fuzzing {

/// A console that keeps the game's lines instead of printing them: the fuzzer runs millions of inputs,
/// and most of them are meant to be complained about. Installs itself while it lives.
class FuzzConsole final : public IConsole {
public:
    FuzzConsole() : _scope(*this) { }

    void Log(std::string_view line) override { Keep(Logs, line); }
    void Warning(std::string_view line) override { Keep(Warnings, line); }
    void Error(std::string_view line) override { Keep(Errors, line); }
    void Clear();

    std::vector<std::string> Logs;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;

private:
    static void Keep(std::vector<std::string>& lines, std::string_view line);

    Console::Scope _scope;
};

} // namespace Kavelo::Fuzzing
