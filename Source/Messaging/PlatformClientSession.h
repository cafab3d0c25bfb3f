#pragma once

#include <string>

namespace Kavelo {

/// The session fields that the host adds beside the keys of each of its messages. A key that is
/// missing leaves its field empty (0 for the build).
struct PlatformClientSession {
    static constexpr const char* AppBuildKey = "build";
    static constexpr const char* AppVersionKey = "app_version";
    static constexpr const char* UdidKey = "udid";
    static constexpr const char* ProductKeyKey = "pkey";
    static constexpr const char* ClientIdKey = "clientid";
    static constexpr const char* ClientIpKey = "cip";

    std::string LocalUserUuid; ///< "pid"
    std::string LocalUserUsername; ///< "username"
    int AppBuild = 0;
    std::string AppVersion;
    std::string Udid;
    std::string ProductKey;
    std::string ClientId;
    std::string ClientIp;
};

} // namespace Kavelo
