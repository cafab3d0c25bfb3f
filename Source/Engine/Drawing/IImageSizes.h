#pragma once

#include "Engine/Math/Vector.h"

#include <optional>
#include <string_view>

namespace Kavelo {

/// The natural size of each image asset, in the image's own units (for SVG art its view box), which
/// nine-slice borders and images that keep their aspect are measured in.
class IImageSizes {
public:
    virtual ~IImageSizes() = default;
    /// Nothing for an unknown asset.
    virtual std::optional<Vec2> Size(std::string_view asset) = 0;
};

} // namespace Kavelo
