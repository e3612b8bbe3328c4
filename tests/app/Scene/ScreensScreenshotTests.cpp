// Pictures of the game's screens and animations on the SDL backend's offscreen surface, written into
// the build folder (test-output/screens), with a few pixel checks each: the game screen at several
// aspects and under a notch, score popups and a landing burst, a deal mid-flight, the ghost cards of
// a hint, each win figure and the classic flight's trail.

#include "Core/DevOptions/GameOptions.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Cards/ICardView.h"
#include "Game/Command/HintCommand.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Constants/StorageConstants.h"
#include "Game/Game.h"
#include "Game/ICommandFactory.h"
#include "Game/ITableView.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "Game/WinAnimations/ClassicWinAnimation.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/Storage/IStorageModule.h"
#include "app/GameHost.h"
#include "app/Scene/GameScene.h"
#include "app/Scene/TableAtlases.h"
#include "engine/Core/Clock.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlRenderDevice.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
using namespace Vantrel::Game;
using Engine::Math::Vector2;
using Engine::Rendering::Image;
using Engine::Rendering::Rgba8;
using Vantrel::Core::DevOptions::GameOptions;
namespace M = Vantrel::Modules::Match::Model;

// The assets are read from the build tree, so the build has to have put them there before these
// tests run.
const std::filesystem::path Resources = std::filesystem::path(VANTREL_BINARY_DIR) / "assets" / "Resources";

std::filesystem::path OutputFolder()
{
    const auto folder = std::filesystem::path(VANTREL_BINARY_DIR) / "test-output" / "screens";
    std::filesystem::create_directories(folder);
    return folder;
}

// The whole game on the offscreen surface, on a manual clock, starting with the given deal.
class GameShot
{
  public:
    // The backend comes first, since the atlases are loaded onto its device. The data folder's
    // name carries the process id, so test processes running side by side do not share storage.
    // The host and the scene are made in the body, once the options can point at the finished
    // clock and atlas.
    GameShot(Engine::Rendering::PixelSize size, const std::string& deal,
             std::function<void(Engine::Platform::Screen&)> device = {})
        : _backend({.Title = "Tavik", .Size = size, .Offscreen = true, .Audio = false}),
          _atlases(App::Scene::LoadTableAtlases(Resources, &_backend.Device())),
          _data(std::filesystem::temp_directory_path() / ("tavik-screens-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(_data);
        App::GameHostOptions options;
        options.ResourceRoot = Resources;
        options.DataFolder = _data;
        // The clock moves when Seconds advances it, not with real time, so a picture taken after a
        // given number of frames does not depend on the machine's speed.
        options.Clock = &_clock;
        options.CardAtlas = &_atlases.Cards;
        _host = std::make_unique<App::GameHost>(std::move(options), _backend);
        if (device)
        {
            // The callback runs between the host's creation and the scene's, so the scene is built
            // with the screen's safe area already in place.
            device(_host->Screen());
        }
        // GameOptions is a singleton that outlives this object. The deal is therefore set anew for
        // each shot, and before GameScene is constructed.
        GameOptions::Instance().SetLayoutId(deal);
        // The tutorial has been seen, so that the match starts at once.
        _host->Container().Resolve<Vantrel::Modules::Storage::IStorageModule>()->Set<bool>(
            std::string(Constants::StorageConstants::FirstLaunchTutorial), true);
        _scene = std::make_unique<App::Scene::GameScene>(*_host, _atlases.Piles);
    }

    ~GameShot()
    {
        // The scene was built on a reference to the host, so it goes first, then the host shuts
        // down, and the storage folder is removed last. The error_code overload keeps a failed
        // removal from throwing out of the destructor.
        _scene.reset();
        _host->Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }

    // Runs whole frames of a sixtieth of a second. A duration that is no multiple of that is
    // rounded up to the next frame.
    void Seconds(double seconds)
    {
        // The small tolerance absorbs the rounding error of adding up sixtieths. For 0.5 s the sum
        // after 30 steps may fall a hair short of 0.5, and without the tolerance a 31st frame
        // would run. For a single sixtieth the loop runs exactly once.
        for (double done = 0.0; done < seconds - 1e-9; done += 1.0 / 60.0)
        {
            // The clock moves before the step, so the frame already sees its new time.
            _clock.Advance(1.0 / 60.0);
            _host->Step(1.0 / 60.0);
        }
    }
    // Frames until the match is dealt, shown and takes moves, then a little more.
    void WaitUntilPlaying()
    {
        // The limit of 900 frames is 15 seconds of game time. It turns a match that never starts
        // into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 900 && !_scene->Game().IsPlaying(); ++frame)
        {
            Seconds(1.0 / 60.0);
        }
        ASSERT_TRUE(_scene->Game().IsPlaying());
        Seconds(0.5);
    }

    Image Shoot(const std::string& name)
    {
        // The extra frame draws whatever has changed since the last step. It also counts for the
        // animations: after Seconds(0.75), which is 45 frames, the picture shows the 46th.
        Seconds(1.0 / 60.0);
        Image picture = _host->Renderer()->Screenshot();
        const auto bytes = Engine::Backends::Sdl::EncodePng(picture);
        // Binary mode keeps the PNG's bytes untranslated, and the temporary stream closes the file
        // at the end of the statement.
        std::ofstream(OutputFolder() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return picture;
    }

    // The pixel of a world point, and the picture's pixel of a screen point (y up).
    Rgba8 At(const Image& picture, Vector2 world) const
    {
        const auto screen = _host->MainCamera().WorldToScreenPoint({world.x, world.y, 0.0f});
        return Pixel(picture, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    static Rgba8 Pixel(const Image& picture, int x, int yUp)
    {
        // Image rows count from the top and screen points from the bottom, so y is flipped: in a
        // picture 960 high, yUp 0 is row 959 and yUp 959 is row 0. Clamping makes a point outside
        // the picture read the nearest edge pixel, so a box that reaches past the edge counts edge
        // pixels repeatedly.
        return picture.GetPixel(std::clamp(x, 0, picture.Width() - 1),
                                std::clamp(picture.Height() - 1 - yUp, 0, picture.Height() - 1));
    }
    // How many pixels of the world box (centre, size) match.
    int Count(const Image& picture, Vector2 centre, Vector2 size, bool (*match)(Rgba8)) const
    {
        // The box is given in world units and its two corners are projected to pixels. The same
        // box therefore covers a different number of pixels at another picture size, which the
        // callers' thresholds have to allow for.
        const auto low =
            _host->MainCamera().WorldToScreenPoint({centre.x - size.x / 2, centre.y - size.y / 2, 0});
        const auto high =
            _host->MainCamera().WorldToScreenPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0});
        int count = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
                count += match(Pixel(picture, x, y)) ? 1 : 0;
        return count;
    }
    Vector2 WorldOf(const char* object) const
    {
        Engine::Scene::GameObject* found = _host->Scene().Find(object);
        // A fatal assertion cannot be used in a function that returns a value, so a missing object
        // is recorded as a failure here and the origin is returned instead of following a null
        // pointer.
        EXPECT_NE(found, nullptr) << object;
        return found != nullptr ? found->GetTransform().Position().XY() : Vector2{};
    }

    App::GameHost& Host() { return *_host; }
    App::Scene::GameScene& Scene() { return *_scene; }
    ITableView& Table() { return _scene->TableView(); }
    M::ITable& Model()
    {
        return const_cast<M::ITable&>(*_host->Container()
                                           .Resolve<Vantrel::Modules::Match::Module::IMatchModule>()
                                           ->Current()
                                           .Info()
                                           .Table());
    }

  private:
    // The order of these members matters. The host holds pointers to the clock and the card atlas
    // and a reference to the backend, and the scene refers to the host, so each must be declared
    // after what it uses and is destroyed before it.
    Engine::Backends::Sdl::SdlBackend _backend;
    App::Scene::TableAtlases _atlases;
    std::filesystem::path _data;
    Engine::Core::ManualClock _clock;
    std::unique_ptr<App::GameHost> _host;
    std::unique_ptr<App::Scene::GameScene> _scene;
};

bool IsFace(Rgba8 p)
{
    // Light in all three channels, with a little less asked of blue. IsWhite is stricter: (210,
    // 210, 200) passes here and fails there.
    return p.R > 200 && p.G > 200 && p.B > 190;
}
bool IsBack(Rgba8 p)
{
    // Asks for a lead of blue over red, so a grey or white pixel fails however bright it is.
    return p.B > p.R + 40 && p.B > 90;
}
bool IsTable(Rgba8 p)
{
    // The floor of 70 on green keeps this apart from IsPlate, which wants green below 70, so no
    // pixel can match both.
    return p.G > p.R + 40 && p.G > p.B + 20 && p.G > 70;
}
bool IsWhite(Rgba8 p)
{
    return p.R > 225 && p.G > 225 && p.B > 225;
}
// A button's dark plate over the table.
bool IsPlate(Rgba8 p)
{
    return p.G > p.R && p.G < 70 && p.G > 20;
}

TEST(ScreensScreenshot, TheGameScreenSitsOnTheSafeAreaAtEveryAspect)
{
    struct Case
    {
        const char* Name;
        Engine::Rendering::PixelSize Size;
        int TopInset;
        int BottomInset;
    };
    for (const Case& c :
         {Case{"screen-9x16.png", {540, 960}, 0, 0}, Case{"screen-9x19.5.png", {540, 1170}, 0, 0},
          Case{"screen-3x4.png", {720, 960}, 0, 0}, Case{"screen-16x9.png", {960, 540}, 0, 0},
          Case{"screen-notch.png", {540, 1170}, 90, 64}})
    {
        GameShot shot(c.Size, "regular_0",
                      [&c](Engine::Platform::Screen& screen)
                      {
                          // The rectangle starts at the bottom left. For the notch case it begins
                          // at y 64 and is 1170 - 90 - 64 = 1016 high; without insets it covers
                          // the whole screen.
                          screen.SetSafeArea({0.0f, static_cast<float>(c.BottomInset),
                                              static_cast<float>(c.Size.W),
                                              static_cast<float>(c.Size.H - c.TopInset - c.BottomInset)});
                      });
        shot.WaitUntilPlaying();
        const Image picture = shot.Shoot(c.Name);
        for (const char* button : {"PlayButton", "HintButton", "UndoButton"})
        {
            const Vector2 centre = shot.WorldOf(button);
            EXPECT_GT(shot.Count(picture, centre, {2.2f, 1.1f}, IsPlate), 200) << c.Name << " " << button;
            // The icon is looked for slightly above the plate's centre, in a box small enough to
            // lie within the one used for the plate.
            EXPECT_GT(shot.Count(picture, centre + Vector2{0.0f, 0.17f}, {0.6f, 0.6f}, IsWhite), 20)
                << c.Name << " " << button << "'s icon";
        }
        // The buttons stand on the safe area, clear of the inset, and below every card.
        const auto play =
            shot.Host().MainCamera().WorldToScreenPoint({0.0f, shot.WorldOf("PlayButton").y - 0.66f, 0.0f});
        // One pixel of slack allows for rounding in the projection.
        EXPECT_GE(play.y, c.BottomInset - 1) << c.Name;
        // The upper limit grows with the picture's height. At 960 it is about 32 pixels above the
        // inset; for the notch case it is 64 + 39, about 103. Buttons that float too high fail
        // here, those that sink into the inset fail above.
        EXPECT_LE(play.y, c.BottomInset + 0.3f * c.Size.H / 17.8f * 2.0f) << c.Name;
        EXPECT_TRUE(IsTable(shot.At(picture, {0.0f, shot.WorldOf("PlayButton").y + 1.2f}))) << c.Name;
    }
}

TEST(ScreensScreenshot, ThePlayChooserOpensOverTheDimmer)
{
    GameShot shot({540, 960}, "regular_0");
    shot.WaitUntilPlaying();
    const Image before = shot.Shoot("chooser-closed.png");
    // The click goes straight to the button component, so the test needs no pointer position. The
    // half second after it is 30 frames for the chooser to open.
    shot.Host().Scene().Find("PlayButton")->GetComponent<Engine::UI::Button>()->Click();
    shot.Seconds(0.5);
    const Image picture = shot.Shoot("chooser.png");
    // The table behind is dimmed to 30 % of its light; the panel and its two buttons lie above.
    const Vector2 felt{0.0f, -3.0f};
    // Both samples come from the same world point, so the check does not depend on the felt's
    // exact colour. A green of 120 before has to become 30 to 42 after.
    EXPECT_NEAR(shot.At(picture, felt).G, shot.At(before, felt).G * 0.3, 6.0);
    EXPECT_GT(shot.Count(picture, {0.0f, 2.0f}, {5.0f, 0.6f}, IsFace), 1500) << "the panel";
    // Count takes a plain function pointer, so the lambdas handed to it must not capture anything.
    const auto blue = [](Rgba8 p) { return p.B > 160 && p.B > p.R + 80; };
    // Felt dimmed to 30 % cannot pass for the green button: its green is at most about 76, below
    // the 100 asked for here.
    const auto green = [](Rgba8 p) { return p.G > 100 && p.G > p.R + 50 && p.B < 110; };
    EXPECT_GT(shot.Count(picture, {0.0f, 0.3f}, {5.0f, 1.0f}, blue), 2000) << "replay";
    EXPECT_GT(shot.Count(picture, {0.0f, -1.15f}, {5.0f, 1.0f}, green), 2000) << "new deal";
}

TEST(ScreensScreenshot, ADealMidFlightShowsCardsOnTheirWayFaceDown)
{
    GameShot shot({540, 960}, "regular_0");
    // There is no WaitUntilPlaying here, because it would run until the deal is over. The picture
    // has to fall inside the deal, so this time depends on the pace of the deal animation.
    shot.Seconds(0.75);
    const Image picture = shot.Shoot("deal-mid-flight.png");
    // The first tableau pile has its card; the last one's cards are still to come.
    auto& first = shot.Table().DeskPiles()[0]->View();
    auto& last = shot.Table().DeskPiles()[6]->View();
    ASSERT_FALSE(first.AllCards().empty());
    EXPECT_GT(shot.Count(picture, first.Position(), {1.0f, 1.5f}, IsBack), 400) << "dealt face down";
    // A finished deal gives this pile seven cards, so fewer show that the deal is still running.
    EXPECT_LT(last.AllCards().size(), 7u);
    // Cards in flight between the middle of the table and the piles, edge-on or face down.
    int backs = 0;
    for (Cards::ICardFacade* card : shot.Table().Cards())
    {
        // Past a quarter turn about y a card shows its back to the camera.
        backs += card->View().LocalTransform().LocalEulerAngles().y > 90.0f ? 1 : 0;
    }
    EXPECT_GT(backs, 0);
    EXPECT_FALSE(shot.Scene().Game().IsPlaying());
}

TEST(ScreensScreenshot, AScoringLandingShowsItsPopupAndAFoundationLandingItsBurst)
{
    // Four kings left on the tableau: the hint puts one on its foundation.
    GameShot shot({540, 960}, "debug_0");
    shot.WaitUntilPlaying();
    GameOptions::Instance().AutoHintMove();
    // With Shoot's own frame this is 28 frames after the move. The card must have landed by then,
    // while the popup and the sparks are still visible, so a change to any of those durations may
    // call for another time here.
    shot.Seconds(0.45);
    const Image picture = shot.Shoot("score-and-burst.png");
    auto& foundation = shot.Table().FoundationPiles()[0]->View();
    const Vector2 landed = foundation.Position();
    // The limit on blue keeps the white of a card's face from counting as the popup's yellow.
    const auto yellow = [](Rgba8 p) { return p.R > 200 && p.G > 170 && p.B < 150; };
    EXPECT_GT(shot.Count(picture, landed + Vector2{0.0f, 1.3f}, {2.0f, 1.4f}, yellow), 80)
        << "the popup's points";
    // The sparks round the card, in the suit's colour.
    const auto spark = [](Rgba8 p)
    { return (p.R > 200 && p.G < 170) || (p.B > 200 && p.R < 190 && p.G > 150); };
    // A spark is either strongly red or light blue: (220, 60, 60) and (120, 180, 220) both count.
    // White passes neither half, as its green is too high for the first and its red for the
    // second.
    EXPECT_GT(shot.Count(picture, landed, {2.4f, 3.0f}, spark), 20);
}

TEST(ScreensScreenshot, TheGhostCardsOfAHintFlyOverTheTableSeeThrough)
{
    GameShot shot({540, 960}, "regular_0");
    shot.WaitUntilPlaying();
    M::Move hint;
    // The test asks for the hint itself to learn which card to compare the ghost with, as the
    // command below is created without one.
    ASSERT_TRUE(shot.Host()
                    .Container()
                    .Resolve<Vantrel::Modules::Match::Module::IMatchModule>()
                    ->Current()
                    .TryGetHint(hint, M::SearchStrategy::Smart));
    shot.Scene().Game().PushCommand(
        shot.Scene().Container().Resolve<ICommandFactory>()->Create<Command::HintCommand>());
    shot.Seconds(0.45);
    const Image picture = shot.Shoot("hint-ghosts.png");
    Engine::Scene::GameObject* view = shot.Host().Scene().Find("HintView");
    ASSERT_NE(view, nullptr);
    Engine::Scene::GameObject& target = view->GetTransform().GetChild(0).GetGameObject();
    // The ghosts are children of this object, so the count is checked before the first of them is
    // read.
    ASSERT_GT(target.GetTransform().ChildCount(), 0u);
    const Vector2 ghost = target.GetTransform().GetChild(0).Position().XY();
    // Halfway: the ghost is neither where the card lies nor on its target, and the table shows
    // through it.
    const Vector2 real = shot.Table().GetCard(hint.Cards[0]->Id()).View().Position();
    EXPECT_GT((ghost - real).Length(), 0.3f);
    // Where the ghost's face lies over the table, the table's green shows through it.
    const auto tinted = [](Rgba8 p) { return p.R > 170 && p.G > p.R + 8 && p.B < p.G; };
    EXPECT_GT(shot.Count(picture, ghost, Constants::CardConstants::CardSize, tinted), 200);
}

TEST(ScreensScreenshot, EachWinFigureLinesTheCardsUpAlongItsOutline)
{
    using Vantrel::Game::WinAnimations::WinAnimationType;
    struct Case
    {
        WinAnimationType Type;
        const char* Name;
        // A point inside the figure.
        Vector2 Inside;
    };
    for (const Case& c : {Case{WinAnimationType::Heart, "win-heart.png", {0.0f, 0.8f}},
                          Case{WinAnimationType::Spades, "win-spades.png", {0.0f, 3.0f}},
                          Case{WinAnimationType::Crown, "win-crown.png", {0.0f, 0.5f}},
                          Case{WinAnimationType::Star, "win-star.png", {0.0f, 0.8f}}})
    {
        const WinAnimationType type = c.Type;
        const char* name = c.Name;
        // Each figure gets a game of its own. The previous one is destroyed at the end of its
        // pass, which also removes the data folder that both use.
        GameShot shot({540, 960}, "debug_0");
        shot.WaitUntilPlaying();
        // The figure has to be chosen before Win() starts the animation.
        GameOptions::Instance().SetUseCustomWinAnimation(true);
        GameOptions::Instance().SetWinAnimationType(type);
        GameOptions::Instance().Win();
        shot.Seconds(3.4);
        const Image picture = shot.Shoot(name);
        // The cards circle the figure, whose inside stays clear.
        EXPECT_TRUE(IsTable(shot.At(picture, c.Inside))) << name;
        int onCards = 0;
        for (Cards::ICardFacade* card : shot.Table().Cards())
        {
            const Vector2 p = card->View().Position();
            // The bounds are a loose frame about the figure, 10 units wide and 9 high. A card left
            // behind or flown off outside it makes the sum fall short of 52.
            onCards += std::abs(p.x) < 5.0f && p.y > -3.5f && p.y < 5.5f ? 1 : 0;
        }
        EXPECT_EQ(onCards, 52) << name << ": every card on the figure";
        EXPECT_GT(
            shot.Count(picture, {0.0f, 0.8f}, {9.0f, 8.5f}, [](Rgba8 p) { return IsFace(p) || IsBack(p); }),
            20000)
            << name;
    }
}

TEST(ScreensScreenshot, TheClassicFlightLeavesTrailsBehindTheCards)
{
    GameShot shot({540, 960}, "debug_0");
    shot.WaitUntilPlaying();
    Engine::Scene::GameObject* trailCanvas = shot.Host().Scene().Find("WinTrail");
    ASSERT_NE(trailCanvas, nullptr);
    auto* classic = trailCanvas->GetTransform()
                        .GetChild(0)
                        .GetGameObject()
                        .GetComponent<WinAnimations::ClassicWinAnimation>();
    ASSERT_NE(classic, nullptr);
    // The animation is started directly, without winning the match. Its task is kept so that the
    // last check can ask whether the flight is still going on.
    Async::Task<> play = classic->Play(shot.Table(), {});
    shot.Seconds(2.3);
    const Image picture = shot.Shoot("win-classic-trail.png");
    // Where the first card has been: its trail, fading, over the table.
    const Vector2 from = shot.Table().FoundationPiles()[0]->View().Position();
    // Matches bluish pixels and light ones that are not felt, since a fading trail mixes both card
    // colours with the green. (130, 130, 120) counts, (90, 200, 100) does not.
    const auto trail = [](Rgba8 p)
    { return p.B > p.G + 10 || (p.R > 120 && p.G > 120 && p.B > 110 && !IsTable(p)); };
    // The box lies to the right of the foundation, from 1 to 4 units away, and reaches from 3
    // units below its centre to 1 above, so a card still resting on the pile's centre is not what
    // is counted.
    EXPECT_GT(shot.Count(picture, from + Vector2{2.5f, -1.0f}, {3.0f, 4.0f}, trail), 300);
    EXPECT_FALSE(play.IsCompleted());
}
} // namespace
