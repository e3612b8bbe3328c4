/*
 * Builds the SDL half of the drawing test backend, an offscreen session with its render device and
 * text rasterizer, and saves pictures as PNG files. Input and time stay with the headless member,
 * which gets the same screen size as the device.
 */
#include "DrawnBackend.h"

#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlRenderDevice.h"
#include "engine/backends/sdl/SdlSession.h"
#include "engine/backends/sdl/SdlTextRasterizer.h"

#include <fstream>
#include <stdexcept>

namespace Vantrel::Tests::E2e
{
DrawnBackend::DrawnBackend(Engine::Rendering::PixelSize screen)
    : _headless(screen), _session(std::make_unique<Engine::Backends::Sdl::SdlSession>(
                             Engine::Backends::Sdl::SdlSessionOptions{.Offscreen = true})),
      _device(Engine::Backends::Sdl::SdlRenderDevice::CreateOffscreen(screen)),
      _text(std::make_unique<Engine::Backends::Sdl::SdlTextRasterizer>())
{
}

// Defined here, where the SDL types are complete; the header only declares them, and unique_ptr
// needs the full type to delete its object.
DrawnBackend::~DrawnBackend() = default;

Engine::Rendering::IRenderDevice* DrawnBackend::RenderDevice() noexcept
{
    return _device.get();
}

Engine::Rendering::ITextRasterizer* DrawnBackend::TextRasterizer() noexcept
{
    return _text.get();
}

std::filesystem::path ScreensFolder()
{
    auto folder = std::filesystem::path(VANTREL_BINARY_DIR) / "test-output" / "screens";
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path SavePicture(const Engine::Rendering::Image& picture, const std::string& fileName)
{
    const std::filesystem::path path = ScreensFolder() / fileName;
    const std::vector<std::uint8_t> bytes = Engine::Backends::Sdl::EncodePng(picture);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, so that a failure to flush the last buffered bytes also raises the
    // error.
    out.close();
    if (!out)
    {
        throw std::runtime_error("cannot write " + path.string());
    }
    return path;
}
} // namespace Vantrel::Tests::E2e
