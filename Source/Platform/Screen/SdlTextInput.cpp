#include "Platform/Screen/SdlTextInput.h"

#include "Platform/Sdl/SdlHandles.h"

#include <cmath>

namespace Kavelo {

void SdlTextInput::Start(const Rect& area)
{
    // SDL places the keyboard's candidates in window units, the engine's rectangle is in pixels.
    SDL_Rect field {int(std::lround(area.X / _density)), int(std::lround(area.Y / _density)),
        int(std::lround(area.Width / _density)), int(std::lround(area.Height / _density))};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

void SdlTextInput::Stop()
{
    SDL_StopTextInput();
}

} // namespace Kavelo
