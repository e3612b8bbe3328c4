/*
 * Builds the card table on its own, without the game's match flow, and checks pictures of it
 * together with the state of its views. The fixture starts a host, has BuildTable make the piles,
 * gives them their ids and hands them to a TableView; Deal then makes a model from a preset, gets
 * card views from the pool and lays them out. The tests move cards by calling the pile views
 * directly and step frames to let the animations run. Deal must come before a pile is asked for
 * cards, and a Refresh needs later frames to finish its motion. Positions read from the piles are
 * turned into pixels by At.
 */
#include "Game/Cards/CardPool.h"
#include "Game/Constants/CardConstants.h"
#include "Game/DI/AnimationsInstaller.h"
#include "Game/Layout/LayoutProvider.h"
#include "Game/Layout/RawLayout.h"
#include "Game/Piles/DeskPileView.h"
#include "Game/Piles/FoundationPileView.h"
#include "Game/Piles/PileFacade.h"
#include "Game/Piles/SelectionPile.h"
#include "Game/Piles/StockPileView.h"
#include "Game/Piles/WastePileView.h"
#include "Game/TableView.h"
#include "Game/VFX/Foundation/IFoundationAnimation.h"
#include "Game/VFX/Score/IScoreAnimation.h"
#include "Modules/Match/Model/TableFactory.h"
#include "app/GameHost.h"
#include "app/Scene/CardBuilder.h"
#include "app/Scene/TableAtlases.h"
#include "app/Scene/TableBuilder.h"
#include "app/Scene/TableLayers.h"
#include "app/Scene/TableLayout.h"
#include "engine/Core/Clock.h"
#include "engine/Rendering/Camera.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlRenderDevice.h"
#include "support/TableTestKit.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using namespace Vantrel::Game;
using Engine::Math::Vector2;
using Engine::Rendering::Rgba8;
using Vantrel::Modules::Match::Model::ITable;
using Vantrel::Modules::Match::Model::PileId;
using Vantrel::Modules::Match::Model::PileType;

const std::filesystem::path Resources = std::filesystem::path(VANTREL_BINARY_DIR) / "assets" / "Resources";

std::filesystem::path OutputFolder()
{
    const auto folder = std::filesystem::path(VANTREL_BINARY_DIR) / "test-output" / "table";
    std::filesystem::create_directories(folder);
    return folder;
}

// Returns the whole file as one string. A file that cannot be opened gives an empty string, not an
// error.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The table scene of the game on the SDL backend's offscreen surface, with the services the table's
// views take from the host's container (the effects do nothing), dealt from a shipped preset through
// the table view's forced refresh.
class TableScreenshot
{
  public:
    explicit TableScreenshot(Engine::Rendering::PixelSize size)
        : _backend({.Title = "Tavik", .Size = size, .Offscreen = true, .Audio = false}),
          _atlases(App::Scene::LoadTableAtlases(Resources, &_backend.Device())),
          _data(std::filesystem::temp_directory_path() / ("tavik-table-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(_data);
        App::GameHostOptions options;
        options.ResourceRoot = Resources;
        options.DataFolder = _data;
        options.Clock = &_clock;
        options.CardAtlas = &_atlases.Cards;
        // The callback may run while the host is still being constructed. That works because
        // _effects, which Bind lends out, is declared before _host and so already exists.
        options.ExtraBindings = [this](Di::DiContainer& container) { Bind(container); };
        _host = std::make_unique<App::GameHost>(std::move(options), _backend);
        // The camera belongs to the host, so it can be bound only after the host has been made,
        // unlike the bindings passed in the options.
        _host->Container().Bind<Engine::Rendering::Camera>().FromInstance(
            TestSupport::Borrow(_host->MainCamera()));

        // The layers are defined before BuildTable creates the objects of the table. The
        // subscription is kept in a member so that it lasts as long as the fixture.
        _layers = App::Scene::DefineTableLayers(_host->Scene().Layers(), _host->SortingLayers());
        Table = App::Scene::BuildTable(
            _host->Scene(), {_host->Screen(), _host->Events(), _host->MainCamera().GetGameObject()},
            _atlases.Piles);
        std::vector<Piles::IPileFacade*> piles;
        for (std::size_t i = 0; i < Table.DeskPiles.size(); ++i)
        {
            // Ids follow the piles' index, so desk 0 is the first tableau pile and desk 6 the
            // last. They are set before the TableView receives the list, and Pile() looks piles up
            // by them later.
            Table.DeskPiles[i]->View().SetId({PileType::Desk, static_cast<int>(i)});
            piles.push_back(Table.DeskPiles[i]);
        }
        for (std::size_t i = 0; i < Table.FoundationPiles.size(); ++i)
        {
            Table.FoundationPiles[i]->View().SetId({PileType::Foundation, static_cast<int>(i)});
            piles.push_back(Table.FoundationPiles[i]);
        }
        Table.WastePile->View().SetId({PileType::Waste, 0});
        piles.push_back(Table.WastePile);
        Table.StockPile->View().SetId({PileType::Stock, 0});
        piles.push_back(Table.StockPile);
        View = std::make_unique<TableView>(piles, *Table.SelectionPile);
        // The pool makes its cards through this callback, which builds them into the host's scene
        // under Table.CardPool. It therefore needs both to exist already, and both to stay in
        // place while the pool is in use.
        _pool = std::make_unique<Cards::CardPool>(
            _host->Container().Resolve<Cards::Skin::ICardSkin>(),
            Cards::CardPoolSettings{[this]() -> Cards::CardFacade&
                                    { return App::Scene::BuildCard(_host->Scene(), Table.CardPool); },
                                    52});
        Frames(1);
    }

    ~TableScreenshot()
    {
        // Shutdown runs in the destructor's body, while the views, the model and the pool are all
        // still alive; the members are destroyed afterwards.
        _host->Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }

    // A shipped regular deal, laid out at once as a new match is.
    void Deal()
    {
        const auto raw = Layout::PresetReader::Read(
            ReadText(Resources / "LayoutPresets/Regular/regular_0.json"), "regular_0");
        // The preset goes through two steps: Convert turns the raw file data into a layout, and
        // the factory makes the match model from that.
        Model = Vantrel::Modules::Match::Model::TableFactory().CreateFromLayout(
            Layout::LayoutProvider::Convert("regular_0", raw));
        // The helper's state is static and so shared by all fixtures in the process. Resetting it
        // keeps one test's drawing orders from depending on the tests before it.
        Helpers::SortingOrderHelper::ResetAnimationSortingOrder();
        // ForceRefresh is given the model alone, so the view must already know the card views that
        // belong to the model's cards.
        View->RegisterCardViews(_pool->Provide(Model->Cards()));
        View->ForceRefresh(*Model);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // Time passes through the step's argument; this helper does not advance _clock.
            _host->Step(1.0 / 60.0);
        }
    }

    Engine::Rendering::Image Shoot(const std::string& name)
    {
        // Draws the changes made since the last step. In a test that watches a flight this frame
        // has to be added to the count.
        Frames(1);
        Engine::Rendering::Image picture = _host->Renderer()->Screenshot();
        const auto bytes = Engine::Backends::Sdl::EncodePng(picture);
        std::ofstream(OutputFolder() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return picture;
    }

    // The pixel of a world point.
    Rgba8 At(const Engine::Rendering::Image& picture, Vector2 world) const
    {
        // The y axis is flipped as image rows run downwards: in a picture 960 high, screen y 0 is
        // row 959. There is no clamping, so the point has to lie within the picture.
        const Engine::Math::Vector3 screen = _host->MainCamera().WorldToScreenPoint({world.x, world.y, 0.0f});
        return picture.GetPixel(static_cast<int>(screen.x),
                                picture.Height() - 1 - static_cast<int>(screen.y));
    }

    Piles::IPileView& Pile(PileId id) const { return View->GetPile(id).View(); }

    App::Scene::TableScene Table;
    std::unique_ptr<TableView> View;
    std::unique_ptr<ITable> Model;

  private:
    // One object serves both effect interfaces; the two Play overloads are told apart by their
    // argument type.
    class NoEffects final : public VFX::Score::IScoreAnimation, public VFX::Foundation::IFoundationAnimation
    {
      public:
        void Play(const VFX::Score::AnimationData&) override {}
        void Play(const VFX::Foundation::AnimationData&) override {}
    };

    void Bind(Di::DiContainer& container)
    {
        container.Bind<VFX::Score::IScoreAnimation, VFX::Foundation::IFoundationAnimation>().FromInstance(
            TestSupport::Borrow(_effects));
        // Only the score and foundation effects are replaced. The card animations are bound by the
        // game's own installer, so the flights in these tests are the real ones.
        DI::AnimationsInstaller::BindCardAnimations(container);
    }

    // Members are destroyed from the bottom up: the pool and the layers' subscription, then the
    // host, and only then the effects, clock, atlases and backend it was given. A new member that
    // the host borrows belongs above _host.
    Engine::Backends::Sdl::SdlBackend _backend;
    App::Scene::TableAtlases _atlases;
    std::filesystem::path _data;
    Engine::Core::ManualClock _clock;
    NoEffects _effects;
    std::unique_ptr<App::GameHost> _host;
    Lifetime::Subscription _layers;
    std::unique_ptr<Cards::CardPool> _pool;
};

// Points of a card, from its centre, where nothing but the plain face or the back's lattice shows.
constexpr Vector2 FaceMargin{-0.57f, -0.15f};
// Near the top edge, as that strip is what stays visible of a card when the next one in the pile
// covers the rest.
constexpr Vector2 BackStrip{0.35f, 0.8f};

bool IsFace(Rgba8 p)
{
    return p.R > 200 && p.G > 200 && p.B > 190;
}
bool IsBack(Rgba8 p)
{
    return p.B > p.R + 40 && p.B > 90;
}
// Green has to lead red by more than 40 and blue by more than 20. (30, 90, 50) passes; any grey
// fails.
bool IsTable(Rgba8 p)
{
    return p.G > p.R + 40 && p.G > p.B + 20;
}

TEST(TableScreenshot, AFreshDealShowsTheWholeTableAtEveryAspect)
{
    struct Case
    {
        const char* File;
        Engine::Rendering::PixelSize Size;
    };
    for (const Case c : {Case{"table-9x16.png", {540, 960}}, Case{"table-9x19.5.png", {540, 1170}},
                         Case{"table-3x4.png", {720, 960}}})
    {
        // The size is fixed when the backend is created, so each shape needs a new fixture and a
        // new deal.
        TableScreenshot table(c.Size);
        table.Deal();
        const Engine::Rendering::Image picture = table.Shoot(c.File);
        ASSERT_EQ(picture.Width(), c.Size.W);

        // Each tableau pile shows its top card face up where the layout puts it (its left margin is
        // plain face), every card below it face down (the top strip of the first card shows the back's
        // lattice): the first pile's single card, the last pile's seventh.
        for (int desk = 0; desk < 7; ++desk)
        {
            Piles::IPileView& pile = table.Pile({PileType::Desk, desk});
            // Pile number n is dealt n + 1 cards, so index n is its top card: index 0 on the first
            // pile, index 6 on the last. Card positions are relative to the pile, hence the sum.
            const Vector2 top = pile.Position() + pile.GetCardPosition(desk);
            EXPECT_TRUE(IsFace(table.At(picture, top + FaceMargin))) << c.File << " desk " << desk;
            // The first pile has a single, open card and so no covered one to look at.
            if (desk > 0)
            {
                EXPECT_TRUE(IsBack(table.At(picture, pile.Position() + BackStrip)))
                    << c.File << " desk " << desk;
            }
        }
        // The stock shows its back, the gap between the foundations and the waste the baize. Nothing
        // is cut off: the stock's right edge and the first tableau card's left edge are in the picture.
        const Vector2 stock = table.Pile({PileType::Stock, 0}).Position();
        EXPECT_TRUE(IsBack(table.At(picture, stock + Vector2{0.5f, -0.6f}))) << c.File;
        EXPECT_TRUE(IsTable(
            table.At(picture, {App::Scene::TableLayout::ColumnX(4), App::Scene::TableLayout::TopRowY})))
            << c.File;
        EXPECT_TRUE(IsFace(table.At(picture, table.Pile({PileType::Desk, 0}).Position() + FaceMargin)))
            << c.File;
    }
}

TEST(TableScreenshot, ACardMidDragHangsOverTheTableWithItsTargetLit)
{
    TableScreenshot table({540, 960});
    table.Deal();
    // What the drag source does when the top card of the last tableau pile is grabbed.
    Piles::IPileView& source = table.Pile({PileType::Desk, 6});
    Cards::ICardFacade* grabbed = nullptr;
    ASSERT_TRUE(source.TryGetLastCard(grabbed));
    auto& slice = source.GetCardsSliceFrom(*grabbed);
    // The cards are copied out before the slice is disposed, because the list is still needed
    // afterwards, for the removal from the pile and for the selection.
    const std::vector<Cards::ICardFacade*> dragged(slice.begin(), slice.end());
    slice.Dispose();
    source.RemoveCards(dragged);
    // The selection is moved to the card before it takes it over, so the drag starts from where
    // the card lies.
    table.View->Selection().SetPosition(grabbed->View().Position());
    table.View->Selection().PutCards(dragged);
    for (Piles::IPileFacade* pile : table.View->DroppablePiles())
    {
        // Tracking is switched on for the piles before the hover event is raised, so that the
        // target is already following it.
        pile->SetHighlightTracking(true);
    }
    Piles::IPileFacade& target = table.View->GetPile({PileType::Desk, 3});
    // Raised by hand in place of a pointer entering the pile.
    target.Input().HoverEvent().Invoke(true);
    // Desk 3 holds four cards, so index 3 is its top one. The offset puts the dragged card a
    // little right of it and lower.
    const Vector2 over = target.View().Position() + target.View().GetCardPosition(3) + Vector2{0.3f, -0.5f};
    for (int frame = 0; frame < 20; ++frame)
    {
        // Move is called again in each frame, as during a real drag, which gives the selection 20
        // frames to reach the point.
        table.View->Selection().Move(over);
        table.Frames(1);
    }
    const Engine::Rendering::Image picture = table.Shoot("table-drag.png");

    EXPECT_TRUE(IsFace(table.At(picture, over + FaceMargin))) << "the dragged card, above the pile";
    // The lit pile's glow shows beside its cards, left of the tableau's first card.
    const Rgba8 glow = table.At(picture, target.View().Position() + Vector2{-0.66f, 0.0f});
    // High red and green with low blue is a warm glow. A card face fails the last of the three
    // checks, since its blue is above 190.
    EXPECT_GT(glow.R, 180);
    EXPECT_GT(glow.G, 140);
    EXPECT_LT(glow.B, 140);
    // Where the card was: the card below it, face down.
    EXPECT_TRUE(
        IsBack(table.At(picture, source.Position() + source.GetCardPosition(5) + Vector2{0.4f, -0.6f})));
}

TEST(TableScreenshot, CardsMidFlightAreDrawnAboveTheTableTiltedAndLifted)
{
    TableScreenshot table({540, 960});
    table.Deal();
    // Three stock cards fly to the waste, one after the other, and a tableau card goes to a foundation.
    Piles::IPileView& stock = table.Pile({PileType::Stock, 0});
    Piles::IPileView& waste = table.Pile({PileType::Waste, 0});
    for (int i = 0; i < 3; ++i)
    {
        Cards::ICardFacade* top = nullptr;
        ASSERT_TRUE(stock.TryGetLastCard(top));
        // The card is opened before it changes piles, so that the waste's refresh already deals
        // with an open card.
        top->Info().SetIsOpen(true);
        const std::vector<Cards::ICardFacade*> moved{top};
        stock.RemoveCards(moved);
        waste.AddCards(moved);
        Async::Task<> landing = waste.Refresh({}, nullptr, true);
        // Four frames between the starts stagger the three flights, instead of sending the cards
        // off together.
        table.Frames(4);
    }
    Piles::IPileView& desk = table.Pile({PileType::Desk, 0});
    Cards::ICardFacade* single = nullptr;
    ASSERT_TRUE(desk.TryGetLastCard(single));
    const std::vector<Cards::ICardFacade*> toFoundation{single};
    desk.RemoveCards(toFoundation);
    table.Pile({PileType::Foundation, 2}).AddCards(toFoundation);
    Async::Task<> flying = table.Pile({PileType::Foundation, 2}).Refresh({}, nullptr, true);
    // With the frame in Shoot the card is nine frames into its flight when the picture is taken,
    // and the checks below rely on it still being in the air.
    table.Frames(8);
    const Engine::Rendering::Image picture = table.Shoot("table-flight.png");

    EXPECT_FALSE(flying.IsCompleted());
    EXPECT_GT(single->View().Order(), 100) << "drawn above the resting cards";
    EXPECT_GT(single->View().Transform().LocalScale().x, 1.02f);
    EXPECT_NE(single->View().Transform().LocalEulerAngles().z, 0.0f);
    EXPECT_TRUE(IsFace(table.At(picture, single->View().Position() + Vector2{-0.55f, -0.15f})));
    // Makes 39 frames since the refresh, 0.65 seconds, by which time the flight has to be over.
    table.Frames(30);
    EXPECT_TRUE(flying.IsCompletedSuccessfully());
    EXPECT_EQ(single->View().Position(), table.Pile({PileType::Foundation, 2}).Position());
}
} // namespace
