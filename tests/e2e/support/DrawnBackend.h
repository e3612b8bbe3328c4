// A headless backend that also draws: input, application events and waits as HeadlessBackend has
// them (queued by the test, on its manual clock), with an offscreen SDL render device and DejaVu
// text of the screen's size, so a test can play the game by pointer and take pictures of it.
// Pictures go into the build folder's test-output/screens.
#pragma once

#include "engine/Core/IBackend.h"
#include "engine/Rendering/Image.h"
#include "engine/backends/headless/HeadlessBackend.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine::Backends::Sdl
{
class SdlRenderDevice;
class SdlSession;
class SdlTextRasterizer;
} // namespace Engine::Backends::Sdl

namespace Vantrel::Tests::E2e
{
class DrawnBackend final : public Engine::Core::IBackend
{
  public:
    explicit DrawnBackend(Engine::Rendering::PixelSize screen);
    ~DrawnBackend() override;
    DrawnBackend(const DrawnBackend&) = delete;
    DrawnBackend& operator=(const DrawnBackend&) = delete;

    Engine::Backends::Headless::HeadlessBackend& Input() noexcept { return _headless; }

    void Attach(Engine::Core::BackendTargets targets) override { _headless.Attach(std::move(targets)); }
    void Pump() override { _headless.Pump(); }
    bool WaitForEvents(std::optional<double> timeoutSeconds) override
    {
        return _headless.WaitForEvents(timeoutSeconds);
    }
    void Wake() noexcept override { _headless.Wake(); }
    void Sleep(double seconds) override { _headless.Sleep(seconds); }
    Engine::Rendering::PixelSize ScreenSize() const override { return _headless.ScreenSize(); }
    Engine::Rendering::IRenderDevice* RenderDevice() noexcept override;
    Engine::Rendering::ITextRasterizer* TextRasterizer() noexcept override;
    Engine::Audio::IAudioDevice& AudioDevice() override { return _headless.AudioDevice(); }

  private:
    Engine::Backends::Headless::HeadlessBackend _headless;
    std::unique_ptr<Engine::Backends::Sdl::SdlSession> _session;
    std::unique_ptr<Engine::Backends::Sdl::SdlRenderDevice> _device;
    std::unique_ptr<Engine::Backends::Sdl::SdlTextRasterizer> _text;
};

std::filesystem::path ScreensFolder();
// Writes the picture as PNG into ScreensFolder() and returns its path.
std::filesystem::path SavePicture(const Engine::Rendering::Image& picture, const std::string& fileName);
} // namespace Vantrel::Tests::E2e
