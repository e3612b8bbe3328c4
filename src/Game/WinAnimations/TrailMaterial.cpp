/*
 * Lays each source pixel over the faded pixel at the same index of the previous result. Both
 * images are walked as rows of four bytes a pixel, so the destination must hold at least as many
 * pixels as the source.
 */
#include "Game/WinAnimations/TrailMaterial.h"

#include "engine/Rendering/Image.h"

#include <cstddef>

namespace Vantrel::Game::WinAnimations
{
void TrailMaterial::Apply(const Engine::Rendering::Image& source, Engine::Rendering::Image& destination,
                          const std::map<std::string, Engine::Rendering::Image>& globals)
{
    const auto previous = globals.find(DestinationName);
    // A previous result of another size counts as absent, because the loop indexes it by the
    // source's pixel count.
    const bool hasPrevious = previous != globals.end() && previous->second.Width() == source.Width() &&
                             previous->second.Height() == source.Height();
    const std::size_t count =
        static_cast<std::size_t>(source.Width()) * static_cast<std::size_t>(source.Height());
    const std::uint8_t* in = source.Data();
    const std::uint8_t* old = hasPrevious ? previous->second.Data() : nullptr;
    std::uint8_t* out = destination.Data();
    for (std::size_t i = 0; i < count; ++i, in += 4, out += 4)
    {
        const int sourceAlpha = in[3];
        // Integer division drops the remainder, so with a fade of 218 an alpha of 255 becomes 217
        // and an alpha of 1 becomes 0, which lets a tail vanish completely.
        const int oldAlpha = old != nullptr ? old[4 * i + 3] * _fade / 256 : 0;
        if (sourceAlpha == 255 || oldAlpha == 0)
        {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = static_cast<std::uint8_t>(sourceAlpha);
            continue;
        }
        // The new picture over the faded old one, in straight alpha.
        const int below = oldAlpha * (255 - sourceAlpha) / 255;
        // With source alpha 128 over 217, below is 108 and alpha 236.
        const int alpha = sourceAlpha + below;
        const std::uint8_t* o = old + 4 * i;
        for (int c = 0; c < 3; ++c)
        {
            out[c] = static_cast<std::uint8_t>((in[c] * sourceAlpha + o[c] * below) / alpha);
        }
        out[3] = static_cast<std::uint8_t>(alpha);
    }
}
} // namespace Vantrel::Game::WinAnimations
