#pragma once

// Holds SDL, SDL_ttf and SDL_image initialised for as long as it lives. Offscreen sessions pick
// SDL's dummy video and audio drivers, so they run on a machine with no display and no sound card.
// SDL counts its initialisations, so sessions may overlap; the last one to end shuts SDL down.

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
    bool Audio = true;
};

class SdlSession
{
  public:
    explicit SdlSession(SdlSessionOptions options = {});
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();

    bool IsOffscreen() const noexcept { return _options.Offscreen; }
    // False when the audio subsystem could not start (no device); sound then goes to a null mixer.
    bool HasAudio() const noexcept { return _audio; }
    // Shuts the audio subsystem down when no output could be opened after all: its device-watching
    // thread would otherwise keep waking for nothing.
    void ReleaseAudio();

  private:
    SdlSessionOptions _options;
    bool _audio = false;
};
} // namespace Engine::Backends::Sdl
