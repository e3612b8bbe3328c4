/*
 * Starts SDL video and events, then SDL_ttf, and stops them in reverse order.
 */
#include "engine/backends/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <string>

namespace Engine::Backends::Sdl
{
SdlError::SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}

SdlSession::SdlSession(SdlSessionOptions options) : _options(options)
{
    if (options.Offscreen)
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // Textures take their scaling filter from this hint when created, so it is set first.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw SdlError("cannot start SDL video");
    if (TTF_Init() != 0)
    {
        // A throwing constructor never reaches the destructor, so video is stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw SdlError("cannot start SDL_ttf");
    }
}

SdlSession::~SdlSession()
{
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}
} // namespace Engine::Backends::Sdl
