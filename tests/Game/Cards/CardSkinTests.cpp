/*
 * Checks how sprite names dress card faces. FrontElementsNameParser reads a name part by part into
 * an element, suits and ranks; CardSkin uses such names to give the 52 faces their sprites and to
 * find the back; CardSkinView lays one face out on scene objects. A sprite conflict, a bad name or
 * a missing back is logged and the skin is still built, while a face without a background makes
 * construction throw. The fixture records the log so that tests can compare messages and count
 * them.
 */
#include "Game/Cards/CardSkinView.h"
#include "Game/Cards/Skin/CardSkin.h"
#include "Game/Cards/Skin/FrontElementsNameParser.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "support/TableTestKit.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace Vantrel::Game::Cards;
using namespace Vantrel::Game::Cards::Skin;
using Engine::Rendering::Sprite;
using TestSupport::SquareSprite;
using Vantrel::Modules::Match::Model::CardId;
using Vantrel::Modules::Match::Model::CardRank;
using Vantrel::Modules::Match::Model::CardSuit;

// Keeps what the engine's log was told.
class LogRecorder final : public Engine::Diagnostics::ILogHandler
{
  public:
    void LogFormat(Engine::Diagnostics::LogType type, const std::string& message) override
    {
        (type == Engine::Diagnostics::LogType::Warning ? Warnings : Errors).push_back(message);
    }
    void LogException(const std::exception& error) override { Exceptions.push_back(error.what()); }

    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;
    std::vector<std::string> Exceptions;
};

class CardSkinTest : public testing::Test
{
  protected:
    // The members are built before this body runs, so _recorder already exists although it is
    // declared last.
    CardSkinTest() { _log.SetHandler(_recorder); }

    std::unique_ptr<CardSkin> Make(std::vector<Sprite> sprites)
    {
        return std::make_unique<CardSkin>(sprites, _log);
    }

    // A missing sprite gives an empty string, so a test can expect "" for an element that was left
    // without one.
    static std::string NameOf(const FrontSkin& skin, FrontElement element)
    {
        const Sprite* sprite = skin.TryGetFor(element);
        return sprite != nullptr ? sprite->Name : "";
    }

    Engine::Diagnostics::EngineLog _log;
    std::shared_ptr<LogRecorder> _recorder = std::make_shared<LogRecorder>();
};

// Returns the message of a std::invalid_argument, or an empty string if parse throws nothing;
// other exceptions pass through to the test.
std::string Error(auto parse)
{
    try
    {
        parse();
    }
    catch (const std::invalid_argument& error)
    {
        return error.what();
    }
    return "";
}

TEST(FrontElementsNameParser, ReadsElementSuitsAndRanksOfANameInAnyCase)
{
    const FrontElementsNameParser parser;
    EXPECT_EQ(parser.GetElementType("tl_h_a"), FrontElement::TopLeft);
    EXPECT_EQ(parser.GetSuits("tl_h_a"), std::vector<CardSuit>{CardSuit::Hearts});
    EXPECT_EQ(parser.GetRanks("tl_h_a"), std::vector<CardRank>{CardRank::Ace});
    // Underscores separate the parts: M is the element, B covers both black suits, and the
    // remaining J, Q and K are ranks.
    EXPECT_EQ(parser.GetSuits("M_B_J_Q_K"), (std::vector<CardSuit>{CardSuit::Clubs, CardSuit::Spades}));
    EXPECT_EQ(parser.GetRanks("M_B_J_Q_K"),
              (std::vector<CardRank>{CardRank::Jack, CardRank::Queen, CardRank::King}));
    EXPECT_EQ(parser.GetSuits("BG_R"), (std::vector<CardSuit>{CardSuit::Diamonds, CardSuit::Hearts}));
    EXPECT_EQ(parser.GetSuits("BG_U").size(), 4u);
    // Without a rank part the name covers the 13 ranks, listed from King down to Ace.
    const std::vector<CardRank> every = parser.GetRanks("BG_U");
    ASSERT_EQ(every.size(), 13u);
    EXPECT_EQ(every.front(), CardRank::King);
    EXPECT_EQ(every.back(), CardRank::Ace);
}

TEST(FrontElementsNameParser, NamesThatDoNotReadSayWhichPartIsWrong)
{
    const FrontElementsNameParser parser;
    // The suit between the two underscores is empty, so the message ends after the blank. A name
    // without a second part gets a message of its own.
    EXPECT_EQ(Error([&] { parser.GetSuits("TL__A"); }), "There are no suits marked as ");
    EXPECT_EQ(Error([&] { parser.GetSuits("TL"); }), "Trying to resolve suits from invalid file name TL");
    EXPECT_EQ(Error([&] { parser.GetElementType("XX_H"); }), "There is no position for XX key");
    EXPECT_EQ(Error([&] { parser.GetRanks("TL_H_1"); }), "There is no rank for 1 key");
}

TEST_F(CardSkinTest, TheGeneratedAtlasDressesEveryOneOfTheFiftyTwoFaces)
{
    std::ifstream file(std::string(VANTREL_BINARY_DIR) + "/assets/Resources/Cards/card_atlas.json");
    ASSERT_TRUE(file) << "the build's card atlas is missing";
    nlohmann::json manifest = nlohmann::json::parse(file);
    // The skin reads the card sprites; the pile sprites of the same picture are not card faces.
    auto& sprites = manifest["sprites"];
    sprites.erase(std::remove_if(sprites.begin(), sprites.end(),
                                 [](const nlohmann::json& sprite) { return sprite["group"] != "card"; }),
                  sprites.end());
    const auto atlas = Engine::Rendering::SpriteAtlas::Parse(manifest.dump(), Engine::Rendering::NoTexture,
                                                             manifest["width"], manifest["height"]);
    const auto skin = Make(atlas.Sprites());

    ASSERT_EQ(skin->FrontSkins().size(), 52u);
    ASSERT_NE(skin->GetBackSkin(), nullptr);
    EXPECT_EQ(skin->GetBackSkin()->Name, "Card_Back");
    // Both arrays are indexed below by the numeric value of the enums, so their order has to match
    // CardRank and CardSuit.
    const char* ranks[] = {"K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2", "A"};
    const char* suits[] = {"D", "H", "S", "C"};
    for (int index = 0; index < 52; ++index)
    {
        const CardId id = CardId::FromIndex(index);
        const FrontSkin& face = skin->GetFrontSkinFor(id.Rank, id.Suit);
        const std::string rank = ranks[static_cast<int>(id.Rank)];
        const std::string suit = suits[static_cast<int>(id.Suit)];
        // For the King of Diamonds this leads to TL_R_K, TR_D, M_D_K, BL_D and BR_R_K, which with
        // BG_U make six sprites. Two corners go by colour and rank, the other two by suit.
        const std::string colour = id.IsRed() ? "R" : "B";
        EXPECT_EQ(face.SpritesCount(), 6) << id.ToString();
        EXPECT_EQ(NameOf(face, FrontElement::Background), "BG_U");
        EXPECT_EQ(NameOf(face, FrontElement::TopLeft), "TL_" + colour + "_" + rank) << id.ToString();
        EXPECT_EQ(NameOf(face, FrontElement::TopRight), "TR_" + suit) << id.ToString();
        EXPECT_EQ(NameOf(face, FrontElement::Middle), "M_" + suit + "_" + rank) << id.ToString();
        EXPECT_EQ(NameOf(face, FrontElement::BottomLeft), "BL_" + suit) << id.ToString();
        EXPECT_EQ(NameOf(face, FrontElement::BottomRight), "BR_" + colour + "_" + rank) << id.ToString();
    }
    EXPECT_TRUE(_recorder->Warnings.empty());
    EXPECT_TRUE(_recorder->Errors.empty());
    EXPECT_TRUE(_recorder->Exceptions.empty());
}

TEST_F(CardSkinTest, LongerNamesWinAndEqualOnesWarnPerSharedCard)
{
    // The (Clone) ending is dropped from face names but kept in the back's. Order matters between
    // names of equal length: TL_H comes before TL_R and wins on Hearts, and BG_U comes before BG_R
    // and wins on red cards.
    const auto skin =
        Make({SquareSprite("BG_U(Clone)"), SquareSprite("TL_H(Clone)"), SquareSprite("TL_R(Clone)"),
              SquareSprite("TL_H_A(Clone)"), SquareSprite("Card_Back(Clone)"), SquareSprite("BG_R(Clone)")});

    EXPECT_EQ(NameOf(skin->GetFrontSkinFor(CardRank::Ace, CardSuit::Hearts), FrontElement::TopLeft),
              "TL_H_A");
    EXPECT_EQ(NameOf(skin->GetFrontSkinFor(CardRank::Two, CardSuit::Hearts), FrontElement::TopLeft), "TL_H");
    EXPECT_EQ(NameOf(skin->GetFrontSkinFor(CardRank::Two, CardSuit::Diamonds), FrontElement::TopLeft),
              "TL_R");
    EXPECT_EQ(NameOf(skin->GetFrontSkinFor(CardRank::Two, CardSuit::Clubs), FrontElement::TopLeft), "");
    EXPECT_EQ(NameOf(skin->GetFrontSkinFor(CardRank::Two, CardSuit::Diamonds), FrontElement::Background),
              "BG_U");
    EXPECT_EQ(skin->GetBackSkin()->Name, "Card_Back(Clone)");

    // TL_H meets TL_H_A on the Ace of Hearts, TL_R meets them on all thirteen Hearts, BG_R meets BG_U
    // on all 26 red cards.
    ASSERT_EQ(_recorder->Warnings.size(), 1u + 13u + 26u);
    // TL_H_A is in place first although it was passed in after TL_H and TL_R: longer names are
    // assigned before shorter ones, and a later one warns instead of replacing.
    EXPECT_EQ(_recorder->Warnings.front(),
              "Card Hearts Ace already has sprite TL_H_A assigned to TopLeft and you trying to assign TL_H");
}

TEST_F(CardSkinTest, ABadNameIsSkippedAndAMissingBackIsReported)
{
    // BG_U reaches the 52 cards, so the skin is built in spite of the bad name and the missing
    // back.
    const auto skin =
        Make({SquareSprite("BG_U"), SquareSprite("TL_X_A"), SquareSprite("M_H_10"), SquareSprite("M_H_9")});
    ASSERT_EQ(_recorder->Exceptions, std::vector<std::string>{"There are no suits marked as X"});
    EXPECT_EQ(_recorder->Errors, std::vector<std::string>{"No sprite for card back side."});
    EXPECT_EQ(skin->GetBackSkin(), nullptr);
    EXPECT_EQ(NameOf(skin->GetFrontSkinFor(CardRank::Ten, CardSuit::Hearts), FrontElement::Middle), "M_H_10");
}

TEST_F(CardSkinTest, AnAtlasThatLeavesACardWithoutBackgroundIsRefused)
{
    try
    {
        // BG_R covers the 26 red cards, which leaves the 26 black ones without a background.
        Make({SquareSprite("BG_R"), SquareSprite("Card_Back")});
        // Reached only if construction does not throw; an exception of another type is not caught
        // here and fails the test through the framework.
        FAIL() << "an atlas without black backgrounds was accepted";
    }
    catch (const InvalidCardAtlasError& error)
    {
        EXPECT_STREQ(error.what(),
                     "The card atlas has no background sprite (BG_...) for 26 of the 52 cards, [Clubs] "
                     "King first: the card faces cannot be laid out");
    }
}

TEST(CardSkinView, CornersSitOnTheBackgroundsEdgesAndMissingElementsAreSwitchedOff)
{
    Engine::Scene::Scene scene;
    std::vector<FrontElementData> slots;
    // This order fixes the slot numbers used in the cases below: 0 is the background, 1 to 4 are
    // the corners and 5 is the middle.
    for (FrontElement element : {FrontElement::Background, FrontElement::TopLeft, FrontElement::TopRight,
                                 FrontElement::BottomLeft, FrontElement::BottomRight, FrontElement::Middle})
    {
        Engine::Scene::GameObject& object = scene.CreateObject(std::string(ToString(element)));
        slots.push_back(
            {element, &object.GetTransform(), &object.AddComponent<Engine::Rendering::SpriteRenderer>()});
    }
    auto& back = scene.CreateObject("Back").AddComponent<Engine::Rendering::SpriteRenderer>();
    CardSkinView& view = scene.CreateObject("Face").AddComponent<CardSkinView>(slots, back);

    const Sprite background = SquareSprite("BG_U", 2.0f); // half extents 1 x 1
    const Sprite mark = SquareSprite("TL_U", 0.5f);       // half extents 0.25 x 0.25
    FrontSkin face(CardSuit::Spades, CardRank::Seven);
    face.AddSprite(FrontElement::Background, background);
    face.AddSprite(FrontElement::TopLeft, mark);
    face.AddSprite(FrontElement::TopRight, mark);
    face.AddSprite(FrontElement::BottomLeft, mark);
    face.AddSprite(FrontElement::BottomRight, mark);
    const Sprite cardBack = SquareSprite("Card_Back", 2.0f);
    view.ApplySkin(face, &cardBack);

    EXPECT_EQ(back.GetSprite()->Name, "Card_Back");
    struct Case
    {
        std::size_t Slot;
        Engine::Math::Vector3 Position;
    };
    // A corner's centre lies at the background's half extent less its own, 1 - 0.25 = 0.75, so the
    // mark touches both edges from inside. The signs pick the corner: slot 1, top left, is at
    // (-0.75, 0.75).
    for (const Case& c :
         {Case{1, {-0.75f, 0.75f, 0.0f}}, Case{2, {0.75f, 0.75f, 0.0f}}, Case{3, {-0.75f, -0.75f, 0.0f}},
          Case{4, {0.75f, -0.75f, 0.0f}}, Case{0, {0.0f, 0.0f, 0.0f}}})
    {
        EXPECT_EQ(slots[c.Slot].Transform->LocalPosition(), c.Position) << ToString(slots[c.Slot].Type);
        EXPECT_TRUE(slots[c.Slot].Transform->GetGameObject().ActiveSelf());
    }
    EXPECT_FALSE(slots[5].Transform->GetGameObject().ActiveSelf()); // no middle picture
}
} // namespace
