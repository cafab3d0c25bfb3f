#pragma once

#include <string>

namespace Kavelo {

/// Who and what the client application is, as the host last reported it.
struct ClientInfoState {
    int AppBuild = 100301;
    std::string AppVersion = "101.0.0";
    std::string Udid;
    std::string ProductKey = "domino";
    std::string ClientId;
    std::string ClientIp;

    std::string ToString() const;
    bool operator==(const ClientInfoState&) const = default;
};

/// The client identity of the application; written into every outgoing message and warning report.
class ClientInfo {
public:
    const ClientInfoState& State() const { return _state; }

    /// Takes each field that the host reports: a build that is not 0 and texts that are not empty.
    /// A field can never be cleared once it has a value.
    void Set(const ClientInfoState& reported);

private:
    ClientInfoState _state;
};

} // namespace Kavelo
