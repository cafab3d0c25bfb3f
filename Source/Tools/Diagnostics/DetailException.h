#pragma once

#include "Runtime/Errors.h"

#include <string>
#include <utility>

namespace Kavelo {

/// An error that carries a detail for the remote warning that reports it, beside its message.
class DetailException : public Exception {
public:
    DetailException(std::string message, std::string detail)
        : Exception(std::move(message)), _detail(std::move(detail))
    {
    }

    const std::string& Detail() const { return _detail; }
    void SetDetail(std::string detail) { _detail = std::move(detail); }

private:
    std::string _detail;
};

} // namespace Kavelo
