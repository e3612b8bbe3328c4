/*
 * Builds the whole set of faces in the constructor and afterwards only answers lookups. Initialize
 * makes an empty face per card, picks out the back, then hands the other sprites in order of name
 * length to AddToFrontSkins, which asks the parser which faces each one serves. The faces and the
 * back hold pointers into _sprites, so that vector must not grow, shrink or be reordered once they
 * are set. A last pass checks that each face has its background.
 */
#include "Game/Cards/Skin/CardSkin.h"

#include "engine/Diagnostics/EngineLog.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

namespace Vantrel::Game::Cards::Skin
{
namespace
{
using Modules::Match::Model::CardRank;
using Modules::Match::Model::CardSuit;

constexpr std::string_view CloneSuffix = "(Clone)";

// Each search resumes where the last erase happened, because the text behind the suffix has moved
// up to that index. In "BG_U(Clone)(Clone)" both suffixes are found at index 4, leaving "BG_U".
std::string WithoutCloneSuffix(std::string name)
{
    for (std::size_t at = name.find(CloneSuffix); at != std::string::npos; at = name.find(CloneSuffix, at))
    {
        name.erase(at, CloneSuffix.size());
    }
    return name;
}
} // namespace

CardSkin::CardSkin(std::span<const Engine::Rendering::Sprite> atlasSprites,
                   Engine::Diagnostics::EngineLog& log)
    : _sprites(atlasSprites.begin(), atlasSprites.end())
{
    Initialize(log);
}

void CardSkin::Initialize(Engine::Diagnostics::EngineLog& log)
{
    _frontSkins.reserve(Modules::Match::Model::DeckSize);
    for (int rank = 0; rank < Modules::Match::Model::RankCount; ++rank)
    {
        for (CardSuit suit : {CardSuit::Clubs, CardSuit::Spades, CardSuit::Hearts, CardSuit::Diamonds})
        {
            _frontSkins.emplace_back(suit, static_cast<CardRank>(rank), &log);
        }
    }

    // The match is case-sensitive. A further sprite with "Back" in its name stays among the faces
    // and has to read as a face name like the others.
    const auto back = std::find_if(_sprites.begin(), _sprites.end(),
                                   [](const Engine::Rendering::Sprite& sprite)
                                   { return sprite.Name.find("Back") != std::string::npos; });
    if (back == _sprites.end())
    {
        log.LogError("No sprite for card back side.");
    }
    else
    {
        _backSkin = &*back;
    }

    // Pointers are sorted instead of the sprites themselves: moving the sprites would leave
    // _backSkin pointing at a different one.
    std::vector<Engine::Rendering::Sprite*> faces;
    faces.reserve(_sprites.size());
    for (Engine::Rendering::Sprite& sprite : _sprites)
    {
        if (&sprite != _backSkin)
        {
            faces.push_back(&sprite);
        }
    }
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Engine::Rendering::Sprite* a, const Engine::Rendering::Sprite* b)
                     { return a->Name.size() > b->Name.size(); });
    for (Engine::Rendering::Sprite* sprite : faces)
    {
        // The suffix has to go before parsing: "BG_U(Clone)" would otherwise give the suit part
        // "U(CLONE)", which the parser refuses.
        sprite->Name = WithoutCloneSuffix(std::move(sprite->Name));
        // Caught per sprite, so one unreadable name costs only that sprite and the loop goes on
        // with the rest.
        try
        {
            AddToFrontSkins(*sprite);
        }
        catch (const std::exception& error)
        {
            log.LogException(error);
        }
    }

    const auto bare = std::count_if(_frontSkins.begin(), _frontSkins.end(),
                                    [](const FrontSkin& skin)
                                    { return skin.TryGetFor(FrontElement::Background) == nullptr; });
    if (bare > 0)
    {
        const auto first = std::find_if(_frontSkins.begin(), _frontSkins.end(),
                                        [](const FrontSkin& skin)
                                        { return skin.TryGetFor(FrontElement::Background) == nullptr; });
        // Thrown out of the constructor, so no CardSkin with an incomplete face ever comes into
        // being.
        throw InvalidCardAtlasError("The card atlas has no background sprite (BG_...) for " +
                                    std::to_string(bare) + " of the 52 cards, " +
                                    Modules::Match::Model::CardId(first->Suit(), first->Rank()).ToString() +
                                    " first: the card faces cannot be laid out");
    }
}

// All three parts are read before any face is touched, so a name that throws leaves the faces
// unchanged. "TL_R_A" goes to two faces, the Aces of Diamonds and Hearts, while "BG_U" goes to
// every face.
void CardSkin::AddToFrontSkins(const Engine::Rendering::Sprite& sprite)
{
    const std::vector<CardSuit> suits = _parser.GetSuits(sprite.Name);
    const std::vector<CardRank> ranks = _parser.GetRanks(sprite.Name);
    const FrontElement element = _parser.GetElementType(sprite.Name);
    for (CardSuit suit : suits)
    {
        for (CardRank rank : ranks)
        {
            for (FrontSkin& skin : _frontSkins)
            {
                if (skin.Suit() == suit && skin.Rank() == rank)
                {
                    skin.AddSprite(element, sprite);
                    break;
                }
            }
        }
    }
}

const Engine::Rendering::Sprite* CardSkin::GetBackSkin() const
{
    return _backSkin;
}

const FrontSkin& CardSkin::GetFrontSkinFor(CardRank rank, CardSuit suit) const
{
    for (const FrontSkin& skin : _frontSkins)
    {
        if (skin.Rank() == rank && skin.Suit() == suit)
        {
            return skin;
        }
    }
    // Initialize makes a face for each pair of suit and rank, so this is reached only with a value
    // outside those enums.
    throw std::out_of_range("No card face for " + Modules::Match::Model::CardId(suit, rank).ToString());
}
} // namespace Vantrel::Game::Cards::Skin
