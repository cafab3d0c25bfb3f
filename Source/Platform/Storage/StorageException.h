#pragma once

#include "Runtime/Errors.h"

namespace Kavelo {

/// A failure of the preference file, with the SQLite result code that tells its cause.
class StorageException : public Exception {
public:
    StorageException(std::string message, int code) : Exception(std::move(message)), _code(code) { }

    int Code() const { return _code; }
    /// The file is not a database or its pages do not hold together: no later attempt will read it.
    bool IsDamaged() const;

private:
    int _code;
};

} // namespace Kavelo
