#pragma once

#include "Runtime/ImageDecoder.h"

namespace Kavelo {

/// The platform's pictures are the decoded images of the codec port.
using PixelImage = DecodedImage;

} // namespace Kavelo
