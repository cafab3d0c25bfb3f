#pragma once

#include "Runtime/ImageDecoder.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kavelo {

class IPreferences;

/// The local player's last downloaded picture, kept in the stored preferences so that it can be shown
/// when a later download fails: the Base64 text (standard alphabet) of the picture as a PNG file, under
/// "AvatarTexture-" and the player's uuid.
class PersistedAvatarTexture {
public:
    static std::string GetKey(std::string_view uuid);

    /// Stores the picture and flushes the preferences to disk.
    static void Save(IPreferences& preferences, IImageDecoder& decoder, std::string_view uuid,
        const DecodedImage& texture);

    /// Nothing when no text is stored under the key, or when the text is not Base64 or not of a
    /// picture within the limits.
    static std::optional<DecodedImage> Read(IPreferences& preferences, IImageDecoder& decoder,
        std::string_view uuid, const ImageDecodeLimits& limits);
};

} // namespace Kavelo
