#pragma once

namespace Kavelo {

/// Where a choice of servers would be kept; the host chooses them, so there is nothing to keep.
class ServerEnvPersister {
public:
    static constexpr const char* ServerEnvPrefKey = "Proxy.ServerEnv";
};

} // namespace Kavelo
