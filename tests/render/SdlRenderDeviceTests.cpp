#include "engine/Rendering/OrthographicView.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Rendering/SpriteMesh.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlRenderDevice.h"
#include "engine/backends/sdl/SdlSession.h"
#include "support/TestAtlas.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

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

// At fractional places and sizes the nine cells still meet: no pixel inside the frame shows what is
// below it, and redrawn in part the frame looks as it does drawn whole.
TEST_F(SdlRenderDeviceTest, SlicedSpriteCellsMeetAtFractionalPlacesAlsoRedrawnInPart)
{
    const Color background{0.5f, 0.5f, 0.5f, 1.0f};
    for (const float offset : {0.0f, 0.13f, 0.37f, 0.55f, 0.81f})
    {
        DrawList list;
        ASSERT_TRUE(AppendSprite(list, 1, _atlas.Get("Frame"),
                                 At(0.05f + 0.3f * offset, -0.07f - 0.3f * offset), Color::White(),
                                 Size2{3.93f + offset, 3.17f + offset}));
        const PixelRect bounds = list.Items()[0].Bounds;
        _device->Draw(NoTexture, list, _screen, background);
        const Image whole = _device->ReadPixels(NoTexture, _screen);
        int gaps = 0;
        for (int y = bounds.Y + 3; y < bounds.Bottom() - 3; ++y)
            for (int x = bounds.X + 3; x < bounds.Right() - 3; ++x)
                gaps += Near(whole.GetPixel(x, y), {128, 128, 128, 255}) ? 1 : 0;
        EXPECT_EQ(gaps, 0) << "offset " << offset;

        _device->Draw(NoTexture, list, {30, 30, 3, 2}, background);
        EXPECT_EQ(_device->ReadPixels(NoTexture, _screen).GetPixel(31, 30), whole.GetPixel(31, 30))
            << "offset " << offset;
    }
}

// The middle of a sliced picture stretched far beyond the kept scaled pictures' share (a panel over
// the screen), redrawn in a small part, is drawn there as when the whole is drawn.
TEST_F(SdlRenderDeviceTest, AFarStretchedMiddleRedrawnInPartIsDrawn)
{
    const auto device = SdlRenderDevice::CreateOffscreen({800, 800});
    const SpriteAtlas atlas = SpriteAtlas::Load(WriteTestAtlas("device-large"), *device);
    const OrthographicView view{{0.0f, 0.0f}, 40.0f, {800, 800}};
    DrawList list;
    ASSERT_TRUE(
        AppendSprite(list, 1, atlas.Get("Frame"), view.WorldToScreen(), Color::White(), Size2{70.0f, 70.0f}));
    const Color background{0.0f, 0.5f, 0.0f, 1.0f};
    device->Draw(NoTexture, list, {0, 0, 800, 800}, background);
    device->Draw(NoTexture, list, {389, 389, 52, 22}, background);
    const Image frame = device->ReadPixels(NoTexture, {0, 0, 800, 800});
    EXPECT_TRUE(Near(frame.GetPixel(391, 400), Black)) << "the middle, not the background";
    EXPECT_TRUE(Near(frame.GetPixel(439, 409), Black));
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

TEST_F(SdlRenderDeviceTest, TurnedSpritesOfOneAtlasGoInOneBatchAndUprightOnesAreCopies)
{
    DrawList list;
    for (int i = 0; i < 50; ++i)
        AppendSprite(list, static_cast<std::uint64_t>(i + 1), _atlas.Get(i % 2 ? "Red" : "Blue"),
                     At(-2.5f + 0.1f * i, 0) * Affine2{1.0f, 0.2f, 0.0f, 0.0f, 1.0f, 0.0f}, Color::White());
    _device->Draw(NoTexture, list, _screen, Color::Black());
    EXPECT_EQ(_device->LastDrawStats().ItemsDrawn, 50);
    EXPECT_EQ(_device->LastDrawStats().Batches, 1);
    EXPECT_EQ(_device->LastDrawStats().TextureSwitches, 0);
    EXPECT_EQ(_device->LastDrawStats().Copies, 0);

    DrawList upright;
    for (int i = 0; i < 50; ++i)
        AppendSprite(upright, static_cast<std::uint64_t>(i + 1), _atlas.Get("Red"), At(-2.5f + 0.1f * i, 0),
                     Color::White());
    _device->Draw(NoTexture, upright, _screen, Color::Black());
    EXPECT_EQ(_device->LastDrawStats().Batches, 0);
    EXPECT_EQ(_device->LastDrawStats().Copies, 50);
}

// A 16 x 16 picture with detail everywhere: every pixel its own colour and alpha, so that any
// difference in which texel lands where, or in how it is scaled or blended, shows.
Image Detailed()
{
    Image image(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                            static_cast<std::uint8_t>((x * 7 + y * 11) % 256),
                            static_cast<std::uint8_t>(40 + x * 8 + y * 4)});
    return image;
}

struct CopyCase
{
    const char* Name;
    float X, Y, Size; // top-left corner and side in screen pixels
    Color Tint;
    PixelRect Clip;
};

class PlainCopy : public SdlRenderDeviceTest, public testing::WithParamInterface<CopyCase>
{
};

// The plain copy of an upright picture lands on exactly the pixels, with exactly the colours, that
// its projected quad gets from the rasteriser: at fractional positions, scaled down and up, tinted,
// partly off the screen. Redrawn in part (from the kept scaled picture) it still matches the whole
// picture, which the projected quad does not always do: the rasteriser scales the clipped part on
// its own, and scaled up its pixels then shift against the rest.
TEST_P(PlainCopy, DrawsWhatTheProjectedQuadDraws)
{
    const CopyCase& c = GetParam();
    const TextureId texture = _device->CreateTexture(Detailed());
    const Affine2 square{c.Size, 0.0f, c.X, 0.0f, -c.Size, c.Y + c.Size};
    DrawList copied;
    ASSERT_TRUE(AppendRect(copied, 1, texture, 0.0f, 0.0f, 1.0f, 1.0f, square, c.Tint));
    ASSERT_TRUE(copied.Items()[0].Upright);
    // The same quad beside a turned one in one item: the whole item is drawn as triangles.
    DrawList projected;
    projected.BeginItem(1, texture, BlendMode::Alpha, 0);
    Vertex corners[4];
    std::copy_n(copied.Vertices().begin(), 4, corners);
    projected.AddQuad(corners);
    const Vertex turned[4] = {
        {-40, -40, {}, 0, 0}, {-30, -38, {}, 1, 0}, {-30, -30, {}, 1, 1}, {-40, -32, {}, 0, 1}};
    projected.AddQuad(turned);
    projected.EndItem();
    ASSERT_FALSE(projected.Items()[0].Upright);

    const Color background{0.2f, 0.5f, 0.3f, 1.0f};
    _device->Draw(NoTexture, copied, _screen, background);
    _device->Draw(NoTexture, copied, c.Clip, background);
    EXPECT_EQ(_device->LastDrawStats().Copies, 1);
    const Image byCopy = _device->ReadPixels(NoTexture, _screen);
    _device->Draw(NoTexture, projected, _screen, background);
    EXPECT_EQ(_device->LastDrawStats().Batches, 1);
    const Image byQuad = _device->ReadPixels(NoTexture, _screen);

    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            differing += byCopy.GetPixel(x, y) == byQuad.GetPixel(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    const int middleX = std::clamp(static_cast<int>(c.X + c.Size / 2), 0, 63);
    const int middleY = std::clamp(static_cast<int>(c.Y + c.Size / 2), 0, 63);
    EXPECT_NE(byCopy.GetPixel(middleX, middleY), byCopy.GetPixel(63, 63)) << "the picture is drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainCopy,
    testing::Values(
        CopyCase{"AtItsOwnSize", 20.0f, 10.0f, 16.0f, Color::White(), {0, 0, 64, 64}},
        CopyCase{"AtAFractionalPlace", 20.3f, 10.7f, 16.0f, Color::White(), {0, 0, 64, 64}},
        CopyCase{"ScaledDown", 7.6f, 30.2f, 11.4f, Color::White(), {0, 0, 64, 64}},
        CopyCase{"ScaledUp", 3.5f, 4.25f, 37.3f, Color::White(), {0, 0, 64, 64}},
        CopyCase{"Tinted", 9.9f, 9.1f, 23.6f, Color{1.0f, 0.6f, 0.3f, 0.55f}, {0, 0, 64, 64}},
        CopyCase{"PartlyOffTheScreen", -9.4f, 50.6f, 30.5f, Color::White(), {0, 0, 64, 64}},
        CopyCase{"RedrawnInPart", 12.7f, 14.4f, 29.2f, Color{1.0f, 1.0f, 1.0f, 0.8f}, {20, 18, 13, 21}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SdlRenderDeviceTest, AKeptScaledCopyGivesWayToTheTexturesNewPixels)
{
    const TextureId texture = _device->CreateTexture(Detailed());
    const Affine2 square{30.0f, 0.0f, 10.0f, 0.0f, -30.0f, 40.0f};
    DrawList list;
    AppendRect(list, 1, texture, 0.0f, 0.0f, 1.0f, 1.0f, square, Color::White());
    _device->Draw(NoTexture, list, {10, 10, 20, 20}, Color::Black());
    EXPECT_GT(_device->ScaledCopyBytes(), 0u);

    _device->UpdateTexture(texture, Image(16, 16, Blue));
    _device->Draw(NoTexture, list, {10, 10, 20, 20}, Color::Black());
    EXPECT_EQ(_device->ReadPixels(NoTexture, {20, 20, 1, 1}).GetPixel(0, 0), Blue);

    _device->DestroyTexture(texture);
    EXPECT_EQ(_device->ScaledCopyBytes(), 0u);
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
