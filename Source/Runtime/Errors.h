#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Kavelo {

/// The base of the game's own errors: a type name, a message and an optional inner error.
/// Warnings print the type name, so it is the class name without the root namespace.
class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::exception_ptr inner = nullptr);

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& Message() const { return _message; }
    std::exception_ptr Inner() const { return _inner; }
    std::string TypeName() const;

private:
    std::string _message;
    std::exception_ptr _inner;
};

/// An argument that the callee cannot work with.
class ArgumentException : public Exception {
public:
    explicit ArgumentException(std::string message, std::string paramName = {});
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

/// An argument outside the values that the callee accepts.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName,
        std::string message = "Specified argument was out of the range of valid values.")
        : ArgumentException(std::move(message), std::move(paramName))
    {
    }
};

/// A required argument that was absent. Without a message it carries the standard text.
class ArgumentNullException : public ArgumentException {
public:
    static constexpr std::string_view StandardMessage = "Value cannot be null.";

    explicit ArgumentNullException(std::string paramName = {});
    ArgumentNullException(std::string paramName, std::string message);
};

/// The argument itself, or an ArgumentNullException naming the parameter when it is absent: a null
/// pointer or an empty text.
template <typename T>
T Required(T value, const char* paramName)
{
    bool absent;
    if constexpr (requires { value.empty(); })
        absent = value.empty();
    else
        absent = value == nullptr;
    if (absent)
        throw ArgumentNullException(paramName);
    return value;
}

/// A call that does not fit the object's current state.
class InvalidOperationException : public Exception {
public:
    explicit InvalidOperationException(
        std::string message = "Operation is not valid due to the current state of the object.");
};

/// A call on an object that has been disposed.
class ObjectDisposedException : public InvalidOperationException {
public:
    explicit ObjectDisposedException(std::string objectName);
};

/// A wait or a stream that took longer than it was allowed to.
class TimeoutException : public Exception {
public:
    explicit TimeoutException(std::string message = "The operation has timed out.");
};

/// A text or number in the wrong format.
class FormatException : public Exception {
public:
    using Exception::Exception;
};

/// The type name of any error, as warnings print it: the game's own errors without the root
/// namespace, others as the compiler names them.
std::string ErrorTypeName(const std::exception& error);

/// The message of any error.
std::string ErrorMessage(std::exception_ptr error);

} // namespace Kavelo
