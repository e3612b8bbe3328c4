/*
 * Builds the card atlas once, saves it, and checks the manifest and the picture as they come back
 * from disk. The fixture keeps the parsed manifest and the decoded surface in static members that
 * the tests only read, so the order of the tests does not matter. One group of tests reads sprite
 * names through a separate parser and checks that they cover each card without ambiguity. The
 * others look sprites up by name and compare their rectangles, borders and pivots with the card's
 * geometry, or sample their pixels for colour, transparency and pattern.
 */
#include "tools/atlas/CardAtlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <unistd.h>

namespace
{
using nlohmann::json;

struct Rect
{
    int X, Y, W, H;
};

Rect RectOf(const json& sprite)
{
    const json& r = sprite.at("rect");
    return {r.at("x").get<int>(), r.at("y").get<int>(), r.at("w").get<int>(), r.at("h").get<int>()};
}

// Channels are ints rather than bytes so that a failed check prints them as numbers, not
// characters.
struct Pixel
{
    int R, G, B, A;
};

// The atlas as a game would find it: drawn once, written to disk, read back from the files.
class CardAtlasFiles : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test processes running side by side out of each other's files, and
        // the removal clears what an earlier process with the same id may have left.
        Directory =
            std::filesystem::path(::testing::TempDir()) / ("tavik_card_atlas_" + std::to_string(::getpid()));
        std::filesystem::remove_all(Directory);
        Tools::Atlas::SaveCardAtlas(Tools::Atlas::BuildCardAtlas(Tools::Atlas::DefaultFontDirectory()),
                                    Directory);

        std::ifstream in(Directory / Tools::Atlas::AtlasManifestFile);
        Manifest = json::parse(in);
        SDL_Surface* loaded = IMG_Load((Directory / Tools::Atlas::AtlasImageFile).string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // At() reads four bytes per pixel in the order R, G, B, A. RGBA32 guarantees that layout
        // on either byte order, whatever format the image loader chose.
        Picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(Picture, nullptr);
    }

    static void TearDownTestSuite()
    {
        // SDL ignores a null surface here, so this also works when loading failed.
        SDL_FreeSurface(Picture);
        Picture = nullptr;
        std::filesystem::remove_all(Directory);
    }

    // Returns a reference into Manifest, so it stays valid while the suite runs. A missing name
    // throws, which fails the calling test at once instead of letting it go on with an empty
    // sprite.
    static const json& SpriteNamed(const std::string& name)
    {
        for (const json& sprite : Manifest.at("sprites"))
        {
            if (sprite.at("name") == name)
            {
                return sprite;
            }
        }
        throw std::out_of_range("no sprite " + name);
    }

    static Pixel At(int x, int y)
    {
        // Rows are stepped by pitch, the length of a row in bytes, because a surface may pad its
        // rows beyond 4 * w. Nothing checks the bounds, so callers must keep x and y inside the
        // picture.
        const auto* p = static_cast<const std::uint8_t*>(Picture->pixels) + y * Picture->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    static inline std::filesystem::path Directory;
    static inline json Manifest;
    static inline SDL_Surface* Picture = nullptr;
};

// The card skins' reading of a sprite name, written out from the naming rules: ELEMENT_SUIT[_RANK...],
// case-insensitive, suits H D S C, R (red), B (black), U (all), no rank part meaning every rank.
struct ParsedName
{
    std::string Element;
    std::set<std::string> Suits;
    std::set<std::string> Ranks;
};

const std::vector<std::string> AllRanks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
const std::vector<std::string> AllSuits{"H", "D", "S", "C"};

// Splits the name at underscores and checks each part against the known sets, giving nullopt as
// soon as one is unknown. "TL_R_Q" becomes element TL, suits H and D, rank Q; "BG_U" becomes BG
// with four suits and thirteen ranks; "Placeholder_Desk" fails on its first part.
std::optional<ParsedName> ParseName(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    std::vector<std::string> parts;
    std::stringstream stream(name);
    for (std::string part; std::getline(stream, part, '_');)
    {
        parts.push_back(part);
    }
    static const std::set<std::string> elements{"TL", "TR", "M", "BL", "BR", "BG", "LD", "RD"};
    static const std::map<std::string, std::set<std::string>> suits{{"H", {"H"}},
                                                                    {"D", {"D"}},
                                                                    {"S", {"S"}},
                                                                    {"C", {"C"}},
                                                                    {"R", {"H", "D"}},
                                                                    {"B", {"S", "C"}},
                                                                    {"U", {"H", "D", "S", "C"}}};
    // The length test must come first, as it guards the reads of parts[0] and parts[1].
    if (parts.size() < 2 || !elements.contains(parts[0]) || !suits.contains(parts[1]))
    {
        return std::nullopt;
    }
    ParsedName parsed{parts[0], suits.at(parts[1]), {}};
    for (std::size_t i = 2; i < parts.size(); ++i)
    {
        // A rank must match a whole part, so "10" is one rank and a stray suffix rejects the
        // entire name rather than being skipped.
        if (std::find(AllRanks.begin(), AllRanks.end(), parts[i]) == AllRanks.end())
        {
            return std::nullopt;
        }
        parsed.Ranks.insert(parts[i]);
    }
    if (parsed.Ranks.empty())
    {
        parsed.Ranks.insert(AllRanks.begin(), AllRanks.end());
    }
    return parsed;
}

TEST_F(CardAtlasFiles, EveryCardSpriteExceptTheBackParsesAsAFaceElement)
{
    for (const json& sprite : Manifest.at("sprites"))
    {
        const std::string name = sprite.at("name");
        // The back is no face element, so its name is exempt from the naming rules. Pile sprites
        // must fail the same parser, or a skin would take them for part of a card.
        if (sprite.at("group") == "card" && name.find("Back") == std::string::npos)
        {
            EXPECT_TRUE(ParseName(name).has_value()) << name;
        }
        if (sprite.at("group") == "pile")
        {
            EXPECT_FALSE(ParseName(name).has_value()) << name << " would be read as a card face element";
        }
    }
}

TEST_F(CardAtlasFiles, EachCardHasOneMostSpecificSpritePerPlacedElement)
{
    std::vector<std::pair<std::string, ParsedName>> faces;
    for (const json& sprite : Manifest.at("sprites"))
    {
        const std::string name = sprite.at("name");
        if (sprite.at("group") == "card")
        {
            if (auto parsed = ParseName(name))
            {
                faces.emplace_back(name, *parsed);
            }
        }
    }
    // LD and RD are valid in names but are not required here, so a card may lack them without
    // failing.
    for (const std::string element : {"BG", "TL", "TR", "M", "BL", "BR"})
    {
        for (const std::string& suit : AllSuits)
        {
            for (const std::string& rank : AllRanks)
            {
                // The longest name counts as the most specific: for the ace of hearts "M_H_A"
                // would beat "M_H". A longer match restarts the count at 1 and an equal one adds
                // to it, so matches of length 4, 6 and 6 end at 2 and fail, while 4 and 6 end at
                // 1.
                std::size_t longest = 0;
                int ofLongest = 0;
                for (const auto& [name, parsed] : faces)
                {
                    if (parsed.Element == element && parsed.Suits.contains(suit) &&
                        parsed.Ranks.contains(rank))
                    {
                        if (name.size() > longest)
                        {
                            longest = name.size();
                            ofLongest = 1;
                        }
                        else if (name.size() == longest)
                        {
                            ++ofLongest;
                        }
                    }
                }
                // None: the element is missing on that card. Two of one length: the skin keeps one
                // and warns about the other.
                EXPECT_EQ(ofLongest, 1) << element << " of " << rank << suit;
            }
        }
    }
}

TEST_F(CardAtlasFiles, OneBackAndTheFaceBackgroundAreCardSized)
{
    std::vector<std::string> backs;
    for (const json& sprite : Manifest.at("sprites"))
    {
        if (sprite.at("name").get<std::string>().find("Back") != std::string::npos)
        {
            backs.push_back(sprite.at("name"));
        }
    }
    // This has to stop the test on failure, because backs.front() below needs an element.
    ASSERT_EQ(backs.size(), 1u);
    for (const std::string& name : {backs.front(), std::string("BG_U")})
    {
        const json& sprite = SpriteNamed(name);
        // Pixels divided by pixels per unit give world units. At 100 pixels per unit, for
        // instance, a card of 1.25 by 1.85 units would be 125 by 185 pixels. The tolerance covers
        // only floating-point error, not a pixel of rounding.
        const double ppu = sprite.at("pixelsPerUnit").get<double>();
        EXPECT_NEAR(RectOf(sprite).W / ppu, 1.25, 1e-9) << name;
        EXPECT_NEAR(RectOf(sprite).H / ppu, 1.85, 1e-9) << name;
        EXPECT_EQ(sprite.at("group"), "card") << name;
    }
}

TEST_F(CardAtlasFiles, RectanglesLieInsideThePictureAndNeverOverlap)
{
    ASSERT_EQ(Manifest.at("width").get<int>(), Picture->w);
    ASSERT_EQ(Manifest.at("height").get<int>(), Picture->h);
    const json& sprites = Manifest.at("sprites");
    std::set<std::string> names;
    for (std::size_t i = 0; i < sprites.size(); ++i)
    {
        const Rect a = RectOf(sprites[i]);
        const std::string name = sprites[i].at("name");
        // SpriteNamed returns the first match, so a second sprite of the same name could never be
        // reached by the other tests.
        EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
        EXPECT_TRUE(a.X >= 0 && a.Y >= 0 && a.W > 0 && a.H > 0 && a.X + a.W <= Picture->w &&
                    a.Y + a.H <= Picture->h)
            << name;
        for (std::size_t j = i + 1; j < sprites.size(); ++j)
        {
            const Rect b = RectOf(sprites[j]);
            // Two rectangles are apart when one ends at or before the other's start on either
            // axis. Touching edges pass: this checks for shared pixels, not for padding.
            const bool apart = a.X + a.W <= b.X || b.X + b.W <= a.X || a.Y + a.H <= b.Y || b.Y + b.H <= a.Y;
            EXPECT_TRUE(apart) << name << " overlaps " << sprites[j].at("name");
        }
    }
}

TEST_F(CardAtlasFiles, PilePlaceholdersAndASlicedHighlightArePresent)
{
    for (const std::string name :
         {"Placeholder_Desk", "Placeholder_Foundation", "Placeholder_Stock", "Placeholder_Waste"})
    {
        EXPECT_EQ(SpriteNamed(name).at("group"), "pile") << name;
    }
    const json& highlight = SpriteNamed("Highlight");
    // A sprite without a border has no such key, and at() would throw on it, so its presence is
    // checked first.
    ASSERT_TRUE(highlight.contains("border"));
    const json& border = highlight.at("border");
    const Rect r = RectOf(highlight);
    EXPECT_GT(border.at("left").get<int>(), 0);
    EXPECT_GT(border.at("top").get<int>(), 0);
    // Something must be left in the middle to stretch.
    EXPECT_LT(border.at("left").get<int>() + border.at("right").get<int>(), r.W);
    EXPECT_LT(border.at("top").get<int>() + border.at("bottom").get<int>(), r.H);
}

TEST_F(CardAtlasFiles, TopMarksReadInTheStripAFannedCardShowsAndTheMiddleStaysBelowIt)
{
    const double ppu = Manifest.at("pixelsPerUnit").get<double>();
    // Heights here are in world units measured upwards from the card's centre. For a card 1.85
    // high, halfHeight is 0.925 and stripBottom is 0.925 - 0.617 = 0.308, so the visible strip is
    // about 0.617 high.
    const double halfHeight = RectOf(SpriteNamed("BG_U")).H / ppu / 2;
    // A face-up tableau card covers all but the top third of the card under it.
    const double stripBottom = halfHeight - 2 * halfHeight / 3;
    const auto heightOf = [&](const std::string& name) { return RectOf(SpriteNamed(name)).H / ppu; };
    for (const std::string& suit : AllSuits)
    {
        // The top left mark is shared by the two suits of a colour and varies by rank, the top
        // right one varies by suit alone, and the middle has a sprite for each suit and rank. The
        // names built below depend on this scheme.
        const std::string colour = suit == "H" || suit == "D" ? "R" : "B";
        for (const std::string& rank : AllRanks)
        {
            // Corner marks lie with their outer edges on the background's edges.
            EXPECT_GE(halfHeight - heightOf("TL_" + colour + "_" + rank), stripBottom - 1e-9) << rank << suit;
            EXPECT_GE(halfHeight - heightOf("TR_" + suit), stripBottom - 1e-9) << rank << suit;

            const json& middle = SpriteNamed("M_" + suit + "_" + rank);
            const double h = heightOf(middle.at("name"));
            const double pivotY = middle.at("pivot").at("y").get<double>();
            // The middle's pivot sits on the card's centre, so the sprite reaches (1 - pivotY) * h
            // above it and pivotY * h below. With h = 1 and pivotY = 0.7 on a 1.85 high card, the
            // top is at 0.3, under the strip's 0.308, and the bottom at -0.7, inside -0.925. A
            // pivot of 0.5 would put the top at 0.5 and fail.
            EXPECT_LE((1 - pivotY) * h, stripBottom + 1e-9) << rank << suit;
            EXPECT_GE(-pivotY * h, -halfHeight - 1e-9) << rank << suit;
        }
    }
}

TEST_F(CardAtlasFiles, MarksAreRedForHeartsAndDiamondsAndBlackForSpadesAndClubs)
{
    // The flag says whether the mark must be red. The list takes in corner marks, court cards and
    // pip cards of both colours.
    const std::vector<std::pair<std::string, bool>> cases{
        {"TR_H", true},   {"TR_D", true},     {"TR_S", false}, {"TR_C", false},
        {"TL_R_Q", true}, {"TL_B_Q", false},  {"M_H_A", true}, {"M_C_7", false},
        {"BL_D", true},   {"BR_B_10", false}, {"M_D_K", true}, {"M_S_J", false},
    };
    for (const auto& [name, red] : cases)
    {
        // Court panels are mostly tinted ground: judge them by their darkest, most coloured pixels.
        const Rect r = RectOf(SpriteNamed(name));
        int inkPixels = 0;
        for (int y = r.Y; y < r.Y + r.H; ++y)
        {
            for (int x = r.X; x < r.X + r.W; ++x)
            {
                // Edges averaged down from the drawing are partly transparent; the ink keeps its colour.
                const Pixel p = At(x, y);
                if (p.A < 128)
                {
                    continue;
                }
                // The two ranges leave a wide gap, so tinted ground and blended shades fall in
                // neither and are not judged. (200, 20, 40) counts as red, (30, 30, 30) as black,
                // and (120, 60, 60) as neither.
                const bool isRed = p.R > 160 && p.G < 80 && p.B < 80;
                const bool isBlack = p.R < 70 && p.G < 70 && p.B < 70;
                inkPixels += (red ? isRed : isBlack) ? 1 : 0;
                EXPECT_FALSE(red ? isBlack : isRed)
                    << name << " has ink of the other colour at " << x << "," << y;
            }
        }
        // Without a minimum of matching ink, a blank sprite would pass, having no pixel of the
        // wrong colour either.
        EXPECT_GT(inkPixels, 50) << name;
    }
}

TEST_F(CardAtlasFiles, FaceIsLightAndOpaqueWithRoundedCorners)
{
    const Rect face = RectOf(SpriteNamed("BG_U"));
    const Pixel centre = At(face.X + face.W / 2, face.Y + face.H / 2);
    EXPECT_EQ(centre.A, 255);
    // Taking the smallest channel demands that all three are bright, so a strong tint fails even
    // when the other two are at full value.
    EXPECT_GT(std::min({centre.R, centre.G, centre.B}), 230);
    // The sprite's rectangle is the card's bounding box, so its extreme corner pixels lie outside
    // the rounded outline and must be fully transparent. The last column and row are at W - 1 and
    // H - 1.
    EXPECT_EQ(At(face.X, face.Y).A, 0) << "corner should be cut round";
    EXPECT_EQ(At(face.X + face.W - 1, face.Y + face.H - 1).A, 0);
}

TEST_F(CardAtlasFiles, BackIsPatternedNotFlat)
{
    const std::string backName = []
    {
        for (const json& sprite : Manifest.at("sprites"))
        {
            if (sprite.at("name").get<std::string>().find("Back") != std::string::npos)
            {
                return sprite.at("name").get<std::string>();
            }
        }
        return std::string();
    }();
    const Rect back = RectOf(SpriteNamed(backName));
    EXPECT_EQ(At(back.X, back.Y).A, 0) << "corner should be cut round";
    // Walk across the upper part of the back, clear of borders and the middle: a pattern changes
    // brightness again and again; a flat fill does not.
    const int y = back.Y + back.H / 4;
    // The walk leaves out an eighth of the width at each side. For a back 125 pixels wide it
    // covers offsets 15 to 108.
    int changes = 0;
    bool wasLight = false;
    for (int x = back.X + back.W / 8; x < back.X + back.W * 7 / 8; ++x)
    {
        const Pixel p = At(x, y);
        EXPECT_EQ(p.A, 255);
        // Light means the three channels average above 95: (90, 95, 100) sums to 285 and is dark,
        // while (90, 95, 101) sums to 286 and is light.
        const bool light = p.R + p.G + p.B > 3 * 95;
        // The first pixel only sets wasLight. Counting it would compare it with the initial false
        // and add a change whenever the walk starts on a light pixel.
        changes += (x > back.X + back.W / 8 && light != wasLight) ? 1 : 0;
        wasLight = light;
    }
    EXPECT_GE(changes, 8);
}
} // namespace
