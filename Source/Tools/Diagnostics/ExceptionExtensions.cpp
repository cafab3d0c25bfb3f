/*
 * Flattens an error and its chain of inner errors into one line. The two Log overloads call each
 * other: the pointer form rethrows to reach the exception object, and the reference form finds the
 * inner pointer and passes it back until none is left.
 */
#include "Tools/Diagnostics/ExceptionExtensions.h"

#include "Runtime/Errors.h"

#include <fmt/format.h>

namespace Kavelo::ExceptionExtensions {

namespace {

std::exception_ptr InnerOf(const std::exception& error)
{
    // An Exception without an inner error falls through to the standard nested_exception check.
    if (const auto* own = dynamic_cast<const Exception*>(&error); own && own->Inner())
        return own->Inner();
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&error))
        return nested->nested_ptr();
    return nullptr;
}

} // namespace

std::string Log(const std::exception& error)
{
    const auto inner = InnerOf(error);
    // With type names A and B, an error "x" around an error "y" gives "<A> x (<B> y ())".
    return fmt::format("<{}> {} ({})", ErrorTypeName(error), error.what(), inner ? Log(inner) : "");
}

std::string Log(std::exception_ptr error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Log(e);
    } catch (...) {
        return "<unknown> unknown error ()";
    }
}

} // namespace Kavelo::ExceptionExtensions
