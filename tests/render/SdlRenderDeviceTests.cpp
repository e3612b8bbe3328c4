#include "engine/Rendering/OrthographicView.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Rendering/SpriteMesh.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlRenderDevice.h"
#include "engine/backends/sdl/SdlSession.h"
#include "support/TestAtlas.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace Engine::Rendering;
using Engine::Backends::Sdl::SdlRenderDevice;
using Engine::Backends::Sdl::SdlSession;
using namespace TestSupport;

namespace
{
class SdlRenderDeviceTest : public testing::Test
{
  protected:
    SdlSession _session{{.Offscreen = true}};
    std::unique_ptr<SdlRenderDevice> _device = SdlRenderDevice::CreateOffscreen({64, 64});
    SpriteAtlas _atlas = SpriteAtlas::Load(WriteTestAtlas("device"), *_device);
    // 10 pixels per unit, the world origin at the centre of the screen.
    OrthographicView _view{{0.0f, 0.0f}, 3.2f, {64, 64}};
    const PixelRect _screen{0, 0, 64, 64};

    Affine2 At(float x, float y) const { return _view.WorldToScreen() * Affine2::Translation(x, y); }
};

TEST_F(SdlRenderDeviceTest, SpriteLandsWhereTheCameraPutsItAndIsWrittenAsPng)
{
    DrawList list;
    ASSERT_TRUE(AppendSprite(list, 1, _atlas.Get("Red"), At(-1.0f, 1.0f), Color::White()));
    ASSERT_TRUE(AppendSprite(list, 2, _atlas.Get("Blue"), At(1.0f, -1.0f), Color::White()));
    _device->Draw(NoTexture, list, _screen, Color::Black());

    const Image frame = _device->ReadPixels(NoTexture, _screen);
    // Red is centred on world (-1, 1): screen (22, 22), covering 18..25.
    EXPECT_TRUE(Near(frame.GetPixel(22, 22), Red));
    EXPECT_TRUE(Near(frame.GetPixel(19, 19), Red));
    EXPECT_TRUE(Near(frame.GetPixel(42, 42), Blue));
    EXPECT_TRUE(Near(frame.GetPixel(32, 32), Black));
    EXPECT_TRUE(Near(frame.GetPixel(16, 22), Black));

    const auto png = Engine::Backends::Sdl::EncodePng(frame);
    std::ofstream(OutputFolder() / "device-two-sprites.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const Image decoded = Engine::Backends::Sdl::DecodeImage(png);
    EXPECT_EQ(decoded.GetPixel(22, 22), frame.GetPixel(22, 22));
}

TEST_F(SdlRenderDeviceTest, ColourTintsAndAlphaBlendsOverWhatIsBelow)
{
    DrawList list;
    AppendSprite(list, 1, _atlas.Get("Blue"), At(0, 0), Color::White());
    AppendSprite(list, 2, _atlas.Get("Red"), At(0, 0), Color{1.0f, 1.0f, 1.0f, 0.5f});
    AppendSprite(list, 3, _atlas.Get("Blue"), At(-2.0f, 0), Color{0.0f, 1.0f, 1.0f, 1.0f});
    _device->Draw(NoTexture, list, _screen, Color::Black());
    const Image frame = _device->ReadPixels(NoTexture, _screen);
    EXPECT_TRUE(Near(frame.GetPixel(32, 32), {128, 0, 127, 255}, 12));
    // A cyan tint on blue keeps only the blue: red and green multiply to 0 and 0.
    EXPECT_TRUE(Near(frame.GetPixel(12, 32), Blue));
}

TEST_F(SdlRenderDeviceTest, SlicedSpriteKeepsItsBordersAndStretchesItsMiddle)
{
    DrawList list;
    // 4 x 2 world units: 40 x 20 pixels, the 2-pixel border stays 2 pixels wide.
    ASSERT_TRUE(AppendSprite(list, 1, _atlas.Get("Frame"), At(0, 0), Color::White(), Size2{4.0f, 2.0f}));
    _device->Draw(NoTexture, list, _screen, Color{0.5f, 0.5f, 0.5f, 1.0f});
    const Image frame = _device->ReadPixels(NoTexture, _screen);
    // The frame covers x 12..51, y 22..41.
    EXPECT_TRUE(Near(frame.GetPixel(12, 30), White));
    EXPECT_TRUE(Near(frame.GetPixel(13, 30), White));
    EXPECT_TRUE(Near(frame.GetPixel(15, 30), Black));
    EXPECT_TRUE(Near(frame.GetPixel(48, 30), Black));
    EXPECT_TRUE(Near(frame.GetPixel(51, 30), White));
    EXPECT_TRUE(Near(frame.GetPixel(30, 22), White));
    EXPECT_TRUE(Near(frame.GetPixel(30, 25), Black));
    EXPECT_TRUE(Near(frame.GetPixel(11, 30), {128, 128, 128, 255}));
}

TEST_F(SdlRenderDeviceTest, DrawingInsideAClipLeavesEverythingOutsideAsItWas)
{
    DrawList red;
    AppendSprite(red, 1, _atlas.Get("Red"), _view.WorldToScreen() * Affine2::Scale(8.0f, 8.0f),
                 Color::White());
    _device->Draw(NoTexture, red, _screen, Color::Black());
    DrawList blue;
    AppendSprite(blue, 1, _atlas.Get("Blue"), _view.WorldToScreen() * Affine2::Scale(8.0f, 8.0f),
                 Color::White());
    _device->Draw(NoTexture, blue, {10, 10, 5, 5}, std::nullopt);
    const Image frame = _device->ReadPixels(NoTexture, _screen);
    EXPECT_TRUE(Near(frame.GetPixel(12, 12), Blue));
    EXPECT_TRUE(Near(frame.GetPixel(9, 12), Red));
    EXPECT_TRUE(Near(frame.GetPixel(15, 12), Red));
}

TEST_F(SdlRenderDeviceTest, SpritesOfOneAtlasGoInOneBatch)
{
    DrawList list;
    for (int i = 0; i < 50; ++i)
        AppendSprite(list, static_cast<std::uint64_t>(i + 1), _atlas.Get(i % 2 ? "Red" : "Blue"),
                     At(-2.5f + 0.1f * i, 0), Color::White());
    _device->Draw(NoTexture, list, _screen, Color::Black());
    EXPECT_EQ(_device->LastDrawStats().ItemsDrawn, 50);
    EXPECT_EQ(_device->LastDrawStats().Batches, 1);
    EXPECT_EQ(_device->LastDrawStats().TextureSwitches, 0);
}

TEST_F(SdlRenderDeviceTest, RenderTargetKeepsWhatWasDrawnIntoItAndCountsVersions)
{
    const TextureId target = _device->CreateRenderTarget({16, 16});
    const auto before = _device->TextureVersion(target);
    DrawList list;
    OrthographicView small{{0, 0}, 0.8f, {16, 16}};
    AppendSprite(list, 1, _atlas.Get("Blue"), small.WorldToScreen(), Color::White());
    _device->Draw(target, list, {0, 0, 16, 16}, Color::Clear());
    EXPECT_GT(_device->TextureVersion(target), before);
    const Image pixels = _device->ReadPixels(target, {0, 0, 16, 16});
    EXPECT_TRUE(Near(pixels.GetPixel(8, 8), Blue));
    EXPECT_EQ(pixels.GetPixel(1, 1).A, 0);
    EXPECT_THROW(_device->Draw(_atlas.Texture(), list, {0, 0, 4, 4}, std::nullopt), RenderDeviceError);
}

TEST_F(SdlRenderDeviceTest, JpegBytesDecodeToTheSamePicture)
{
    Image image(32, 32, {200, 40, 40, 255});
    image.FillRect(0, 16, 32, 16, {20, 20, 220, 255});
    const auto jpeg = Engine::Backends::Sdl::EncodeJpeg(image, 95);
    ASSERT_GE(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    const Image decoded = Engine::Backends::Sdl::DecodeImage(jpeg);
    EXPECT_TRUE(Near(decoded.GetPixel(8, 4), {200, 40, 40, 255}, 12));
    EXPECT_TRUE(Near(decoded.GetPixel(8, 28), {20, 20, 220, 255}, 12));
}
} // namespace
