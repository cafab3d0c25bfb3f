/*
 * Forwards the codec port to DecodeImage and EncodePng, with limits and refusals translated into
 * the port's own types.
 */
#include "Platform/Graphics/SdlImageDecoder.h"

#include "Platform/Graphics/ImageCodec.h"

namespace Kavelo {

DecodedImage SdlImageDecoder::Decode(std::span<const std::byte> file, const ImageDecodeLimits& limits)
{
    try {
        return DecodeImage(file, ImageLimits {limits.MaxWidth, limits.MaxHeight, limits.MaxFileBytes});
    } catch (const ImageRefusedException& refused) {
        throw ImageDecodeException(refused.Message());
    }
}

std::vector<std::byte> SdlImageDecoder::EncodePng(const DecodedImage& image)
{
    // Qualified, since the bare name would find this method and recurse.
    return Kavelo::EncodePng(image);
}

} // namespace Kavelo
