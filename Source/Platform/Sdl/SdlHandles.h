#pragma once

// Owning handles for SDL objects. Only the platform's own sources include this header.

#include "Platform/PlatformException.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <memory>
#include <string>
#include <string_view>

namespace Kavelo::Sdl {

template <auto Destroy>
struct Deleter {
    template <typename T>
    void operator()(T* handle) const
    {
        if (handle)
            Destroy(handle);
    }
};

using WindowHandle = std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, Deleter<SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, Deleter<SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;
using FontHandle = std::unique_ptr<TTF_Font, Deleter<TTF_CloseFont>>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, Deleter<Mix_FreeChunk>>;
using HapticHandle = std::unique_ptr<SDL_Haptic, Deleter<SDL_HapticClose>>;

/// SDL's last error, with what was being done.
inline std::string ErrorText(std::string_view doing)
{
    return std::string(doing) + ": " + SDL_GetError();
}

[[noreturn]] inline void Fail(std::string_view doing)
{
    throw PlatformException(ErrorText(doing));
}

/// A read-only stream over bytes in memory; SDL reads from it without copying.
inline SDL_RWops* ReadFrom(const void* data, size_t size)
{
    return SDL_RWFromConstMem(data, int(size));
}

} // namespace Kavelo::Sdl
