#pragma once

#include "engine/Overlay/IOverlayUi.h"
#include "engine/Overlay/IScreenCapture.h"
#include "runtime/Lifetime/CallbackList.h"
#include "runtime/Lifetime/Subscription.h"

#include <cstdint>
#include <functional>
#include <vector>

// Where overlays over the game meet the backend that draws them. Overlays add drawers; a backend that
// can draw calls Draw once per frame with its widgets while any drawer is there, and offers its screen
// capture. Headless, nothing draws: tests call Draw with widgets of their own. Main thread only; the
// capture must stay set only while it lives.

namespace Engine::Overlay
{
class OverlayLayer
{
  public:
    using Drawer = std::function<void(IOverlayUi&)>;

    // The drawer runs in every drawn frame until the subscription ends.
    Lifetime::Subscription AddDrawer(Drawer drawer) { return _drawers.Subscribe(std::move(drawer)); }
    bool IsActive() const noexcept { return !_drawers.Empty(); }
    void Draw(IOverlayUi& ui) const { _drawers.Invoke(ui); }

    void SetScreenCapture(IScreenCapture* capture) noexcept { _capture = capture; }
    // The backend's capture; without one `done` gets no bytes at once.
    void CaptureJpeg(std::function<void(std::vector<std::uint8_t>)> done)
    {
        if (_capture == nullptr)
        {
            done({});
            return;
        }
        _capture->CaptureJpeg(std::move(done));
    }

  private:
    Lifetime::CallbackList<IOverlayUi&> _drawers;
    IScreenCapture* _capture = nullptr;
};
} // namespace Engine::Overlay
