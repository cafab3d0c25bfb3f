/*
 * Stores a picture as text in the preferences and restores it. Save runs picture, PNG, Base64,
 * preference; Read goes the other way and turns a failure to decode at either stage into an empty
 * result. Both build the key with GetKey, so they meet under the same uuid.
 */
#include "Services/Avatars/PersistedAvatarTexture.h"

#include "Runtime/Preferences.h"
#include "Services/Avatars/Base64.h"

namespace Kavelo {

std::string PersistedAvatarTexture::GetKey(std::string_view uuid)
{
    return "AvatarTexture-" + std::string(uuid);
}

void PersistedAvatarTexture::Save(
    IPreferences& preferences, IImageDecoder& decoder, std::string_view uuid, const DecodedImage& texture)
{
    preferences.SetString(GetKey(uuid), Base64::Encode(decoder.EncodePng(texture)));
    preferences.Flush();
}

std::optional<DecodedImage> PersistedAvatarTexture::Read(
    IPreferences& preferences, IImageDecoder& decoder, std::string_view uuid, const ImageDecodeLimits& limits)
{
    const auto text = preferences.GetString(GetKey(uuid));
    if (!text || text->empty())
        return std::nullopt;
    // A damaged or foreign value is as good as none: the placeholder shows instead.
    const auto bytes = Base64::Decode(*text);
    if (!bytes)
        return std::nullopt;
    // Valid Base64 may still hold no usable picture, and only the decoder can tell. Other
    // exception types pass on to the caller.
    try {
        return decoder.Decode(*bytes, limits);
    } catch (const ImageDecodeException&) {
        return std::nullopt;
    }
}

} // namespace Kavelo
