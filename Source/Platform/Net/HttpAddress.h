#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kavelo {

/// The parts of a request address that decide whether it may be sent at all.
struct HttpAddress {
    std::string Scheme; ///< in lower case
    std::string Host; ///< in lower case

    /// The scheme and host of an absolute address, or nothing when it cannot be read.
    static std::optional<HttpAddress> Parse(std::string_view url);

    bool IsHttp() const { return Scheme == "http" || Scheme == "https"; }
    /// Hosts under ".invalid" never resolve, so the built-in placeholder addresses fail without a
    /// look-up.
    bool IsInvalidHost() const;
};

} // namespace Kavelo
