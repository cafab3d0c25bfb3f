#pragma once

#include <string>

namespace Kavelo {

/// The one call by which the module hands a JSON text to the host application.
class IHostChannel {
public:
    virtual ~IHostChannel() = default;
    virtual void SendToHost(std::string json) = 0;
};

} // namespace Kavelo
