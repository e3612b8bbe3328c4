/*
 * Draws the game offscreen through the SDL backend and judges the picture by the share of pixels
 * that have the table's green. A helper builds the host, the overlay layer and the ImGui drawer in
 * that order and takes them down so that nothing is used after its end. Tests run some frames and
 * measure areas of the screenshot: a low share means something covers the table, a high one that
 * the game is seen alone.
 */
#include "BuildSettings.h"
#include "Core/DevTools/Overlay/OverlaySettings.h"
#include "engine/Overlay/OverlayLayer.h"
#include "engine/backends/sdl/ImGuiOverlay.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "support/E2eHost.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Tests::E2e
{
namespace
{
using Engine::Rendering::Image;
using Engine::Rendering::Rgba8;

constexpr Engine::Rendering::Color Felt{0.1f, 0.4f, 0.2f, 1.0f};

std::filesystem::path OutputFolder()
{
    auto folder = std::filesystem::path(VANTREL_BINARY_DIR) / "test-output" / "devtools";
    std::filesystem::create_directories(folder);
    return folder;
}

void WritePng(const Image& image, const std::string& name)
{
    const auto bytes = Engine::Backends::Sdl::EncodePng(image);
    std::ofstream(OutputFolder() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool IsFelt(Rgba8 pixel)
{
    // The background colour in bytes: 0.1 * 255 = 25.5, rounded to 26, then 0.4 * 255 = 102 and
    // 0.2 * 255 = 51. The margin of 6 accepts small shifts, such as those of JPEG coding.
    return std::abs(pixel.R - 26) <= 6 && std::abs(pixel.G - 102) <= 6 && std::abs(pixel.B - 51) <= 6;
}

// Pixels of the area (x0, y0) to (x1, y1) that are the table's green.
double FeltShare(const Image& image, int x0, int y0, int x1, int y1)
{
    // The right and bottom edges are excluded, and the area must not be empty because its size is
    // the divisor.
    int felt = 0;
    for (int y = y0; y < y1; ++y)
    {
        for (int x = x0; x < x1; ++x)
        {
            felt += IsFelt(image.GetPixel(x, y)) ? 1 : 0;
        }
    }
    return static_cast<double>(felt) / ((x1 - x0) * (y1 - y0));
}

// The game on the SDL backend offscreen, with the developer overlay attached as the windowed game
// attaches it.
struct OverlayWindow
{
    explicit OverlayWindow(const std::string& url)
        : Backend(Engine::Backends::Sdl::SdlBackendOptions{"Tavik", {720, 1280}, true, false})
    {
        App::GameHostOptions options;
        options.ResourceRoot = BuildResources();
        options.DataFolder = Data.Path();
        options.Clock = &Clock;
        options.Application.LaunchUrl = url;
        Host.emplace(std::move(options), Backend);
        Host->MainCamera().SetBackgroundColor(Felt);
        // Set before the first frame; a window that started collapsed would leave most of the
        // measured area green.
        Host->Container().Resolve<Core::DevTools::Overlay::OverlaySettings>()->StartCollapsed = false;
        Layer = Host->Container().Resolve<Engine::Overlay::OverlayLayer>();
        Overlay.emplace(Backend, Layer);
        Host->Renderer()->SetOverlay(&*Overlay);
    }
    // The renderer holds a plain pointer to the overlay, so it is cleared first. The overlay and
    // the host go next, while the backend they use still exists.
    ~OverlayWindow()
    {
        Host->Renderer()->SetOverlay(nullptr);
        Overlay.reset();
        Host.reset();
    }
    Image Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Host->Step(FrameSeconds);
        }
        return Host->Renderer()->Screenshot();
    }

    ScratchFolder Data;
    Engine::Core::ManualClock Clock;
    Engine::Backends::Sdl::SdlBackend Backend;
    std::optional<App::GameHost> Host;
    std::shared_ptr<Engine::Overlay::OverlayLayer> Layer;
    std::optional<Engine::Backends::Sdl::ImGuiOverlay> Overlay;
};

TEST(DevOverlayWindowTests, InDeveloperModeTheOverlayIsDrawnOverTheGame)
{
    OverlayWindow window("tavik://open?" + std::string(BuildSettings::DeveloperModeWord));
    const Image shot = window.Frames(3);
    WritePng(shot, "dev-overlay-options.png");

    // The window fills the upper left: 60% of the screen from (8, 8).
    EXPECT_LT(FeltShare(shot, 20, 40, 400, 700), 0.2) << "the overlay covers its part of the table";
    // 60% of 720 x 1280 is 432 x 768, so a window at (8, 8) ends at (440, 776). This area starts
    // just beyond that corner.
    EXPECT_GT(FeltShare(shot, 460, 800, 720, 1280), 0.99) << "the rest is the table";

    // A capture is the game as drawn, without the overlay.
    std::vector<std::uint8_t> jpeg;
    // The bytes arrive with a later frame, so one is run before they are read.
    window.Layer->CaptureJpeg([&jpeg](std::vector<std::uint8_t> bytes) { jpeg = std::move(bytes); });
    window.Frames(1);
    ASSERT_FALSE(jpeg.empty());
    const Image captured = Engine::Backends::Sdl::DecodeImage(jpeg);
    EXPECT_EQ(captured.Width(), 720);
    EXPECT_EQ(captured.Height(), 1280);
    // The same area was below 0.2 in the screenshot, which does include the overlay.
    EXPECT_GT(FeltShare(captured, 20, 40, 400, 700), 0.95);
}

TEST(DevOverlayWindowTests, OutsideDeveloperModeNothingIsDrawnOverTheGame)
{
    OverlayWindow window("");
    const Image shot = window.Frames(3);
    // Of 921,600 pixels, fewer than about 922 may differ from the table's green.
    EXPECT_GT(FeltShare(shot, 0, 0, 720, 1280), 0.999);
}

TEST(DevOverlayWindowTests, OnceAnOverlayIsGoneTheGameIsDrawnWholeAgain)
{
    OverlayWindow window("");
    // This drawer is drawn although developer mode is off, and it stays until its handle is
    // disposed.
    auto drawer = window.Layer->AddDrawer(
        [](Engine::Overlay::IOverlayUi& ui)
        {
            ui.BeginWindow("Probe", false);
            ui.Text("over the table");
            ui.EndWindow();
        });
    EXPECT_LT(FeltShare(window.Frames(2), 20, 40, 400, 700), 0.2);
    drawer.Dispose();
    EXPECT_GT(FeltShare(window.Frames(1), 0, 0, 720, 1280), 0.999);
}
} // namespace
} // namespace Vantrel::Tests::E2e
