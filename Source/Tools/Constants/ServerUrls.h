#pragma once

#include <string>

namespace Kavelo {

enum class ServerEnv { Default = 0, Dev = 1, Prod = 2 };

/// The server endpoints. The defaults are build settings; each settings message from the host
/// replaces the two addresses with the ones it carries. Main thread only.
class ServerUrls {
public:
    static std::string ApiTorilUrl;
    /// An avatar lives at CdnUrl + "/" + the player's uuid.
    static std::string CdnUrl;
    static ServerEnv Env;

    /// Kept for the developer front end; the environment is chosen by the host.
    static void SetEnv(ServerEnv) { }
    /// Puts the built-in addresses back, for a root that starts again.
    static void Reset();
};

} // namespace Kavelo
