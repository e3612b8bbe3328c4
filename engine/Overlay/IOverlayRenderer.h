#pragma once

// What draws an overlay over the scene: the scene renderer asks it once per frame, after the scene
// and before the frame is shown. While it is active the renderer draws the whole screen every frame.

namespace Engine::Overlay
{
class IOverlayRenderer
{
  public:
    virtual ~IOverlayRenderer() = default;
    virtual bool IsActive() const = 0;
    // The scene has just been drawn over the whole screen; draw on top of it.
    virtual void Render() = 0;
};
} // namespace Engine::Overlay
