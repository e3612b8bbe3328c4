#include "BuildSettings.h"
#include "Core/DevOptions/GameOptions.h"
#include "Core/DevTools/Overlay/IConsoleService.h"
#include "Game/Constants/StorageConstants.h"
#include "Game/Extensions/TimeSpanExtensions.h"
#include "Game/UI/FadeArea.h"
#include "Game/UI/InformationPopup/InformationController.h"
#include "Game/UI/InformationPopup/InformationPopup.h"
#include "Game/UI/LevelCompletedPopup/LevelCompletedPopup.h"
#include "Game/UI/TutorialPopup/TutorialPopup.h"
#include "Game/Utils/UILayer/DynamicUILayer.h"
#include "Game/Utils/UILayer/UILayerUtility.h"
#include "Modules/Settings/Module/ISettingsModule.h"
#include "Modules/Settings/View/SettingsView.h"
#include "Modules/Storage/IStorageModule.h"
#include "Modules/Timer/ITimerModule.h"
#include "engine/Animation/Animator.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"
#include "runtime/Async/Task.h"
#include "runtime/Async/UnobservedErrors.h"
#include "support/TableDriver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Tests::E2e
{
namespace
{
namespace M = Modules::Match::Model;
using Core::DevOptions::GameOptions;
using Engine::Scene::GameObject;
using Game::Constants::StorageConstants;

// The screens around the table, played by pointer and back key on the game's own scene.
class Popups : public testing::Test
{
  protected:
    // The host on the fixture's data folder; a second call is a restart of the game.
    void Launch(const std::string& deal)
    {
        table.reset();
        app.reset();
        app = std::make_unique<E2eHost>(std::function<void(Di::DiContainer&)>{}, data.Path());
        table = std::make_unique<TableDriver>(*app);
        GameOptions::Instance().SetLayoutId(deal);
        table->WaitForDeal();
    }
    // A match ready to play: the tutorial closed, or seen before.
    void Play(const std::string& deal)
    {
        Launch(deal);
        table->CloseTutorial();
        table->Settle();
    }

    const App::Scene::UiObjects& Ui() { return table->Scene().Ui(); }
    Modules::Storage::IStorageModule& Storage()
    {
        return *app->Host().Container().Resolve<Modules::Storage::IStorageModule>();
    }
    std::size_t DialogsAsked() { return app->Host().Dialogs().Shown().size(); }
    bool DimmerShown() { return Ui().Root.Dimmer->GetGameObject().ActiveSelf(); }
    void Tap(const Engine::UI::Button* button) { table->Tap(button->GetGameObject()); }
    // A point of the dimmer that no popup covers: near the bottom edge of the screen.
    void TapOutside()
    {
        const Engine::Platform::Screen& screen = app->Host().Screen();
        table->Tap(Engine::Math::Vector2{screen.Width() * 0.5f, screen.Height() * 0.03f});
    }
    void Frames(int count) { app->Frames(count); }

    void WaitClosed(const GameObject& popup)
    {
        for (int frame = 0; frame < 300 && popup.ActiveSelf(); ++frame)
        {
            Frames(1);
        }
        Frames(20); // the dimmer's fade
    }
    bool SettingsOpen() { return Ui().Settings.Frame->ActiveSelf(); }
    void OpenSettings()
    {
        Tap(Ui().Settings.SettingsButton);
        Frames(40);
        ASSERT_TRUE(SettingsOpen());
    }
    void CloseSettingsAndWait()
    {
        for (int frame = 0; frame < 300 && SettingsOpen(); ++frame)
        {
            Frames(1);
        }
        Frames(20);
    }

    // Taps the four kings of "debug_0" onto their foundations; frames until the popup shows.
    void WinDebugDeal()
    {
        for (int desk = 0; desk < 4; ++desk)
        {
            table->Tap(table->GrabPoint(table->TopCard({M::PileType::Desk, desk})));
            // The last king starts a win animation, which runs on behind the popup.
            if (desk < 3)
            {
                table->Settle();
            }
        }
        for (int frame = 0; frame < 120 && !table->Match().Info().IsVictory(); ++frame)
        {
            Frames(1);
        }
        ASSERT_TRUE(table->Match().Info().IsVictory());
        table->WaitForLevelCompleted();
    }

    ScratchFolder data;
    std::unique_ptr<E2eHost> app;
    std::unique_ptr<TableDriver> table;
};

TEST_F(Popups, ThePanelShowsTheTimeScoreAndMovesOfTheCurrentMatch)
{
    Play("easy_0");
    const App::Scene::GamePanelObjects& panel = Ui().Panel;
    ASSERT_TRUE(table->PlayHint(false));
    ASSERT_TRUE(table->PlayHint(true));
    app->Host().Step(3.0);
    Frames(40);
    const Modules::Match::Module::IMatchInfoProvider& info = table->Match().Info();
    EXPECT_EQ(panel.Moves->GetText(), std::to_string(info.Moves().Value()));
    EXPECT_EQ(panel.Score->GetText(), std::to_string(info.Score().Score().Value()));
    EXPECT_EQ(panel.Time->GetText(),
              Game::Extensions::TimeSpanExtensions::ToStringMS(info.Timer()->Time().Value()));
    EXPECT_NE(panel.Time->GetText(), "00:00");

    const std::string first = info.MatchId();
    GameOptions::Instance().Win();
    table->ChooseAfterWin(Game::UI::GameScreen::NewGameType::Restart);
    table->WaitForNextMatch(first);
    EXPECT_EQ(panel.Moves->GetText(), "0");
    EXPECT_EQ(panel.Time->GetText(), "00:00");
    ASSERT_TRUE(table->PlayHint(false));
    Frames(40);
    EXPECT_EQ(panel.Moves->GetText(), "1") << "the moves of the new match only";
    EXPECT_EQ(panel.Score->GetText(), std::to_string(table->Match().Info().Score().Score().Value()));
}

TEST_F(Popups, TheTutorialOpensAtTheFirstDealsUntilClosedOnceAndPagesBothWays)
{
    Launch("easy_0");
    const App::Scene::TutorialPopupObjects& tutorial = Ui().Tutorial;
    const GameObject& popup = tutorial.Popup->GetGameObject();
    table->WaitUntilShown(popup);
    ASSERT_TRUE(DimmerShown());
    const auto shownPage = [&tutorial]
    {
        int shown = -1;
        for (std::size_t i = 0; i < tutorial.PageContents.size(); ++i)
        {
            shown = tutorial.PageContents[i]->ActiveSelf() ? static_cast<int>(i) : shown;
        }
        return shown;
    };
    EXPECT_EQ(shownPage(), 0);
    EXPECT_FALSE(tutorial.PrevButton->Interactable()) << "no page before the first";
    EXPECT_TRUE(tutorial.NextButton->Interactable());

    Tap(tutorial.NextButton);
    Frames(20);
    EXPECT_EQ(shownPage(), 1);
    EXPECT_TRUE(tutorial.PrevButton->Interactable());
    Tap(tutorial.PrevButton);
    Frames(20);
    EXPECT_EQ(shownPage(), 0);
    Tap(tutorial.OkButton);
    Frames(20);
    EXPECT_EQ(shownPage(), 1) << "OK goes to the next page";

    const int last = static_cast<int>(tutorial.PageContents.size()) - 1;
    while (shownPage() < last)
    {
        Tap(tutorial.NextButton);
        Frames(20);
    }
    EXPECT_FALSE(tutorial.NextButton->Interactable()) << "no page after the last";
    EXPECT_FALSE(Storage().Get(std::string(StorageConstants::FirstLaunchTutorial), false));
    Tap(tutorial.OkButton);
    WaitClosed(popup);
    EXPECT_FALSE(popup.ActiveSelf()) << "OK on the last page closes it";
    EXPECT_FALSE(DimmerShown());
    EXPECT_TRUE(Storage().Get(std::string(StorageConstants::FirstLaunchTutorial), false));
    ASSERT_TRUE(table->PlayHint(false)) << "the match is played once the tutorial has closed";

    Launch("easy_1");
    Frames(120);
    EXPECT_FALSE(Ui().Tutorial.Popup->GetGameObject().ActiveSelf()) << "closed once, it stays closed";
}

struct CloseCase
{
    const char* Name;
    void (*Close)(Popups& test);
};

class TutorialClose : public Popups, public testing::WithParamInterface<CloseCase>
{
  public:
    void TapClose() { Tap(Ui().Tutorial.CloseButton); }
    void TapDimmer() { TapOutside(); }
    void Back() { table->Back(); }
};

TEST_P(TutorialClose, ClosesAtAnyPageGivesTheDimmerBackAndIsRemembered)
{
    Launch("easy_0");
    const GameObject& popup = Ui().Tutorial.Popup->GetGameObject();
    table->WaitUntilShown(popup);
    Tap(Ui().Tutorial.NextButton);
    Frames(20);
    GetParam().Close(*this);
    WaitClosed(popup);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_FALSE(DimmerShown());
    EXPECT_TRUE(popup.GetComponents<Game::Utils::UILayer::DynamicUILayer>().empty()) << "its raise released";
    EXPECT_EQ(DialogsAsked(), 0u) << "the back key did not reach the quit dialog";
    EXPECT_TRUE(Storage().Get(std::string(StorageConstants::FirstLaunchTutorial), false));
    EXPECT_TRUE(table->PlayHint(false));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TutorialClose,
    testing::Values(CloseCase{"CloseButton", [](Popups& t) { static_cast<TutorialClose&>(t).TapClose(); }},
                    CloseCase{"TapOutside", [](Popups& t) { static_cast<TutorialClose&>(t).TapDimmer(); }},
                    CloseCase{"BackKey", [](Popups& t) { static_cast<TutorialClose&>(t).Back(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Popups, ATutorialClosedFromOutsideLeavesTheMatchToBePlayedAndStoresNothing)
{
    Launch("easy_0");
    GameObject& popup = Ui().Tutorial.Popup->GetGameObject();
    table->WaitUntilShown(popup);
    popup.SetActive(false);
    Frames(30);
    EXPECT_FALSE(DimmerShown());
    EXPECT_TRUE(popup.GetComponents<Game::Utils::UILayer::DynamicUILayer>().empty());
    ASSERT_TRUE(table->PlayHint(false)) << "the game screen came and the input is bound";
    EXPECT_FALSE(Storage().Get(std::string(StorageConstants::FirstLaunchTutorial), false));
}

TEST_F(Popups, QuittingWhileTheTutorialIsOpenEndsEveryFlowWithoutAnError)
{
    Launch("easy_0");
    table->WaitUntilShown(Ui().Tutorial.Popup->GetGameObject());
    std::vector<std::string> errors;
    Async::UnobservedErrorHandler previous = Async::SetUnobservedErrorHandler(
        [&errors](std::exception_ptr error)
        {
            try
            {
                std::rethrow_exception(error);
            }
            catch (const std::exception& e)
            {
                errors.emplace_back(e.what());
            }
        });
    table.reset();
    Async::SetUnobservedErrorHandler(std::move(previous));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Popups, AFirstScorableWinShowsTheResultWithNewRecordsAndStoresThem)
{
    Play("debug_0");
    WinDebugDeal();
    const App::Scene::LevelCompletedPopupObjects& popup = Ui().LevelCompleted;
    const M::MatchResult result = table->Match().GetResult();
    EXPECT_EQ(popup.Moves.Current->GetText(), "4");
    EXPECT_EQ(popup.Score.Current->GetText(), std::to_string(result.Score));
    EXPECT_EQ(popup.Time.Current->GetText(), Game::Extensions::TimeSpanExtensions::ToStringMS(result.Time));
    // The best lines show what was stored before this win: nothing yet.
    EXPECT_EQ(popup.Moves.Best->GetText(), "Best: -1");
    EXPECT_EQ(popup.Score.Best->GetText(), "Best: -1");
    EXPECT_EQ(popup.Time.Best->GetText(), "Best: -01:00");
    for (const App::Scene::ResultLineObjects* line : {&popup.Moves, &popup.Score, &popup.Time})
    {
        EXPECT_TRUE(line->Mark->ActiveSelf());
    }
    using Keys = StorageConstants::MatchResult;
    EXPECT_EQ(Storage().Get(std::string(Keys::BestMoves), -1), 4);
    EXPECT_EQ(Storage().Get(std::string(Keys::BestScore), -1), result.Score);
    EXPECT_FLOAT_EQ(Storage().Get(std::string(Keys::BestTime), -1.0f),
                    static_cast<float>(result.Time.count() / 60.0));
    EXPECT_TRUE(DimmerShown());

    const std::size_t asked = DialogsAsked();
    table->Back();
    Frames(10);
    EXPECT_EQ(DialogsAsked(), asked + 1) << "the back key asks the quit dialog over the popup";
    EXPECT_TRUE(popup.Popup->GetGameObject().ActiveSelf());
    app->Host().Dialogs().Answer(1);
    Frames(10);
}

TEST_F(Popups, AReplayWithTheSameMovesIsNoMovesRecordAndKeepsTheDeal)
{
    Play("debug_0");
    WinDebugDeal();
    const std::string won = table->Match().Info().MatchId();
    GameOptions::Instance().SetLayoutId("");
    table->ChooseAfterWin(Game::UI::GameScreen::NewGameType::Restart);
    table->WaitForNextMatch(won);
    EXPECT_EQ(table->Match().Info().LayoutId(), "debug_0") << "a replay deals the same deal";
    EXPECT_FALSE(Ui().LevelCompleted.Popup->GetGameObject().ActiveSelf());
    EXPECT_FALSE(DimmerShown());

    WinDebugDeal();
    const App::Scene::LevelCompletedPopupObjects& popup = Ui().LevelCompleted;
    EXPECT_EQ(popup.Moves.Best->GetText(), "Best: 4");
    EXPECT_FALSE(popup.Moves.Mark->ActiveSelf()) << "the same moves are no record";
    EXPECT_EQ(Storage().Get(std::string(StorageConstants::MatchResult::BestMoves), -1), 4);

    const std::string replayed = table->Match().Info().MatchId();
    table->ChooseAfterWin(Game::UI::GameScreen::NewGameType::NewDeal);
    table->WaitForNextMatch(replayed);
    EXPECT_NE(table->Match().Info().LayoutId(), "debug_0") << "a new deal is another deal";
}

TEST_F(Popups, AnEasyWinKeepsNoRecordsAndShowsNoBests)
{
    Launch("easy_0");
    Storage().Set(std::string(StorageConstants::MatchResult::BestMoves), 500);
    table->CloseTutorial();
    table->Settle();
    GameOptions::Instance().Win();
    table->WaitForLevelCompleted();
    const App::Scene::LevelCompletedPopupObjects& popup = Ui().LevelCompleted;
    for (const App::Scene::ResultLineObjects* line : {&popup.Moves, &popup.Score, &popup.Time})
    {
        EXPECT_EQ(line->Best->GetText(), "");
        EXPECT_FALSE(line->Mark->ActiveSelf());
    }
    EXPECT_EQ(Storage().Get(std::string(StorageConstants::MatchResult::BestMoves), -1), 500);
    EXPECT_EQ(Storage().Get(std::string(StorageConstants::MatchResult::BestScore), -1), -1);
}

TEST_F(Popups, AStoredBestThatDoesNotReadCountsAsNoneAndIsReplaced)
{
    Launch("debug_0");
    Storage().Set(std::string(StorageConstants::MatchResult::BestMoves), std::string("many"));
    table->CloseTutorial();
    table->Settle();
    WinDebugDeal();
    EXPECT_EQ(Ui().LevelCompleted.Moves.Best->GetText(), "Best: -1");
    EXPECT_TRUE(Ui().LevelCompleted.Moves.Mark->ActiveSelf());
    const auto entries =
        app->Host().Container().Resolve<Core::DevTools::Overlay::IConsoleService>()->AllEntries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [](const auto& entry)
                            {
                                return entry.Message.starts_with("[Warning]") &&
                                       entry.Message.find("'best_moves' does not read") != std::string::npos;
                            }));
    EXPECT_EQ(Storage().Get(std::string(StorageConstants::MatchResult::BestMoves), -1), 4);
}
TEST_F(Popups, TheInformationPopupShowsTheVersionAndOpensBothPagesAsOftenAsPressed)
{
    Play("easy_0");
    OpenSettings();
    Tap(Ui().Settings.InfoButton);
    const App::Scene::InformationPopupObjects& info = Ui().Information;
    table->WaitUntilShown(info.Popup->GetGameObject());
    EXPECT_FALSE(SettingsOpen()) << "the settings popup closed for it";
    EXPECT_EQ(info.Version->GetText(), "Build version: " + app->Host().Application().Version());
    Tap(info.PrivacyPolicyButton);
    Tap(info.PrivacyPolicyButton);
    Tap(info.TermOfServiceButton);
    using Game::UI::InformationPopup::InformationController;
    EXPECT_EQ(app->OpenedLinks(), (std::vector<std::string>{InformationController::PrivacyPolicyPage,
                                                            InformationController::PrivacyPolicyPage,
                                                            InformationController::TermOfServicePage}));
    EXPECT_EQ(InformationController::PrivacyPolicyPage,
              std::string(BuildSettings::MakerSite) + "/terms-of-service#!/privacy");
    EXPECT_EQ(InformationController::TermOfServicePage,
              std::string(BuildSettings::MakerSite) + "/terms-of-service#!/terms");
    EXPECT_TRUE(info.Popup->GetGameObject().ActiveSelf()) << "the pages leave the popup open";
}

class InformationClose : public Popups, public testing::WithParamInterface<CloseCase>
{
  public:
    void TapClose() { Tap(Ui().Information.CloseButton); }
    void TapDimmer() { TapOutside(); }
    void Back() { table->Back(); }
};

TEST_P(InformationClose, ClosesWithTheMatchClockGoingOnFromWhereItStopped)
{
    Play("easy_0");
    ASSERT_TRUE(table->PlayHint(false)); // the clock runs from the first move
    const auto clock = table->Match().Info().Timer();
    OpenSettings();
    Tap(Ui().Settings.InfoButton);
    const GameObject& popup = Ui().Information.Popup->GetGameObject();
    table->WaitUntilShown(popup);
    const auto stopped = clock->Time().Value();
    app->Host().Step(5.0);
    Frames(10);
    EXPECT_EQ(clock->Time().Value(), stopped) << "paused while the popup is shown";

    GetParam().Close(*this);
    WaitClosed(popup);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_FALSE(DimmerShown());
    EXPECT_EQ(DialogsAsked(), 0u);
    app->Host().Step(2.0);
    Frames(2);
    EXPECT_GE(clock->Time().Value(), stopped + std::chrono::seconds{2}) << "ticking again";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, InformationClose,
    testing::Values(CloseCase{"CloseButton", [](Popups& t) { static_cast<InformationClose&>(t).TapClose(); }},
                    CloseCase{"TapOutside", [](Popups& t) { static_cast<InformationClose&>(t).TapDimmer(); }},
                    CloseCase{"BackKey", [](Popups& t) { static_cast<InformationClose&>(t).Back(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Popups, APopupOpenedFromSettingsBeforeTheFirstMoveNeverStartsTheClock)
{
    Play("easy_0");
    OpenSettings();
    Tap(Ui().Settings.TutorialButton);
    const GameObject& popup = Ui().Tutorial.Popup->GetGameObject();
    table->WaitUntilShown(popup);
    EXPECT_FALSE(SettingsOpen());
    Tap(Ui().Tutorial.CloseButton);
    WaitClosed(popup);
    app->Host().Step(3.0);
    Frames(2);
    EXPECT_EQ(table->Match().Info().Timer()->Time().Value().count(), 0);
    EXPECT_EQ(Ui().Panel.Time->GetText(), "00:00");
}

TEST_F(Popups, TheSettingsSwitchesChangeTheSettingsAndTheSound)
{
    Play("easy_0");
    const auto settings = app->Host().Container().Resolve<Modules::Settings::Module::ISettingsModule>();
    const App::Scene::SettingsPopupObjects& popup = Ui().Settings;
    OpenSettings();
    const auto& voices = app->Backend().NullAudio().Voices();
    const auto lastVolume = [&voices] { return voices.empty() ? -1.0f : voices.rbegin()->second.Volume; };

    Tap(popup.MusicToggle);
    Frames(20);
    EXPECT_FALSE(settings->IsMusicEnabled().Value());
    EXPECT_LT(popup.MusicKnob->GetTransform().LocalPosition().x, 0.0f) << "the switch moved to off";
    EXPECT_GT(lastVolume(), 0.0f) << "the tap still sounds";

    Tap(popup.SoundToggle);
    Frames(20);
    EXPECT_FALSE(settings->IsSoundsEnabled().Value());
    const std::size_t before = voices.size();
    Tap(popup.VibrationToggle);
    Frames(20);
    EXPECT_FALSE(settings->IsVibrationEnabled().Value());
    ASSERT_GT(voices.size(), before);
    EXPECT_EQ(lastVolume(), 0.0f) << "with the sounds off the tap is silent";

    Tap(popup.SoundToggle);
    Frames(20);
    EXPECT_TRUE(settings->IsSoundsEnabled().Value());
    EXPECT_GT(popup.SoundKnob->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_LT(popup.VibrationKnob->GetTransform().LocalPosition().x, 0.0f);

    // A restart shows the switches as they were left.
    Play("easy_0");
    OpenSettings();
    EXPECT_LT(Ui().Settings.MusicKnob->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_GT(Ui().Settings.SoundKnob->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_LT(Ui().Settings.VibrationKnob->GetTransform().LocalPosition().x, 0.0f);
}

class SettingsClose : public Popups, public testing::WithParamInterface<CloseCase>
{
  public:
    void TapSettingsButton() { Tap(Ui().Settings.SettingsButton); }
    void TapDimmer() { TapOutside(); }
    void Back() { table->Back(); }
};

TEST_P(SettingsClose, OpeningAndClosingAnyNumberOfTimesLeavesNothingBehind)
{
    Play("easy_0");
    const GameObject& view = Ui().Settings.View->GetGameObject();
    for (int round = 0; round < 3; ++round)
    {
        const int before = Game::Utils::UILayer::UILayerUtility::LastOrder();
        OpenSettings();
        EXPECT_EQ(Game::Utils::UILayer::UILayerUtility::LastOrder(), before + 100)
            << "the dimmer, then the view";
        GetParam().Close(*this);
        CloseSettingsAndWait();
        EXPECT_FALSE(SettingsOpen()) << round;
        EXPECT_FALSE(DimmerShown()) << round;
        EXPECT_TRUE(view.GetComponents<Game::Utils::UILayer::DynamicUILayer>().empty()) << round;
        EXPECT_EQ(view.GetComponent<Engine::UI::Canvas>(), nullptr) << round;
    }
    EXPECT_EQ(DialogsAsked(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SettingsClose,
    testing::Values(CloseCase{"SettingsButton",
                              [](Popups& t) { static_cast<SettingsClose&>(t).TapSettingsButton(); }},
                    CloseCase{"TapOutside", [](Popups& t) { static_cast<SettingsClose&>(t).TapDimmer(); }},
                    CloseCase{"BackKey", [](Popups& t) { static_cast<SettingsClose&>(t).Back(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Popups, TheBackKeyClosesTheLatestPopupAndOtherwiseAsksWhetherToQuit)
{
    Play("easy_0");
    // While the settings popup still opens, the back key is not its own yet.
    Tap(Ui().Settings.SettingsButton);
    table->Back();
    Frames(5);
    EXPECT_EQ(DialogsAsked(), 1u);
    app->Host().Dialogs().Answer(1);
    Frames(40);
    ASSERT_TRUE(SettingsOpen());
    table->Back();
    CloseSettingsAndWait();
    EXPECT_FALSE(SettingsOpen());
    EXPECT_EQ(DialogsAsked(), 1u);

    // The tutorial opened from the settings popup is the latest: the back key closes it alone.
    OpenSettings();
    Tap(Ui().Settings.TutorialButton);
    const GameObject& tutorial = Ui().Tutorial.Popup->GetGameObject();
    table->WaitUntilShown(tutorial);
    table->Back();
    WaitClosed(tutorial);
    EXPECT_FALSE(tutorial.ActiveSelf());
    EXPECT_FALSE(SettingsOpen());
    EXPECT_EQ(DialogsAsked(), 1u);

    table->Back();
    Frames(5);
    EXPECT_EQ(DialogsAsked(), 2u) << "nothing open: the quit dialog";
    app->Host().Dialogs().Answer(1);
    Frames(5);
}

// The usage events of the screens, read from the reporting's own log lines in the console.
std::vector<std::string> ScreenEvents(const Core::DevTools::Overlay::IConsoleService& console)
{
    static constexpr std::string_view Marker = "Try Report BI event: ";
    std::vector<std::string> names;
    for (const auto& entry : console.AllEntries())
    {
        const std::size_t at = entry.Message.find(Marker);
        if (at == std::string::npos)
        {
            continue;
        }
        std::string name = entry.Message.substr(at + Marker.size());
        name.erase(name.find_last_not_of("\r\n") + 1);
        if (name.starts_with("tutorial_") || name.starts_with("settings_") || name.starts_with("win_game_") ||
            name == "match_end")
        {
            names.push_back(std::move(name));
        }
    }
    return names;
}

TEST_F(Popups, TheScreensReportWhatThePlayerSawAndPressedOnceEach)
{
    Launch("debug_0");
    Game::UI::TutorialPopup::TutorialPopup& tutorial = *Ui().Tutorial.Popup;
    table->WaitUntilShown(tutorial.GetGameObject());
    const int order = Game::Utils::UILayer::UILayerUtility::LastOrder();
    // A second show while the tutorial shows joins the first one's wait.
    Async::Task<> joined = tutorial.Show();
    Frames(2);
    EXPECT_EQ(Game::Utils::UILayer::UILayerUtility::LastOrder(), order) << "no second raise";
    EXPECT_EQ(tutorial.GetGameObject().GetComponents<Game::Utils::UILayer::DynamicUILayer>().size(), 1u);
    EXPECT_FALSE(joined.IsCompleted());
    Tap(Ui().Tutorial.CloseButton);
    WaitClosed(tutorial.GetGameObject());
    EXPECT_TRUE(joined.IsCompletedSuccessfully());
    table->Settle();

    OpenSettings();
    Tap(Ui().Settings.MusicToggle);
    Frames(20);
    Tap(Ui().Settings.InfoButton);
    table->WaitUntilShown(Ui().Information.Popup->GetGameObject());
    Tap(Ui().Information.CloseButton);
    WaitClosed(Ui().Information.Popup->GetGameObject());
    OpenSettings();
    Tap(Ui().Settings.TutorialButton);
    table->WaitUntilShown(tutorial.GetGameObject());
    Tap(Ui().Tutorial.CloseButton);
    WaitClosed(tutorial.GetGameObject());
    WinDebugDeal();

    const auto console = app->Host().Container().Resolve<Core::DevTools::Overlay::IConsoleService>();
    EXPECT_EQ(ScreenEvents(*console),
              (std::vector<std::string>{"tutorial_show", "settings_music_click", "settings_info_click",
                                        "settings_tutorial_click", "tutorial_show", "match_end",
                                        "win_game_popup_show"}));
}

TEST_F(Popups, AFailingOpeningIsLoggedAndTheSettingsButtonStillOpensThePopup)
{
    Play("easy_0");
    Engine::Animation::Animator& animator =
        *Ui().Settings.View->GetGameObject().GetComponent<Engine::Animation::Animator>();
    // A controller without the state the opening waits for: the opening fails.
    animator.SetController(App::Scene::UiKit::LoadController(app->Host(), "PopupShowHide"));
    Tap(Ui().Settings.SettingsButton);
    Frames(30);
    const auto entries =
        app->Host().Container().Resolve<Core::DevTools::Overlay::IConsoleService>()->AllEntries();
    EXPECT_TRUE(std::any_of(
        entries.begin(), entries.end(),
        [](const auto& entry)
        { return entry.Message.starts_with("[Error][SettingsView] The settings popup failed"); }));
    EXPECT_FALSE(DimmerShown()) << "the dimmer went back";
    EXPECT_TRUE(
        Ui().Settings.View->GetGameObject().GetComponents<Game::Utils::UILayer::DynamicUILayer>().empty());

    animator.SetController(App::Scene::UiKit::LoadController(app->Host(), "SettingsPopup"));
    OpenSettings();
    Tap(Ui().Settings.SettingsButton);
    CloseSettingsAndWait();
    EXPECT_FALSE(SettingsOpen());
}
} // namespace
} // namespace Vantrel::Tests::E2e
