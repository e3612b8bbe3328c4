/*
 * A picture encoded as PNG must decode to identical pixels, and unusable input must raise
 * ImageCodecError.
 */
#include "engine/backends/sdl/SdlImageCodec.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Engine::Backends::Sdl::DecodeImage;
using Engine::Backends::Sdl::ImageCodecError;
using Engine::Rendering::Image;

// Each channel stays within a byte: red reaches 230, green 225, and alpha falls from 255 to 140.
// Pixel (3, 2) is (30, 50, 77, 240). Unequal sides and different slopes make swapped axes or
// channels show up.
Image Gradient()
{
    Image image(24, 10);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 25), 77,
                            static_cast<std::uint8_t>(255 - x * 5)});
    return image;
}

TEST(SdlImageCodec, APngKeepsEveryPixelAndItsAlpha)
{
    const Image original = Gradient();
    const Image decoded = DecodeImage(Engine::Backends::Sdl::EncodePng(original));
    // The sizes are asserted first, so the loop reads no pixel outside the decoded picture.
    ASSERT_EQ(decoded.Width(), original.Width());
    ASSERT_EQ(decoded.Height(), original.Height());
    for (int y = 0; y < original.Height(); ++y)
        for (int x = 0; x < original.Width(); ++x)
            ASSERT_EQ(decoded.GetPixel(x, y), original.GetPixel(x, y)) << x << "," << y;
}

TEST(SdlImageCodec, DamagedOrForeignBytesAreRefused)
{
    std::vector<std::uint8_t> halfPng = Engine::Backends::Sdl::EncodePng(Gradient());
    // The front half keeps the PNG signature, so this case looks like a PNG and must fail on its
    // missing remainder.
    halfPng.resize(halfPng.size() / 2);
    const struct
    {
        std::string Name;
        std::vector<std::uint8_t> Bytes;
    } cases[] = {
        {"nothing", {}},
        {"a GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}},
        {"half a PNG", halfPng},
        {"a JPEG whose header is garbage", {0xFF, 0xD8, 0xFF, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}},
    };
    for (const auto& c : cases)
    {
        EXPECT_THROW(DecodeImage(c.Bytes), ImageCodecError) << c.Name;
    }
    EXPECT_THROW(Engine::Backends::Sdl::EncodePng(Image()), ImageCodecError) << "an empty picture";
    // A missing file is reported with the same exception type as bad bytes.
    EXPECT_THROW(Engine::Backends::Sdl::LoadImageFile("/no/such/picture.png"), ImageCodecError);
}
} // namespace
