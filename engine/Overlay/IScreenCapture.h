#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Takes screenshots of the game for the overlay: the screen as the game drew it, without the overlay,
// as JPEG bytes. The capture is made while the next frame is drawn and handed to `done` on the main
// thread then.

namespace Engine::Overlay
{
class IScreenCapture
{
  public:
    virtual ~IScreenCapture() = default;
    virtual void CaptureJpeg(std::function<void(std::vector<std::uint8_t>)> done) = 0;
};
} // namespace Engine::Overlay
