#pragma once

#include "Runtime/ImageDecoder.h"

#include <string>
#include <string_view>

namespace Kavelo {

/// Pictures made at run time that image commands can name, like the art compiled into the program.
/// The canvas implements it; an added name shadows art of the same name until it is removed.
class IImageAssets {
public:
    virtual ~IImageAssets() = default;
    /// Adds the picture under the name, or replaces the one that has it.
    virtual void Add(std::string name, DecodedImage image) = 0;
    /// Forgets the picture; views that still name it draw nothing.
    virtual void Remove(std::string_view name) = 0;
};

} // namespace Kavelo
