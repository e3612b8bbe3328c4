#pragma once

// One line of the level-completed popup: its value now, its best value and the animator of its
// new-record mark (bool "Best").

namespace Engine::Animation
{
class Animator;
}
namespace Engine::UI
{
class Text;
}

namespace Vantrel::Game::UI::LevelCompletedPopup
{
struct ResultBlock
{
    Engine::Animation::Animator* Animator = nullptr;
    Engine::UI::Text* CurrentText = nullptr;
    Engine::UI::Text* BestText = nullptr;
};
} // namespace Vantrel::Game::UI::LevelCompletedPopup
