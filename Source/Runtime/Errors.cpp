/*
 * Builds the messages of the game's errors and turns any caught error into text. Derived
 * constructors pass their finished message down to Exception, which alone stores it.
 */
#include "Runtime/Errors.h"

#include "Runtime/TypeName.h"

#include <typeinfo>

namespace Kavelo {

Exception::Exception(std::string message, std::exception_ptr inner)
    : _message(std::move(message)), _inner(std::move(inner))
{
}

std::string Exception::TypeName() const
{
    // Exception is polymorphic, so typeid gives the class of the object thrown; derived classes
    // need no override.
    return TypeNameOf(typeid(*this));
}

// "Bad value" with parameter "x" reads "Bad value (Parameter 'x')". The base is built first, so
// paramName is still whole there and is moved only afterwards.
ArgumentException::ArgumentException(std::string message, std::string paramName)
    : Exception(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
      _paramName(std::move(paramName))
{
}

ArgumentNullException::ArgumentNullException(std::string paramName)
    : ArgumentException(std::string(StandardMessage), std::move(paramName))
{
}

ArgumentNullException::ArgumentNullException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName))
{
}

InvalidOperationException::InvalidOperationException(std::string message) : Exception(std::move(message))
{
}

ObjectDisposedException::ObjectDisposedException(std::string objectName)
    : InvalidOperationException("Cannot access a disposed object. Object name: '" + objectName + "'.")
{
}

TimeoutException::TimeoutException(std::string message) : Exception(std::move(message))
{
}

std::string ErrorTypeName(const std::exception& error)
{
    return TypeNameOf(typeid(error));
}

std::string ErrorMessage(std::exception_ptr error)
{
    // Rethrowing a null pointer is undefined, so no error gives an empty text.
    if (!error)
        return {};
    // An exception_ptr can't be looked into directly; rethrowing it here is how its message is
    // reached.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace Kavelo
