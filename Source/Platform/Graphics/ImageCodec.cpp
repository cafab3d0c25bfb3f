/*
 * Reads image sizes from PNG and JPEG headers, decodes such files within limits, and encodes PNG
 * files into memory. Decoding runs its cheap checks first, so that file length and claimed size
 * are tested before SDL_image allocates any pixels. Encoding gives SDL_image a stream whose
 * callbacks all work on one Sink.
 */
#include "Platform/Graphics/ImageCodec.h"

#include "Platform/Graphics/SurfaceConversion.h"

#include <SDL_image.h>
#include <cstring>
#include <string>

namespace Kavelo {

namespace {

// The index is not checked; callers compare it with the file size first.
uint8_t ByteAt(std::span<const std::byte> file, size_t index)
{
    return uint8_t(file[index]);
}

// Bytes 01 02 with a count of 2 give 0x0102, or 258. More than four bytes would push the first
// ones out of the value.
uint32_t BigEndian(std::span<const std::byte> file, size_t index, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | ByteAt(file, index + i);
    return value;
}

bool IsPng(std::span<const std::byte> file)
{
    static constexpr uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() < sizeof(signature))
        return false;
    for (size_t i = 0; i < sizeof(signature); ++i)
        if (ByteAt(file, i) != signature[i])
            return false;
    return true;
}

bool IsJpeg(std::span<const std::byte> file)
{
    return file.size() >= 3 && ByteAt(file, 0) == 0xff && ByteAt(file, 1) == 0xd8 && ByteAt(file, 2) == 0xff;
}

// Eight signature bytes and a four-byte chunk length put the type at 12, the width at 16 and the
// height at 20, hence the minimum of 24 bytes.
std::optional<ImageDimensions> PngDimensions(std::span<const std::byte> file)
{
    // The first chunk of every PNG is IHDR, whose data begins with width and height.
    if (file.size() < 24 || BigEndian(file, 12, 4) != 0x49484452)
        return std::nullopt;
    // Clearing the top bit keeps the int from turning negative. A zero passes here and is refused
    // by DecodeImage.
    return ImageDimensions {
        int(BigEndian(file, 16, 4) & 0x7fffffff), int(BigEndian(file, 20, 4) & 0x7fffffff)};
}

// Walks from segment to segment, starting after the two-byte start marker, until a frame header
// gives the size.
std::optional<ImageDimensions> JpegDimensions(std::span<const std::byte> file)
{
    size_t at = 2;
    while (at + 4 <= file.size()) {
        if (ByteAt(file, at) != 0xff)
            return std::nullopt;
        const uint8_t marker = ByteAt(file, at + 1);
        if (marker == 0xff) { // fill byte
            // Moves one byte only, since the second 0xff may itself begin the marker.
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) { // markers without a length
            at += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, so a value below 2 is
        // impossible. From 2, a length of 16 leads to the next marker at 20.
        const size_t length = BigEndian(file, at + 2, 2);
        if (length < 2)
            return std::nullopt;
        // Start-of-frame markers carry the size; C4, C8 and CC share the range but are not frames.
        const bool isFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            // Marker, length and a precision byte take five bytes; the height follows at 5 and the
            // width at 7, ending at 9.
            if (at + 9 > file.size())
                return std::nullopt;
            return ImageDimensions {int(BigEndian(file, at + 7, 2)), int(BigEndian(file, at + 5, 2))};
        }
        if (marker == 0xda) // the scan begins before any frame header: damaged
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

// Collects what SDL writes into a growing buffer.
struct Sink {
    std::vector<std::byte> Bytes;
    size_t Position = 0;
};

size_t SinkWrite(SDL_RWops* context, const void* data, size_t size, size_t count)
{
    auto& sink = *static_cast<Sink*>(context->hidden.unknown.data1);
    const size_t bytes = size * count;
    // Grows but never shrinks: writing 8 bytes at position 4 of a 10-byte buffer overwrites 6 and
    // extends it to 12.
    if (sink.Position + bytes > sink.Bytes.size())
        sink.Bytes.resize(sink.Position + bytes);
    std::memcpy(sink.Bytes.data() + sink.Position, data, bytes);
    sink.Position += bytes;
    // SDL expects the number of items written, not of bytes.
    return count;
}

Sint64 SinkSeek(SDL_RWops* context, Sint64 offset, int whence)
{
    auto& sink = *static_cast<Sink*>(context->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0
        : whence == RW_SEEK_CUR         ? Sint64(sink.Position)
                                        : Sint64(sink.Bytes.size());
    if (base + offset < 0)
        return -1;
    // The position may lie beyond the end; the next write then fills the gap with zero bytes
    // through resize.
    sink.Position = size_t(base + offset);
    return Sint64(sink.Position);
}

Sint64 SinkSize(SDL_RWops* context)
{
    return Sint64(static_cast<Sink*>(context->hidden.unknown.data1)->Bytes.size());
}

} // namespace

std::optional<ImageDimensions> ReadImageDimensions(std::span<const std::byte> file)
{
    if (IsPng(file))
        return PngDimensions(file);
    if (IsJpeg(file))
        return JpegDimensions(file);
    return std::nullopt;
}

PixelImage DecodeImage(std::span<const std::byte> file, const ImageLimits& limits)
{
    if (file.size() > limits.MaxFileBytes)
        throw ImageRefusedException(
            "The image file of " + std::to_string(file.size()) + " bytes is too large");
    const auto dimensions = ReadImageDimensions(file);
    if (!dimensions)
        throw ImageRefusedException("The image is neither a PNG nor a JPEG file");
    if (dimensions->Width <= 0 || dimensions->Height <= 0 || dimensions->Width > limits.MaxWidth ||
        dimensions->Height > limits.MaxHeight)
        throw ImageRefusedException("The image of " + std::to_string(dimensions->Width) + "x" +
            std::to_string(dimensions->Height) + " pixels is too large");

    SDL_RWops* stream = Sdl::ReadFrom(file.data(), file.size());
    Sdl::SurfaceHandle surface(IsPng(file) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    // The typed loaders leave the stream open, so it is closed here before a failure can throw.
    SDL_RWclose(stream);
    if (!surface)
        throw ImageRefusedException(Sdl::ErrorText("Decoding an image"));
    // The header was checked, not the decoder; a file that says one size and holds another is refused.
    if (surface->w != dimensions->Width || surface->h != dimensions->Height)
        throw ImageRefusedException("The image holds another size than its header claims");
    return Sdl::ToPixelImage(*surface);
}

std::vector<std::byte> EncodePng(const PixelImage& image)
{
    if (image.Empty())
        throw ArgumentException("An empty image cannot be encoded", "image");
    Sdl::SurfaceHandle surface = Sdl::ToSurface(image);
    Sink sink;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        Sdl::Fail("Encoding a PNG file");
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &sink;
    stream->write = SinkWrite;
    stream->seek = SinkSeek;
    stream->size = SinkSize;
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->close = [](SDL_RWops* context) {
        // Frees just the stream; the sink is a local of EncodePng and outlives it.
        SDL_FreeRW(context);
        return 0;
    };
    // The final 1 makes SDL_image close the stream, so it must not be used or closed again.
    const int result = IMG_SavePNG_RW(surface.get(), stream, 1);
    if (result != 0)
        Sdl::Fail("Encoding a PNG file");
    // A member is not moved out by a plain return, so without std::move the whole file would be
    // copied.
    return std::move(sink.Bytes);
}

} // namespace Kavelo
