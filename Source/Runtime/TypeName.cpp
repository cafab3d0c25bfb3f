/*
 * Turns the compiler's type names into the short form for diagnostics: demangle, then three
 * textual replacements.
 */
#include "Runtime/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Kavelo {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // Resumes behind the inserted text, so a replacement is never scanned again. An empty from
    // would match everywhere and never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string TypeNameOf(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (name.starts_with("std::"))
        return name;
    ReplaceAll(name, "Kavelo::", "");
    ReplaceAll(name, "(anonymous namespace)::", "");
    // Comes after the namespace prefixes are cut; earlier, Kavelo::MatchBloc::NoMatch would become
    // Kavelo+MatchBloc+NoMatch.
    ReplaceAll(name, "::", "+");
    return name;
}

} // namespace Kavelo
