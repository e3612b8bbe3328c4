#pragma once

// What the card atlas holds and how big things are: suits and ranks with the codes the card skins
// read from sprite names, the card's size in pixels at the atlas's resolution, and the colours.

#include "tools/atlas/Image.h"

#include <array>
#include <string_view>

namespace Tools::Atlas
{
struct SuitDesign
{
    std::string_view Code;  // "H", "D", "S", "C"
    std::string_view Glyph; // the suit symbol, UTF-8
    bool IsRed = false;
};

inline constexpr std::array<SuitDesign, 4> SuitDesigns{{
    {"H", "\u2665", true},
    {"D", "\u2666", true},
    {"S", "\u2660", false},
    {"C", "\u2663", false},
}};

enum class RankKind
{
    Pips,
    Ace,
    Court
};

struct RankDesign
{
    std::string_view Code; // the rank code of sprite names, also the letter printed in the corner
    RankKind Kind = RankKind::Pips;
    int Pips = 0;                 // number of suit symbols in the middle of a pip card
    std::string_view CourtFigure; // chess figure drawn on a court card, UTF-8
};

inline constexpr std::array<RankDesign, 13> RankDesigns{{
    {"A", RankKind::Ace, 1, ""},
    {"2", RankKind::Pips, 2, ""},
    {"3", RankKind::Pips, 3, ""},
    {"4", RankKind::Pips, 4, ""},
    {"5", RankKind::Pips, 5, ""},
    {"6", RankKind::Pips, 6, ""},
    {"7", RankKind::Pips, 7, ""},
    {"8", RankKind::Pips, 8, ""},
    {"9", RankKind::Pips, 9, ""},
    {"10", RankKind::Pips, 10, ""},
    {"J", RankKind::Court, 0, "\u265E"},
    {"Q", RankKind::Court, 0, "\u265B"},
    {"K", RankKind::Court, 0, "\u265A"},
}};

// Sizes in drawing pixels. A card is 1.25 x 1.85 world units. The art is drawn at PixelsPerUnit
// and each sprite is then shrunk to StoredPixelsPerUnit, a little finer than a card needs in a
// 720-pixel-high window (82 pixels a unit): drawing large and averaging down smooths every edge,
// and the smaller atlas is what the game keeps in memory.
struct CardGeometry
{
    static constexpr int PixelsPerUnit = 160;
    static constexpr int StoredPixelsPerUnit = 100;
    static constexpr int CardWidth = 125 * PixelsPerUnit / 100;  // 200
    static constexpr int CardHeight = 185 * PixelsPerUnit / 100; // 296
    static constexpr float CornerRadius = 14.0f;

    // Marks in the top corners: they must read within the strip of a card that a face-up card laid
    // over it leaves visible (a third of the card's height).
    static constexpr int TopMarkWidth = 68;
    static constexpr int TopMarkHeight = 88;
    static constexpr int TopMarkInset = 11;
    static constexpr int RankInkHeight = 58;
    static constexpr int SuitMarkInk = 46;
    // Smaller marks in the bottom corners, turned half a turn.
    static constexpr int BottomMarkWidth = 38;
    static constexpr int BottomMarkHeight = 52;
    static constexpr int BottomMarkInset = 8;

    // A face-up tableau card laid over this one leaves this much of it visible: the top marks must
    // read within it and nothing else may show there.
    static constexpr int FannedStrip = CardHeight / 3;
    static_assert(TopMarkHeight <= FannedStrip);

    // The middle picture fills the card below that strip.
    static constexpr int MiddleLeft = 14;
    static constexpr int MiddleTop = FannedStrip + 2;
    static constexpr int MiddleWidth = CardWidth - 2 * MiddleLeft;
    static constexpr int MiddleHeight = CardHeight - MiddleTop - 12;
    static constexpr int PipInkWidth = 34;
    static constexpr int PipInkHeight = 38;
};

struct Palette
{
    static constexpr Rgba Red{204, 28, 40, 255};
    static constexpr Rgba Black{24, 24, 30, 255};
    static constexpr Rgba Face{252, 250, 243, 255};
    static constexpr Rgba FaceEdge{178, 176, 168, 255};
    static constexpr Rgba RedCourt{252, 232, 230, 255};
    static constexpr Rgba BlackCourt{232, 236, 242, 255};
    static constexpr Rgba BackBlue{28, 68, 138, 255};
    static constexpr Rgba BackLattice{70, 118, 192, 255};
    static constexpr Rgba BackDeep{18, 44, 98, 255};
    static constexpr Rgba Gold{236, 196, 92, 255};
    static constexpr Rgba White{255, 255, 255, 255};
    static constexpr Rgba Highlight{255, 214, 80, 255};

    static constexpr Rgba Ink(const SuitDesign& suit) { return suit.IsRed ? Red : Black; }
};
} // namespace Tools::Atlas
