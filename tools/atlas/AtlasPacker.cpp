/*
 * Packs sprites onto shelves from left to right and reports each place under the sprite's original
 * index.
 */
#include "tools/atlas/AtlasPacker.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace Tools::Atlas
{
PackedLayout PackShelves(const std::vector<PixelSize>& sizes, int atlasWidth, int padding)
{
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices, tallest first and then widest; being stable, it gives equal sizes the same
    // places every time.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) {
                         return sizes[a].H != sizes[b].H ? sizes[a].H > sizes[b].H : sizes[a].W > sizes[b].W;
                     });

    PackedLayout layout;
    layout.Width = atlasWidth;
    layout.Rects.resize(sizes.size());
    int x = padding;
    int shelfTop = padding;
    int shelfHeight = 0;
    for (std::size_t index : order)
    {
        const PixelSize size = sizes[index];
        if (size.W <= 0 || size.H <= 0 || size.W + 2 * padding > atlasWidth)
        {
            throw std::invalid_argument("sprite " + std::to_string(index) + " of " + std::to_string(size.W) +
                                        "x" + std::to_string(size.H) + " does not fit an atlas " +
                                        std::to_string(atlasWidth) + " wide");
        }
        // With width 100 and padding 2, sizes 40x30 and 50x20 land at x 2 and 44. A 20x10 sprite
        // would then need 96 + 20 + 2, so it opens a shelf at y = 2 + 30 + 2 = 34.
        if (x + size.W + padding > atlasWidth)
        {
            shelfTop += shelfHeight + padding;
            x = padding;
            shelfHeight = 0;
        }
        layout.Rects[index] = {x, shelfTop, size.W, size.H};
        x += size.W + padding;
        shelfHeight = std::max(shelfHeight, size.H);
    }
    const int used = shelfTop + shelfHeight + padding;
    // Rounds up to a multiple of 4, so 46 becomes 48.
    layout.Height = (used + 3) / 4 * 4;
    return layout;
}
} // namespace Tools::Atlas
