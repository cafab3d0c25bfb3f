/*
 * Cuts an input into lines and aborts the process when a checked property fails.
 */
#include "Fuzz/FuzzInput.h"

#include <cstdio>
#include <cstdlib>

namespace Kavelo::Fuzzing {

std::vector<std::string> SplitLines(std::string_view input, std::size_t most)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Equality lets "a\n" yield "a" and "", and empty input one empty text.
    while (lines.size() < most && start <= input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        lines.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void Require(bool holds, std::string_view what, std::string_view detail)
{
    if (holds)
        return;
    // Views need not be null-terminated, so the precision bounds each print.
    std::fprintf(
        stderr, "Broken: %.*s\n%.*s\n", int(what.size()), what.data(), int(detail.size()), detail.data());
    std::abort();
}

} // namespace Kavelo::Fuzzing
