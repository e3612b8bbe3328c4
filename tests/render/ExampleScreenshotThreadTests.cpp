#include "engine/Rendering/Image.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "support/RunProgram.h"
#include "support/TestAtlas.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

using Engine::Rendering::Image;
using Engine::Rendering::Rgba8;

namespace
{
const std::filesystem::path Example =
    std::filesystem::path(VANTREL_BINARY_DIR) / "app/examples/tavik-example";

Image Shoot(const std::string& name, std::vector<std::string> extra)
{
    const auto file = TestSupport::OutputFolder() / name;
    std::filesystem::remove(file);
    const auto scratch = TestSupport::OutputFolder() / ("example-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    // The preferences go to a folder of the test's own, never the user's.
    std::vector<std::string> arguments{
        Example.string(), "--offscreen", "--frames", "18",
        "--screenshot",   file.string(), "--data",   (scratch / "data").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const auto run = TestSupport::RunProgram(arguments, scratch);
    std::filesystem::remove_all(scratch);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return Engine::Backends::Sdl::DecodeImage(bytes);
}

int CountIn(const Image& image, int x0, int y0, int x1, int y1, bool (*match)(Rgba8))
{
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += match(image.GetPixel(x, y)) ? 1 : 0;
    return count;
}

// The example's camera: centre (0, 0.4), 4.4 units above and below, 1280 x 720 pixels.
int ScreenX(float worldX)
{
    return static_cast<int>(640.0f + worldX * 720.0f / 8.8f);
}
int ScreenY(float worldY)
{
    return static_cast<int>(360.0f - (worldY - 0.4f) * 720.0f / 8.8f);
}

TEST(ExampleScreenshot, TableShowsFacesBacksTheDimmerAndTheText)
{
    ASSERT_TRUE(std::filesystem::exists(Example)) << Example << " is not built";
    const Image table = Shoot("example-table.png", {"--no-popup"});
    const Image popup = Shoot("example-popup.png", {});
    ASSERT_EQ(table.Width(), 1280);
    ASSERT_EQ(popup.Height(), 720);

    // The face-up card of the first tableau pile, at its left margin: the light face background.
    const int faceX = ScreenX(-5.375f), faceY = ScreenY(0.75f);
    const Rgba8 face = table.GetPixel(faceX, faceY);
    EXPECT_GT(face.R, 180);
    EXPECT_GT(face.G, 180);
    EXPECT_GT(face.B, 180);

    // The top card of the stock shows its back: blue well above red.
    const Rgba8 back = table.GetPixel(ScreenX(-5.08f), ScreenY(2.97f));
    EXPECT_GT(back.B, back.R + 30);

    // The dimmer is black at alpha 0.7: the same face keeps 30 % of its light.
    const Rgba8 dimmed = popup.GetPixel(faceX, faceY);
    EXPECT_NEAR(dimmed.R, face.R * 0.3, 6);
    EXPECT_NEAR(dimmed.G, face.G * 0.3, 6);
    EXPECT_NEAR(dimmed.B, face.B * 0.3, 6);

    // The button (2.6 x 0.8 units at world (2.2, -1.55)) is drawn above the dimmer in its own
    // colour, with its white label on it.
    const int x0 = ScreenX(2.2f - 1.3f) + 2, x1 = ScreenX(2.2f + 1.3f) - 2;
    const int y0 = ScreenY(-1.55f + 0.4f) + 2, y1 = ScreenY(-1.55f - 0.4f) - 2;
    const int blue = CountIn(
        popup, x0, y0, x1, y1,
        [](Rgba8 p) { return std::abs(p.R - 41) < 8 && std::abs(p.G - 115) < 8 && std::abs(p.B - 191) < 8; });
    const int white =
        CountIn(popup, x0, y0, x1, y1, [](Rgba8 p) { return p.R > 230 && p.G > 230 && p.B > 230; });
    EXPECT_GT(blue, (x1 - x0) * (y1 - y0) / 2);
    EXPECT_GT(white, 100);
    // The same place without the popup holds no such button.
    EXPECT_EQ(CountIn(table, x0, y0, x1, y1, [](Rgba8 p) { return p.R > 230 && p.G > 230 && p.B > 230; }) >
                      100 &&
                  CountIn(table, x0, y0, x1, y1, [](Rgba8 p) { return std::abs(p.B - 191) < 8; }) > 1000,
              false);
}
} // namespace
