/*
 * Turns RGBA pictures into PNG or JPEG bytes and back, through libpng's simplified interface and
 * libjpeg's scanline interface. Decoding picks the format from the leading bytes, not from a file
 * name. JPEG has no alpha, so its pixels pass through a packed RGB buffer in both directions.
 * libjpeg's errors jump back into the two functions that drive it, which return false; their
 * callers turn that, like libpng's failures, into ImageCodecError.
 */
#include "engine/backends/sdl/SdlImageCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>
#include <string>

namespace Engine::Backends::Sdl
{
namespace
{
void CheckNotEmpty(const Rendering::Image& image)
{
    if (image.IsEmpty())
        throw ImageCodecError("cannot encode an empty image");
}

bool IsPng(const std::vector<std::uint8_t>& bytes)
{
    // png_sig_cmp reads eight bytes here, so the length is tested first.
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

bool IsJpeg(const std::vector<std::uint8_t>& bytes)
{
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

Rendering::Image DecodePng(const std::vector<std::uint8_t>& bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0)
        throw ImageCodecError(std::string("cannot decode a PNG: ") + png.message);
    // Set after the header is read, this makes libpng convert palette, grey and 16-bit files to
    // 8-bit RGBA; a file without alpha comes out opaque.
    png.format = PNG_FORMAT_RGBA;
    Rendering::Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.Data(), image.Pitch(), nullptr) == 0)
    {
        png_image_free(&png);
        throw ImageCodecError(std::string("cannot decode a PNG: ") + png.message);
    }
    return image;
}

// libjpeg reports errors by calling error_exit, which must not return.
struct JpegError
{
    // Must stay the first member: JumpOut turns a pointer to it into a pointer to the whole
    // JpegError.
    jpeg_error_mgr Manager{};
    std::jmp_buf Jump{};
    char Message[JMSG_LENGTH_MAX] = {};
};

void JumpOut(j_common_ptr info)
{
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->Message);
    std::longjmp(error->Jump, 1);
}

// Drops libjpeg's warnings and trace messages, which would otherwise go to stderr. They do not
// stop the work; only error_exit does.
void Quiet(j_common_ptr, int) {}

jpeg_error_mgr* Report(JpegError& error)
{
    jpeg_error_mgr* manager = jpeg_std_error(&error.Manager);
    // jpeg_std_error fills in the defaults, among them an error_exit that ends the program, so the
    // replacements must come after it.
    manager->error_exit = &JumpOut;
    manager->emit_message = &Quiet;
    return manager;
}

// No object with a destructor may live in these two between setjmp and longjmp.
bool DecodeJpegInto(const std::vector<std::uint8_t>& bytes, std::vector<std::uint8_t>& rgb, int& width,
                    int& height, JpegError& error)
{
    // Zeroed, so that jpeg_destroy_decompress can also run after an error inside
    // jpeg_create_decompress. For the same reason the error manager and the jump target are in
    // place before that call.
    jpeg_decompress_struct info{};
    info.err = Report(error);
    if (setjmp(error.Jump) != 0)
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Has to come after the header is read, which sets a default, and before decompression starts.
    // Grey files are expanded to RGB; a colour space libjpeg cannot convert to it, such as CMYK,
    // ends in the error path.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW row =
            rgb.data() + static_cast<std::size_t>(info.output_scanline) * static_cast<std::size_t>(width) * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

Rendering::Image DecodeJpeg(const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::uint8_t> rgb;
    int width = 0, height = 0;
    JpegError error;
    if (!DecodeJpegInto(bytes, rgb, width, height, error))
        throw ImageCodecError(std::string("cannot decode a JPEG: ") + error.Message);
    Rendering::Image image(width, height);
    for (int y = 0; y < height; ++y)
    {
        std::uint8_t* out = image.Data() + y * image.Pitch();
        const std::uint8_t* in =
            rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
        for (int x = 0; x < width; ++x)
        {
            // Three bytes become four: pixel 2 is read from bytes 6 to 8 and written to bytes 8 to
            // 10, with 255 in byte 11 as opaque alpha.
            out[4 * x] = in[3 * x];
            out[4 * x + 1] = in[3 * x + 1];
            out[4 * x + 2] = in[3 * x + 2];
            out[4 * x + 3] = 255;
        }
    }
    return image;
}

bool EncodeJpegInto(const std::vector<std::uint8_t>& rgb, int width, int height, int quality,
                    unsigned char*& out, unsigned long& size, JpegError& error)
{
    jpeg_compress_struct info{};
    info.err = Report(error);
    if (setjmp(error.Jump) != 0)
    {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space set above, and would overwrite the quality if
    // they came after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        auto* row = const_cast<JSAMPROW>(rgb.data() + static_cast<std::size_t>(info.next_scanline) *
                                                          static_cast<std::size_t>(width) * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}
} // namespace

std::vector<std::uint8_t> EncodePng(const Rendering::Image& image)
{
    CheckNotEmpty(image);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width());
    png.height = static_cast<png_uint_32>(image.Height());
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Without a buffer this call only works out the size needed; the second call writes the bytes
    // and sets size to the count it wrote.
    if (png_image_write_to_memory(&png, nullptr, &size, 0, image.Data(), image.Pitch(), nullptr) == 0)
        throw ImageCodecError(std::string("cannot encode PNG: ") + png.message);
    std::vector<std::uint8_t> bytes(size);
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Data(), image.Pitch(), nullptr) == 0)
        throw ImageCodecError(std::string("cannot encode PNG: ") + png.message);
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> EncodeJpeg(const Rendering::Image& image, int quality)
{
    CheckNotEmpty(image);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.Width()) *
                                  static_cast<std::size_t>(image.Height()) * 3);
    for (int y = 0; y < image.Height(); ++y)
    {
        const std::uint8_t* in = image.Data() + y * image.Pitch();
        std::uint8_t* out =
            rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width()) * 3;
        for (int x = 0; x < image.Width(); ++x)
        {
            // Alpha is dropped without blending, so a transparent pixel shows whatever colour is
            // stored in it.
            out[3 * x] = in[4 * x];
            out[3 * x + 1] = in[4 * x + 1];
            out[3 * x + 2] = in[4 * x + 2];
        }
    }
    unsigned char* encoded = nullptr;
    unsigned long size = 0;
    JpegError error;
    // A quality out of range is pulled to the nearest end: 0 becomes 1 and 250 becomes 100.
    const bool done =
        EncodeJpegInto(rgb, image.Width(), image.Height(), std::clamp(quality, 1, 100), encoded, size, error);
    std::vector<std::uint8_t> bytes;
    if (done)
        bytes.assign(encoded, encoded + size);
    // libjpeg takes this buffer from malloc, so it goes back through free, once the bytes are
    // copied out.
    std::free(encoded);
    if (!done || bytes.empty())
        throw ImageCodecError(std::string("cannot encode JPEG: ") + error.Message);
    return bytes;
}

Rendering::Image DecodeImage(const std::vector<std::uint8_t>& bytes)
{
    if (IsPng(bytes))
        return DecodePng(bytes);
    if (IsJpeg(bytes))
        return DecodeJpeg(bytes);
    throw ImageCodecError("cannot decode an image: neither PNG nor JPEG");
}

Rendering::Image LoadImageFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ImageCodecError("cannot read the picture " + file.string());
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    try
    {
        return DecodeImage(bytes);
    }
    catch (const ImageCodecError& error)
    {
        // Thrown again as the same type, so a caller catches one kind of error whether the file
        // could not be opened or not be decoded.
        throw ImageCodecError(file.string() + ": " + error.what());
    }
}
} // namespace Engine::Backends::Sdl
