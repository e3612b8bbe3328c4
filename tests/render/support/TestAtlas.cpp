/*
 * Builds the atlas the render tests draw from: it paints a 32 x 8 picture, encodes it as PNG,
 * writes a JSON manifest beside it and returns the manifest's path. The painted rectangles and the
 * manifest's rectangles describe the same layout and have to change together. The colour
 * comparison the tests use on pixels read back is here too.
 */
#include "TestAtlas.h"

#include "engine/backends/sdl/SdlImageCodec.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace TestSupport
{
using Engine::Rendering::Image;

std::filesystem::path OutputFolder()
{
    auto folder = std::filesystem::path(VANTREL_BINARY_DIR) / "test-output" / "render";
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path WriteTestAtlas(const std::string& folderName)
{
    // Each test runs in a process of its own, in parallel with the others: keep their atlases apart.
    const auto folder = OutputFolder() / (folderName + "-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left. A second call with the same
    // name in one process also wipes the first atlas.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    Image picture(32, 8);
    picture.FillRect(0, 0, 8, 8, Red);
    picture.FillRect(8, 0, 8, 8, Blue);
    // Black covers x 18..19, y 2..3 of the white square at x 16..21, y 0..5, which leaves the
    // 2-pixel border the manifest declares: 6 - 2 - 2 = 2.
    picture.FillRect(16, 0, 6, 6, White);
    picture.FillRect(18, 2, 2, 2, Black);
    picture.FillRect(24, 0, 8, 8, Green);
    const auto png = Engine::Backends::Sdl::EncodePng(picture);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the path is handed out.
    std::ofstream(folder / "atlas.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    const char* manifest = R"({
  "image": "atlas.png",
  "sprites": [
    {"name": "Red", "rect": {"x": 0, "y": 0, "w": 8, "h": 8}, "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 10},
    {"name": "Blue", "rect": {"x": 8, "y": 0, "w": 8, "h": 8}, "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 10},
    {"name": "Frame", "rect": {"x": 16, "y": 0, "w": 6, "h": 6}, "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 10,
     "border": {"left": 2, "right": 2, "top": 2, "bottom": 2}},
    {"name": "Card_Back", "rect": {"x": 24, "y": 0, "w": 8, "h": 8}, "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 10}
  ]
})";
    std::ofstream(folder / "atlas.json") << manifest;
    return folder / "atlas.json";
}

// The limit is inclusive and holds for each channel on its own, alpha too: with a tolerance of 8,
// 247 matches 255 and 246 does not.
bool Near(Engine::Rendering::Rgba8 a, Engine::Rendering::Rgba8 b, int tolerance)
{
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance && std::abs(a.A - b.A) <= tolerance;
}
} // namespace TestSupport
