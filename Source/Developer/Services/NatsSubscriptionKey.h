#pragma once

#include <string>
#include <string_view>

namespace Kavelo {

/// The topic on which the host reaches one player directly.
struct NatsSubscriptionKey {
    static std::string GetForUuid(std::string_view uuid) { return "CLIENT." + std::string(uuid); }
};

} // namespace Kavelo
