/*
 * Checks how the screen's controller turns a choice of new game into a reason for ending the
 * running one, with a recording game in place of the real one.
 */
#include "Extensions/ArgumentErrors.h"
#include "Game/IGame.h"
#include "Game/UI/GameScreen/GameScreenViewController.h"
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace
{
using namespace Vantrel::Game;
using UI::GameScreen::NewGameType;
using Vantrel::Modules::Match::Model::EndGameReason;

// Keeps the forced reasons in the order of the calls and drops commands.
class RecordingGame final : public IGame
{
  public:
    void PushCommand(std::shared_ptr<IAsyncCommand>) override {}
    void ForceNewGame(EndGameReason reason) override { Forced.push_back(reason); }
    std::vector<EndGameReason> Forced;
};

TEST(GameScreenViewControllerTests, TheChooserReplaysOrDealsAnewAtOnceAndNoneOrAnUnknownChoiceChangesNothing)
{
    Engine::Scene::Scene scene;
    auto& controller =
        scene.CreateObject("GameScreen").AddComponent<UI::GameScreen::GameScreenViewController>();
    auto game = std::make_shared<RecordingGame>();
    // Only the game is given; the choice of a new game has to work without the other four
    // dependencies.
    controller.Construct(game, nullptr, nullptr, nullptr, nullptr);

    controller.ForceNewGame(NewGameType::None);
    EXPECT_TRUE(game->Forced.empty());
    controller.ForceNewGame(NewGameType::Restart);
    controller.ForceNewGame(NewGameType::NewDeal);
    EXPECT_EQ(game->Forced,
              (std::vector<EndGameReason>{EndGameReason::ForceRestart, EndGameReason::ForceNewDeal}));
    try
    {
        // 7 matches no named choice, so the error must carry both the parameter's name and the
        // number.
        controller.ForceNewGame(static_cast<NewGameType>(7));
        ADD_FAILURE() << "an unknown choice was taken";
    }
    catch (const Extensions::ArgumentOutOfRangeError& error)
    {
        EXPECT_EQ(error.ParamName(), "newGameType");
        EXPECT_NE(std::string(error.what()).find('7'), std::string::npos);
    }
    // Still two entries: the rejected choice never reached the game.
    EXPECT_EQ(game->Forced.size(), 2u);
}
} // namespace
