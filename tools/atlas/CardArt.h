#pragma once

// Draws the pieces the card atlas is made of: the face background, the back, the corner marks, the
// middle pictures of every rank, the empty-pile placeholders and the drop-target highlight.

#include "tools/atlas/CardDesign.h"
#include "tools/atlas/GlyphRenderer.h"
#include "tools/atlas/Image.h"

namespace Tools::Atlas
{
class CardArt
{
  public:
    explicit CardArt(GlyphRenderer& glyphs);

    Image FaceBackground() const;
    Image Back() const;
    // Rank letter of the top-left corner, in the suit colour, on a transparent ground.
    Image TopRank(const RankDesign& rank, Rgba ink);
    // Suit symbol of the top-right corner.
    Image TopSuit(const SuitDesign& suit);
    // The small marks of the bottom corners, already turned half a turn.
    Image BottomRank(const RankDesign& rank, Rgba ink);
    Image BottomSuit(const SuitDesign& suit);
    // Pips, the ace's large symbol or the court's figure; MiddleWidth x MiddleHeight.
    Image Middle(const RankDesign& rank, const SuitDesign& suit);

    // A card-sized outline for an empty pile, with an optional faint mark ("K", "A", an arrow).
    Image Placeholder(std::string_view mark) const;
    // A glowing ring, drawn small and stretched by 9-slicing; its fixed edges are HighlightBorder wide.
    Image Highlight() const;
    static constexpr int HighlightSize = 60;
    static constexpr int HighlightBorder = 24;

  private:
    Image Pips(const RankDesign& rank, const SuitDesign& suit);
    Image Ace(const SuitDesign& suit);
    Image Court(const RankDesign& rank, const SuitDesign& suit);
    Mask RankInk(const RankDesign& rank, int inkHeight, int maxWidth);

    GlyphRenderer& _glyphs;
};
} // namespace Tools::Atlas
