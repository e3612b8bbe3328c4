// Plays the game's scene as a player does: pointer presses, moves and releases at screen points and
// the back key, through the headless backend, with frames of 1/60 s. It reads the views (where a
// card lies on the screen) and, for checks only, the match.
#pragma once

#include "E2eHost.h"
#include "Game/ITableView.h"
#include "Game/UI/GameScreen/NewGameType.h"
#include "Modules/Match/Model/PileId.h"
#include "Modules/Match/Module/IMatch.h"
#include "app/Scene/GameScene.h"
#include "engine/Math/Vector2.h"

#include <memory>
#include <string>

namespace Vantrel::Game::Cards
{
class ICardFacade;
}

namespace Vantrel::Tests::E2e
{
class TableDriver
{
  public:
    explicit TableDriver(E2eHost& app);

    App::GameHost& Host() noexcept { return _app.Host(); }
    App::Scene::GameScene& Scene() noexcept { return *_scene; }
    Game::ITableView& Table() { return _scene->TableView(); }
    Modules::Match::Module::IMatch& Match();

    // Frames until the first match is dealt and shown, and the table rests; a tutorial that opens
    // at the deal is closed with its close button first, as a player does.
    void WaitForMatch();
    // Frames until the first match's cards are on the table (the tutorial may be opening then).
    void WaitForDeal();
    // Taps the close button of the tutorial once it is open and waits until it has closed; false when
    // it does not open within `frames`.
    bool CloseTutorial(int frames = 120);
    // The screen point of the middle of a UI object.
    Engine::Math::Vector2 ScreenOf(const Engine::Scene::GameObject& uiObject) const;
    void Tap(const Engine::Scene::GameObject& uiObject) { Tap(ScreenOf(uiObject)); }
    // Waits until the level-completed popup is shown and taps the button of the chosen next match.
    void ChooseAfterWin(Game::UI::GameScreen::NewGameType choice);
    // Frames until the popup object is active with its panel shown and no animation or fade running.
    void WaitUntilShown(const Engine::Scene::GameObject& popup, int maxFrames = 300);
    // Frames until no tween runs (at least two frames).
    void Settle(int maxFrames = 1200);

    Engine::Math::Vector2 ScreenOf(Engine::Math::Vector2 world) const;
    // A point of the card that no card above it covers: just under its top edge.
    Engine::Math::Vector2 GrabPoint(Game::Cards::ICardFacade& card) const;
    // The middle of a pile's top card, or of the pile when it is empty.
    Engine::Math::Vector2 DropPoint(Modules::Match::Model::PileId pile);
    Game::Cards::ICardFacade& TopCard(Modules::Match::Model::PileId pile);

    void Tap(Engine::Math::Vector2 screen);
    // Presses at `from`, moves in steps to `to` a frame apart, releases there; no settle.
    void Drag(Engine::Math::Vector2 from, Engine::Math::Vector2 to, int steps = 6);
    void Press(Engine::Math::Vector2 screen);
    void MoveTo(Engine::Math::Vector2 screen);
    void Release(Engine::Math::Vector2 screen);
    void Back();

    // Plays the engine's smart hint with the gesture a player would use: a tap on the stock for a
    // draw or a recycle, else a tap on the card (the engine finds the place) or a drag onto the
    // hint's pile; then settles unless told not to. False when no hint is left.
    bool PlayHint(bool drag, bool settle = true);

    // Each pile view holds exactly the model's cards in order, face up where the model says, each
    // at its index as sorting order and at the offset of the spacing rules; "" when they agree, else
    // what differs.
    std::string ViewsDifferFromModel();

  private:
    E2eHost& _app;
    std::unique_ptr<App::Scene::GameScene> _scene;
};
} // namespace Vantrel::Tests::E2e
