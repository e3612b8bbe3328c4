/*
 * Draws the pieces of a playing card as separate images: backgrounds, corner marks, the middle,
 * the empty-pile outline and the highlight ring. Sizes come from CardGeometry and colours from
 * Palette, so that pieces made by different methods line up when they are laid over each other.
 * Letters and symbols come from the glyph renderer as coverage masks, which are then painted in a
 * colour. Nothing is carried from one call to the next here, so the methods can be called in any
 * order. Middle picks the ace, court or pip drawing by the kind of rank.
 */
#include "tools/atlas/CardArt.h"

#include "tools/atlas/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tools::Atlas
{
namespace
{
using G = CardGeometry;

// A place as fractions of the pip area, so the patterns do not depend on the pixel size; Pips
// turns them into coordinates.
struct PipSpot
{
    float Column; // 0 left, 0.5 centre, 1 right
    float Row;    // 0 top, 1 bottom
};

// The classic pip patterns. Pips stay upright: a card on screen is never read upside down, and an
// upturned spade looks like a heart.
std::vector<PipSpot> PipLayout(int pips)
{
    const std::vector<PipSpot> sides4{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const std::vector<PipSpot> sides6{{0, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}};
    const std::vector<PipSpot> sides8{{0, 0},        {1, 0},        {0, 1.0f / 3}, {1, 1.0f / 3},
                                      {0, 2.0f / 3}, {1, 2.0f / 3}, {0, 1},        {1, 1}};
    // Takes the base by value, so the shared pattern stays unchanged.
    const auto with = [](std::vector<PipSpot> base, std::initializer_list<PipSpot> more)
    {
        base.insert(base.end(), more);
        return base;
    };
    switch (pips)
    {
    case 2:
        return {{0.5f, 0}, {0.5f, 1}};
    case 3:
        return {{0.5f, 0}, {0.5f, 0.5f}, {0.5f, 1}};
    case 4:
        return sides4;
    case 5:
        return with(sides4, {{0.5f, 0.5f}});
    case 6:
        return sides6;
    case 7:
        return with(sides6, {{0.5f, 0.25f}});
    case 8:
        return with(sides6, {{0.5f, 0.25f}, {0.5f, 0.75f}});
    case 9:
        return with(sides8, {{0.5f, 0.5f}});
    case 10:
        // The rows of the side columns lie at 0, 1/3, 2/3 and 1, so the two extra pips sit halfway
        // between the first two rows and halfway between the last two.
        return with(sides8, {{0.5f, 1.0f / 6}, {0.5f, 5.0f / 6}});
    default:
        // Any other count, including 1, gives no pips.
        return {};
    }
}

// Takes the centre and works back to the top-left corner that Paint needs, rounded to whole
// pixels: a mask 23 wide centred on 50 starts at 38.5, which rounds to 39.
void PaintCentred(Image& image, const Mask& mask, float cx, float cy, Rgba colour)
{
    image.Paint(mask, static_cast<int>(std::lround(cx - mask.Width() / 2.0f)),
                static_cast<int>(std::lround(cy - mask.Height() / 2.0f)), colour);
}
} // namespace

CardArt::CardArt(GlyphRenderer& glyphs) : _glyphs(glyphs) {}

Image CardArt::FaceBackground() const
{
    Image face(G::CardWidth, G::CardHeight);
    const RectF whole{0, 0, G::CardWidth, G::CardHeight};
    FillRoundedRect(face, whole, G::CornerRadius, Palette::FaceEdge);
    // The smaller shape covers all but a rim of 1.5 pixels. Its radius shrinks by the same amount
    // so that the rim keeps its width round the corners.
    FillRoundedRect(face, {1.5f, 1.5f, G::CardWidth - 3.0f, G::CardHeight - 3.0f}, G::CornerRadius - 1.5f,
                    Palette::Face);
    return face;
}

Image CardArt::Back() const
{
    Image back(G::CardWidth, G::CardHeight);
    const RectF whole{0, 0, G::CardWidth, G::CardHeight};
    FillRoundedRect(back, whole, G::CornerRadius, Palette::FaceEdge);
    FillRoundedRect(back, {1.5f, 1.5f, G::CardWidth - 3.0f, G::CardHeight - 3.0f}, G::CornerRadius - 1.5f,
                    Palette::White);
    const RectF field{8, 8, G::CardWidth - 16.0f, G::CardHeight - 16.0f};
    FillRoundedRect(back, field, 9, Palette::BackBlue);

    // A diamond lattice over the field, with a dot where the lines cross.
    constexpr float Period = 18.0f;
    constexpr float LineHalfWidth = 1.1f;
    for (int y = 0; y < back.Height(); ++y)
    {
        for (int x = 0; x < back.Width(); ++x)
        {
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            // The distance is negative inside the field. The lattice fades in from half a pixel
            // inside the edge to full strength at one and a half, so no line spills over the white
            // border.
            const float inside = std::clamp(-0.5f - RoundedRectDistance(field, 9, px, py), 0.0f, 1.0f);
            if (inside <= 0.0f)
            {
                continue;
            }
            const auto lineDistance = [&](float u)
            {
                // Finds how far u is from the nearest multiple of the period. Along the diagonal
                // sum u a pixel step counts for more than its true distance, hence the division by
                // the root of 2: u = 20 is 2 past a line, which is about 1.41 pixels.
                const float f = u / Period - std::floor(u / Period);
                return std::min(f, 1.0f - f) * Period / std::sqrt(2.0f);
            };
            // The sum gives one family of diagonals and the difference the other. The added 1000
            // shifts the second family, and so decides where the lines cross.
            const float d = std::min(lineDistance(px + py), lineDistance(px - py + 1000.0f));
            // Full strength up to 0.6 pixels from the middle of a line, then fading to nothing at
            // 1.6, which smooths the edges.
            const float coverage = std::clamp(LineHalfWidth + 0.5f - d, 0.0f, 1.0f);
            back.Blend(x, y, Palette::BackLattice, coverage * inside);
        }
    }
    StrokeRoundedRect(back, {13, 13, G::CardWidth - 26.0f, G::CardHeight - 26.0f}, 6, 2.0f, Palette::Gold);

    // A medallion in the middle with the four suits.
    const float cx = G::CardWidth / 2.0f;
    const float cy = G::CardHeight / 2.0f;
    FillDisc(back, cx, cy, 40, Palette::Gold);
    FillDisc(back, cx, cy, 36.5f, Palette::BackDeep);
    const float step = 15.0f;
    const std::array<std::pair<float, float>, 4> spots{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    // Matches the spots by index, with y growing downwards: spade on top, heart at the right, club
    // at the bottom, diamond at the left.
    const std::array<std::string_view, 4> order{"\u2660", "\u2665", "\u2663", "\u2666"};
    for (std::size_t i = 0; i < spots.size(); ++i)
    {
        const Mask ink = _glyphs.RenderFitted(FontFace::Sans, std::string(order[i]), 20, 22);
        PaintCentred(back, ink, cx + spots[i].first * step, cy + spots[i].second * step, Palette::Gold);
    }
    return back;
}

// Renders a rank at the point size that gives "K" the wanted ink height, so all ranks share one
// size instead of each being stretched to fit. The result is never wider than maxWidth.
Mask CardArt::RankInk(const RankDesign& rank, int inkHeight, int maxWidth)
{
    const int size = _glyphs.PointSizeForInkHeight(FontFace::SansBold, "K", inkHeight);
    const int referenceTop = _glyphs.RenderAt(FontFace::SansBold, "K", size).InkTop;
    const GlyphRenderer::Ink ink = _glyphs.RenderAt(FontFace::SansBold, std::string(rank.Code), size);

    // Letters share the baseline of "K"; room below it for the tail of a Q or a J.
    const int offset = std::max(0, ink.InkTop - referenceTop);
    // A letter that starts above the top of "K" gets offset 0 rather than a negative row. The
    // height has a floor of a quarter more than the ink, 37 for an ink height of 30, and grows if
    // the letter needs more.
    Mask placed(ink.Coverage.Width(), std::max(inkHeight + inkHeight / 4, offset + ink.Coverage.Height()));
    for (int y = 0; y < ink.Coverage.Height(); ++y)
    {
        for (int x = 0; x < ink.Coverage.Width(); ++x)
        {
            placed.Set(x, y + offset, ink.Coverage.At(x, y));
        }
    }
    // "10" is two letters wide: narrow it rather than shrink it, so it reads as large as the others.
    if (placed.Width() > maxWidth)
    {
        placed = placed.Resized(maxWidth, placed.Height());
    }
    return placed;
}

Image CardArt::TopRank(const RankDesign& rank, Rgba ink)
{
    Image mark(G::TopMarkWidth, G::TopMarkHeight);
    // The rank's column runs from the inset to 4 pixels before the right edge. RankInk keeps the
    // letter within that width, so the centring below never moves it left of the inset.
    const int column = G::TopMarkWidth - G::TopMarkInset - 4;
    const Mask letter = RankInk(rank, G::RankInkHeight, column);
    const int x = G::TopMarkInset + (column - letter.Width()) / 2;
    mark.Paint(letter, x, G::TopMarkInset + 1, ink);
    return mark;
}

Image CardArt::TopSuit(const SuitDesign& suit)
{
    Image mark(G::TopMarkWidth, G::TopMarkHeight);
    const Mask symbol =
        _glyphs.RenderFitted(FontFace::Sans, std::string(suit.Glyph), G::SuitMarkInk, G::SuitMarkInk);
    // Mirrors the column of TopRank, measured from the right edge instead. With a width of 40 and
    // an inset of 6 the column is 30 wide, so the rank centres on 21 and the suit on 19.
    const float columnCentre =
        G::TopMarkWidth - G::TopMarkInset - (G::TopMarkWidth - G::TopMarkInset - 4) / 2.0f;
    // The vertical centre is the middle of the rank's ink, so that both corner marks sit on one
    // line.
    PaintCentred(mark, symbol, columnCentre, G::TopMarkInset + 1 + G::RankInkHeight / 2.0f,
                 Palette::Ink(suit));
    return mark;
}

Image CardArt::BottomRank(const RankDesign& rank, Rgba ink)
{
    Image mark(G::BottomMarkWidth, G::BottomMarkHeight);
    const int inkHeight = 30;
    const int column = G::BottomMarkWidth - G::BottomMarkInset - 3;
    const Mask letter = RankInk(rank, inkHeight, column);
    // Drawn as a top-left mark, then turned: it lands in the bottom-right corner.
    mark.Paint(letter, G::BottomMarkInset + (column - letter.Width()) / 2, G::BottomMarkInset + 1, ink);
    return mark.Rotated180();
}

Image CardArt::BottomSuit(const SuitDesign& suit)
{
    Image mark(G::BottomMarkWidth, G::BottomMarkHeight);
    const Mask symbol = _glyphs.RenderFitted(FontFace::Sans, std::string(suit.Glyph), 24, 24);
    const float columnCentre =
        G::BottomMarkWidth - G::BottomMarkInset - (G::BottomMarkWidth - G::BottomMarkInset - 3) / 2.0f;
    // The 15 is half the ink height of 30 used in BottomRank; change them together or the two
    // marks drift apart. The half turn moves the symbol from the right of its image to the left.
    PaintCentred(mark, symbol, columnCentre, G::BottomMarkInset + 1 + 15.0f, Palette::Ink(suit));
    return mark.Rotated180();
}

Image CardArt::Middle(const RankDesign& rank, const SuitDesign& suit)
{
    switch (rank.Kind)
    {
    case RankKind::Ace:
        return Ace(suit);
    case RankKind::Court:
        return Court(rank, suit);
    case RankKind::Pips:
        break;
    }
    // Pip ranks leave the switch and are drawn here, so every path returns an image.
    return Pips(rank, suit);
}

Image CardArt::Pips(const RankDesign& rank, const SuitDesign& suit)
{
    Image middle(G::MiddleWidth, G::MiddleHeight);
    // Nine and ten pips need a little more room between them.
    const int shrink = rank.Pips >= 9 ? 4 : 0;
    // Rendered once and stamped at each spot, since the pips of a card differ only in place.
    const Mask pip = _glyphs.RenderFitted(FontFace::Sans, std::string(suit.Glyph), G::PipInkWidth - shrink,
                                          G::PipInkHeight - shrink);
    // Columns close enough to the middle to leave the bottom corner marks free.
    const float left = G::MiddleWidth * 0.3f;
    const float right = G::MiddleWidth * 0.7f;
    const float top = 21.0f;
    const float bottom = G::MiddleHeight - 21.0f;
    for (const PipSpot& spot : PipLayout(rank.Pips))
    {
        // Blends between the two columns: 0 gives the left one, 1 the right one and 0.5 the middle
        // of the image. Rows work the same way between top and bottom.
        const float cx = left + (right - left) * spot.Column;
        const float cy = top + (bottom - top) * spot.Row;
        PaintCentred(middle, pip, cx, cy, Palette::Ink(suit));
    }
    return middle;
}

Image CardArt::Ace(const SuitDesign& suit)
{
    Image middle(G::MiddleWidth, G::MiddleHeight);
    const Mask symbol = _glyphs.RenderFitted(FontFace::Sans, std::string(suit.Glyph), 112, 120);
    PaintCentred(middle, symbol, G::MiddleWidth / 2.0f, G::MiddleHeight / 2.0f, Palette::Ink(suit));
    return middle;
}

Image CardArt::Court(const RankDesign& rank, const SuitDesign& suit)
{
    Image middle(G::MiddleWidth, G::MiddleHeight);
    const Rgba ink = Palette::Ink(suit);
    // The panel ends above the bottom corner marks.
    const float panelBottom = G::CardHeight - G::BottomMarkHeight - 4.0f - G::MiddleTop;
    // MiddleTop was subtracted above to move from card to middle-image coordinates. The panel
    // starts at y = 2, so its height is panelBottom - 2 and its lower edge falls on panelBottom.
    const RectF panel{12, 2, G::MiddleWidth - 24.0f, panelBottom - 2};
    FillRoundedRect(middle, panel, 10, suit.IsRed ? Palette::RedCourt : Palette::BlackCourt);
    StrokeRoundedRect(middle, panel, 10, 3.0f, ink);
    StrokeRoundedRect(middle, {panel.X + 6, panel.Y + 6, panel.W - 12, panel.H - 12}, 6, 1.2f, Palette::Gold);

    const Mask figure = _glyphs.RenderFitted(FontFace::Sans, std::string(rank.CourtFigure), 96, 100);
    PaintCentred(middle, figure, panel.X + panel.W / 2, panel.Y + panel.H / 2 + 4, ink);

    const Mask small = _glyphs.RenderFitted(FontFace::Sans, std::string(suit.Glyph), 22, 24);
    // The small suits take opposite corners of the panel, at equal distances from its edges, and
    // both stay upright.
    PaintCentred(middle, small, panel.X + 20, panel.Y + 21, ink);
    PaintCentred(middle, small, panel.X + panel.W - 20, panel.Y + panel.H - 21, ink);
    return middle;
}

Image CardArt::Placeholder(std::string_view mark) const
{
    Image outline(G::CardWidth, G::CardHeight);
    const RectF whole{1, 1, G::CardWidth - 2.0f, G::CardHeight - 2.0f};
    FillRoundedRect(outline, whole, G::CornerRadius, Palette::White.WithAlpha(34));
    StrokeRoundedRect(outline, whole, G::CornerRadius, 3.0f, Palette::White.WithAlpha(150));
    if (!mark.empty())
    {
        // The size counts bytes. A plain letter is one byte and takes the bold face, while a suit
        // symbol takes three in UTF-8 and goes to the regular face.
        const FontFace face = mark.size() == 1 ? FontFace::SansBold : FontFace::Sans;
        const Mask ink = _glyphs.RenderFitted(face, std::string(mark), 96, 100);
        PaintCentred(outline, ink, G::CardWidth / 2.0f, G::CardHeight / 2.0f, Palette::White.WithAlpha(110));
    }
    return outline;
}

// Works out each pixel from its distance to a rounded rectangle with the corner radius of the
// card. The rectangle is inset by the reach of the glow, so that the glow dies out at the image
// border instead of being cut off.
Image CardArt::Highlight() const
{
    Image ring(HighlightSize, HighlightSize);
    constexpr float Inset = 10.0f;
    constexpr float LineWidth = 4.0f;
    const RectF edge{Inset, Inset, HighlightSize - 2 * Inset, HighlightSize - 2 * Inset};
    for (int y = 0; y < HighlightSize; ++y)
    {
        for (int x = 0; x < HighlightSize; ++x)
        {
            const float d = RoundedRectDistance(edge, G::CornerRadius, x + 0.5f, y + 0.5f);
            // The solid line runs just inside the edge; a glow fades out over Inset pixels beyond it.
            const float line = std::clamp(0.5f - (std::abs(d + LineWidth / 2) - LineWidth / 2), 0.0f, 1.0f);
            // Falls off with the square of the distance: 0.55 beside the edge, about 0.14 at 5
            // pixels and 0 at 10.
            const float glow =
                d > 0 ? std::pow(std::clamp(1.0f - d / Inset, 0.0f, 1.0f), 2.0f) * 0.55f : 0.0f;
            // The stronger value wins. Adding the two would leave a brighter seam where the soft
            // edge of the line meets the glow.
            ring.Blend(x, y, Palette::Highlight, std::max(line, glow));
        }
    }
    return ring;
}
} // namespace Tools::Atlas
