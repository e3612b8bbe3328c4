#pragma once

#include <vector>

// The table scene for a phone held upright (TableLayout): under a "Table" object, the seven tableau
// piles and the four foundations in scene order (the order that numbers them, which the deal presets
// match), the waste, the stock, the selection pile and the parent of the pooled cards. The main
// camera gets the table's box to fit (CameraBoundsFit, with a switched-off collider so it takes no
// pointer) and the table's colour; the event system gets its drag threshold scaled by the screen's
// density. The scene's layers must be defined (DefineTableLayers); the screen, the event system and
// the pile sprites must outlive the scene's use of them.

namespace Engine::Events
{
class EventSystem;
}
namespace Engine::Platform
{
class Screen;
}
namespace Engine::Rendering
{
class SpriteAtlas;
}
namespace Engine::Scene
{
class GameObject;
class Scene;
class Transform;
} // namespace Engine::Scene
namespace Vantrel::Game::Piles
{
class PileFacade;
class SelectionPile;
} // namespace Vantrel::Game::Piles
namespace Vantrel::Game::Utils
{
class CameraBoundsFit;
}

namespace App::Scene
{
struct TableSceneServices
{
    const Engine::Platform::Screen& Screen;
    Engine::Events::EventSystem& Events;
    Engine::Scene::GameObject& Camera;
};

struct TableScene
{
    std::vector<Vantrel::Game::Piles::PileFacade*> DeskPiles;
    std::vector<Vantrel::Game::Piles::PileFacade*> FoundationPiles;
    Vantrel::Game::Piles::PileFacade* WastePile = nullptr;
    Vantrel::Game::Piles::PileFacade* StockPile = nullptr;
    Vantrel::Game::Piles::SelectionPile* SelectionPile = nullptr;
    // The parent of the pooled cards.
    Engine::Scene::Transform* CardPool = nullptr;
    // Fit again after the screen changed size.
    Vantrel::Game::Utils::CameraBoundsFit* CameraFit = nullptr;
};

TableScene BuildTable(Engine::Scene::Scene& scene, TableSceneServices services,
                      const Engine::Rendering::SpriteAtlas& pileSprites);
} // namespace App::Scene
