#pragma once

#include <exception>
#include <string>

namespace Kavelo::ExceptionExtensions {

/// One line for an error and its inner errors, as remote warnings carry it: "<Type> message (inner)",
/// where the inner error is written the same way, or left empty when there is none.
std::string Log(const std::exception& error);
std::string Log(std::exception_ptr error);

} // namespace Kavelo::ExceptionExtensions
