#pragma once

// Holds SDL's video and SDL_ttf initialised for as long as it lives. Offscreen sessions pick SDL's
// dummy video and audio drivers, so they run on a machine with no display and no sound card. Sound
// starts later, with its first use (SdlAudioOutput). SDL counts its initialisations, so sessions
// may overlap; the last one to end shuts SDL down.

#include <stdexcept>

namespace Engine::Backends::Sdl
{
class SdlError : public std::runtime_error
{
  public:
    // Appends SDL's last error text to `what`.
    explicit SdlError(const std::string& what);
};

struct SdlSessionOptions
{
    bool Offscreen = true;
};

class SdlSession
{
  public:
    explicit SdlSession(SdlSessionOptions options = {});
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();

    bool IsOffscreen() const noexcept { return _options.Offscreen; }

  private:
    SdlSessionOptions _options;
};
} // namespace Engine::Backends::Sdl
