#include "engine/backends/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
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
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw SdlError("cannot start SDL video");
    if (options.Audio)
        _audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (TTF_Init() != 0)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | (_audio ? SDL_INIT_AUDIO : 0u));
        throw SdlError("cannot start SDL_ttf");
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void SdlSession::ReleaseAudio()
{
    if (!_audio)
        return;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _audio = false;
}

SdlSession::~SdlSession()
{
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | (_audio ? SDL_INIT_AUDIO : 0u));
}
} // namespace Engine::Backends::Sdl
