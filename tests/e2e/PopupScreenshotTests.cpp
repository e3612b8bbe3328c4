#include "Core/DevOptions/GameOptions.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Cards/ICardView.h"
#include "Game/UI/InformationPopup/InformationPopup.h"
#include "Game/UI/LevelCompletedPopup/LevelCompletedPopup.h"
#include "Game/UI/TutorialPopup/TutorialPopup.h"
#include "Modules/Settings/View/SettingsView.h"
#include "engine/Rendering/Image.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "support/TableDriver.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Vantrel::Tests::E2e
{
namespace
{
namespace M = Modules::Match::Model;
using Engine::Rendering::Image;
using Engine::Rendering::Rgba8;

// Pictures of the popups over the game's table, drawn offscreen at 540 x 960 (a phone held upright),
// written into the build folder's test-output/screens, with a few pixels checked in each.
class PopupScreenshots : public testing::Test
{
  protected:
    PopupScreenshots()
    {
        Core::DevOptions::GameOptions::Instance().SetLayoutId("debug_0");
        table->WaitForDeal();
    }

    const App::Scene::UiObjects& Ui() { return table->Scene().Ui(); }
    // The picture's pixel under a UI object's middle, shifted by `offset` world units.
    Rgba8 PixelAt(const Image& picture, Engine::Math::Vector2 world)
    {
        const Engine::Math::Vector2 screen = table->ScreenOf(world);
        return picture.GetPixel(static_cast<int>(screen.x),
                                picture.Height() - 1 - static_cast<int>(screen.y));
    }
    Rgba8 PixelAt(const Image& picture, const Engine::Scene::GameObject& object,
                  Engine::Math::Vector2 offset = {})
    {
        const Engine::Math::Vector3 world = object.GetTransform().Position();
        return PixelAt(picture, {world.x + offset.x, world.y + offset.y});
    }
    Image Shoot(const std::string& name)
    {
        Image picture = app.Screenshot();
        SavePicture(picture, name);
        return picture;
    }
    static int Brightness(Rgba8 colour) { return colour.R + colour.G + colour.B; }
    static bool IsCream(Rgba8 c) { return c.R > 235 && c.G > 230 && c.B > 210 && c.B < 245; }

    E2eHost app{E2eHost::Drawn{}};
    std::unique_ptr<TableDriver> table = std::make_unique<TableDriver>(app);
};

TEST_F(PopupScreenshots, TheTutorialPageOverTheDimmedTable)
{
    const App::Scene::TutorialPopupObjects& tutorial = Ui().Tutorial;
    table->WaitUntilShown(tutorial.Popup->GetGameObject());
    table->Tap(tutorial.NextButton->GetGameObject());
    table->Tap(tutorial.NextButton->GetGameObject());
    app.Frames(30);
    const Image picture = Shoot("popup-tutorial-page.png");
    const Engine::Scene::GameObject& page = *tutorial.PageContents[2];
    EXPECT_TRUE(IsCream(PixelAt(picture, page, {-3.8f, 0.0f}))) << "the panel";
    EXPECT_GT(Brightness(PixelAt(picture, tutorial.NextButton->GetGameObject())), 0);
    const Rgba8 next = PixelAt(picture, tutorial.NextButton->GetGameObject(), {0.3f, 0.0f});
    EXPECT_GT(next.B, next.R + 60) << "the blue arrow button";
    const Rgba8 ok = PixelAt(picture, tutorial.OkButton->GetGameObject(), {-1.2f, 0.0f});
    EXPECT_GT(ok.G, ok.R + 60) << "the green OK button";
}

TEST_F(PopupScreenshots, TheDimmerDarkensTheTableUnderTheSettingsPopup)
{
    table->CloseTutorial();
    table->Settle();
    app.Frames(20);
    const Engine::Math::Vector2 king = table->TopCard({M::PileType::Desk, 0}).View().Position();
    const Image before = Shoot("popup-no-dimmer.png");
    table->Tap(Ui().Settings.SettingsButton->GetGameObject());
    app.Frames(40);
    const Image picture = Shoot("popup-settings.png");

    // The card and the bare table keep 30 % of their light.
    for (const Engine::Math::Vector2 offset :
         {Engine::Math::Vector2{0.0f, 0.0f}, Engine::Math::Vector2{0.0f, -6.0f}})
    {
        const Rgba8 lit = PixelAt(before, {king.x + offset.x, king.y + offset.y});
        const Rgba8 dim = PixelAt(picture, {king.x + offset.x, king.y + offset.y});
        EXPECT_NEAR(dim.R, lit.R * 0.3, 6);
        EXPECT_NEAR(dim.G, lit.G * 0.3, 6);
        EXPECT_NEAR(dim.B, lit.B * 0.3, 6);
    }
    const App::Scene::SettingsPopupObjects& settings = Ui().Settings;
    EXPECT_TRUE(IsCream(PixelAt(picture, *settings.Frame, {-3.3f, 0.0f})));
    const Rgba8 on = PixelAt(picture, settings.MusicToggle->GetGameObject(), {-0.35f, 0.0f});
    EXPECT_GT(on.G, on.R + 60) << "a switch that is on is green";
    EXPECT_GT(Brightness(PixelAt(picture, settings.SettingsButton->GetGameObject())), 300)
        << "the button is above the dimmer";
}

TEST_F(PopupScreenshots, TheInformationPopup)
{
    table->CloseTutorial();
    table->Settle();
    table->Tap(Ui().Settings.SettingsButton->GetGameObject());
    app.Frames(40);
    table->Tap(Ui().Settings.InfoButton->GetGameObject());
    table->WaitUntilShown(Ui().Information.Popup->GetGameObject());
    const Image picture = Shoot("popup-information.png");
    const Rgba8 link = PixelAt(picture, Ui().Information.PrivacyPolicyButton->GetGameObject(), {-2.4f, 0.0f});
    EXPECT_GT(link.B, link.R + 80) << "the blue link button";
    EXPECT_TRUE(IsCream(PixelAt(picture, Ui().Information.Version->GetGameObject(), {-3.5f, 0.0f})));
    int ink = 0;
    for (float x = -1.6f; x <= 1.6f; x += 0.02f)
    {
        ink += IsCream(PixelAt(picture, Ui().Information.Version->GetGameObject(), {x, 0.0f})) ? 0 : 1;
    }
    EXPECT_GT(ink, 20) << "the version line is written in the middle";
}

TEST_F(PopupScreenshots, TheLevelCompletedPopupWithNewRecords)
{
    table->CloseTutorial();
    table->Settle();
    for (int desk = 0; desk < 4; ++desk)
    {
        table->Tap(table->GrabPoint(table->TopCard({M::PileType::Desk, desk})));
        table->Settle();
    }
    const App::Scene::LevelCompletedPopupObjects& popup = Ui().LevelCompleted;
    table->WaitUntilShown(popup.Popup->GetGameObject(), 1200);
    app.Frames(30);
    const Image picture = Shoot("popup-level-completed-record.png");
    for (const App::Scene::ResultLineObjects* line : {&popup.Score, &popup.Time, &popup.Moves})
    {
        const Rgba8 star = PixelAt(picture, line->Mark->GetTransform().GetChild(0).GetGameObject());
        EXPECT_GT(star.R, 200) << "a gold new-record star";
        EXPECT_LT(star.B, 120);
    }
    const Rgba8 newDeal = PixelAt(picture, popup.NewDealButton->GetGameObject(), {-1.2f, 0.0f});
    EXPECT_GT(newDeal.G, newDeal.R + 60);
}
} // namespace
} // namespace Vantrel::Tests::E2e
