#pragma once

#include "app/Scene/UiKit.h"

// The game panel: a strip along the top of the safe area with the match's time, score and moves,
// each under its caption.

namespace Vantrel::Game::UI::GamePanel
{
class GamePanelController;
class GamePanelView;
} // namespace Vantrel::Game::UI::GamePanel

namespace App::Scene
{
struct GamePanelObjects
{
    Vantrel::Game::UI::GamePanel::GamePanelView* View = nullptr;
    Vantrel::Game::UI::GamePanel::GamePanelController* Controller = nullptr;
    Engine::UI::Text* Time = nullptr;
    Engine::UI::Text* Score = nullptr;
    Engine::UI::Text* Moves = nullptr;
};

GamePanelObjects BuildGamePanel(const UiKit::Kit& kit, const UiKit::UiRoot& root);
} // namespace App::Scene
