#include "Fuzz/FuzzConsole.h"

namespace Kavelo::Fuzzing {

namespace {
/// Enough to tell what happened in one input without keeping a flood.
constexpr std::size_t MostLinesKept = 64;
} // namespace

void FuzzConsole::Clear()
{
    Logs.clear();
    Warnings.clear();
    Errors.clear();
}

void FuzzConsole::Keep(std::vector<std::string>& lines, std::string_view line)
{
    if (lines.size() < MostLinesKept)
        lines.emplace_back(line);
}

} // namespace Kavelo::Fuzzing
