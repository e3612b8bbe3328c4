#pragma once

#include "engine/Overlay/IOverlayRenderer.h"
#include "engine/Overlay/IOverlayUi.h"
#include "engine/Overlay/IScreenCapture.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Draws an overlay layer over the SDL backend's screen with Dear ImGui, on the software renderer.
//
// Give it to the scene renderer (SceneRenderer::SetOverlay): in every frame that the layer has a
// drawer, the scene is drawn whole, then the layer's drawers draw their widgets here, on top. Dear
// ImGui starts with the first such frame, so a game whose layer stays empty never runs it. In a
// window it takes the window's mouse and keyboard events while its widgets want them (the engine
// does not see those); offscreen it has no input and draws at the screen's size. It is also the
// layer's screen capture: a capture is read from the frame's scene before the overlay is drawn on it.
//
// One per process (Dear ImGui has one current context). The backend and the renderer that draws it
// must outlive it; it shares the layer. It leaves the backend's events and the layer's capture as
// they were when destroyed.

union SDL_Event;

namespace Engine::Overlay
{
class OverlayLayer;
}

namespace Engine::Backends::Sdl
{
class SdlBackend;

class ImGuiOverlay final : public Overlay::IOverlayRenderer,
                           public Overlay::IScreenCapture,
                           public Overlay::IOverlayUi
{
  public:
    ImGuiOverlay(SdlBackend& backend, std::shared_ptr<Overlay::OverlayLayer> layer);
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;
    ~ImGuiOverlay() override;

    bool IsActive() const override;
    void Render() override;
    void CaptureJpeg(std::function<void(std::vector<std::uint8_t>)> done) override;

    bool BeginWindow(std::string_view title, bool startCollapsed) override;
    void EndWindow() override;
    bool BeginTabBar(std::string_view id) override;
    void EndTabBar() override;
    bool BeginTab(std::string_view label) override;
    void EndTab() override;
    bool Header(std::string_view label) override;
    void BeginScrollRegion(std::string_view id, float height) override;
    void EndScrollRegion() override;
    void PushId(std::string_view id) override;
    void PopId() override;
    bool Checkbox(std::string_view label, bool& value) override;
    bool Combo(std::string_view label, int& selected, std::span<const std::string> items) override;
    bool InputText(std::string_view label, std::string& value) override;
    bool InputTextMultiline(std::string_view label, std::string& value) override;
    bool Button(std::string_view label, bool enabled) override;
    void Text(std::string_view text, Rendering::Color color) override;
    void SameLine() override;
    void Separator() override;

  private:
    void Start();
    bool Intercept(const SDL_Event& event);

    SdlBackend& _backend;
    std::shared_ptr<Overlay::OverlayLayer> _layer;
    bool _started = false;
    bool _platform = false;
    std::optional<std::chrono::steady_clock::time_point> _lastFrame;
    // Where the window's pointer events last put the pointer, in window points; none outside.
    std::optional<std::pair<float, float>> _pointer;
    std::vector<std::function<void(std::vector<std::uint8_t>)>> _captures;
};
} // namespace Engine::Backends::Sdl
