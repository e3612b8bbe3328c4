#pragma once

#include "app/Scene/UiKit.h"

// The level-completed popup: a panel with a title, the score, time and moves lines (each with its
// best value and a new-record mark) and the new-deal and replay buttons. Its show and hide
// animations run in a graph of the engine's graph runner: the text variables "Show" and "Hide"
// name the graph's start events, and each animation answers with "AnimationFinished" when it has
// played; the same events drive the popup's animator, which moves the panel. The popup object is
// inactive until it shows.

namespace Engine::Graph
{
class EventBus;
class GraphRunner;
} // namespace Engine::Graph
namespace Vantrel::Game::UI::LevelCompletedPopup
{
class LevelCompletedController;
class LevelCompletedPopup;
} // namespace Vantrel::Game::UI::LevelCompletedPopup

namespace App::Scene
{
struct ResultLineObjects
{
    Engine::UI::Text* Current = nullptr;
    Engine::UI::Text* Best = nullptr;
    // The new-record mark, shown by the line's animator.
    Engine::Scene::GameObject* Mark = nullptr;
};

struct LevelCompletedPopupObjects
{
    Vantrel::Game::UI::LevelCompletedPopup::LevelCompletedPopup* Popup = nullptr;
    Vantrel::Game::UI::LevelCompletedPopup::LevelCompletedController* Controller = nullptr;
    Engine::Graph::GraphRunner* Graph = nullptr;
    ResultLineObjects Score;
    ResultLineObjects Time;
    ResultLineObjects Moves;
    Engine::UI::Button* NewDealButton = nullptr;
    Engine::UI::Button* RestartButton = nullptr;
};

// The bus must outlive the popup.
LevelCompletedPopupObjects BuildLevelCompletedPopup(const UiKit::Kit& kit, const UiKit::UiRoot& root,
                                                    Engine::Graph::EventBus& bus);
} // namespace App::Scene
