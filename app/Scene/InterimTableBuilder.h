#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Rendering/SpriteAtlas.h"

#include <functional>
#include <vector>

// Stands in for the table's scene builders until they are built: the pile objects of a portrait
// table (four foundations, the waste and the stock in the top row, seven desks below), the
// selection pile and the card template, made from the card atlas. Objects only: the caller makes
// them inside one callback batch and binds what they need.

namespace App
{
class GameHost;
}
namespace Vantrel::Game::Cards
{
class CardFacade;
}
namespace Vantrel::Game::Piles
{
class PileFacade;
class SelectionPile;
} // namespace Vantrel::Game::Piles

namespace App::Scene
{
struct InterimTable
{
    Vantrel::Game::Piles::PileFacade* Stock = nullptr;
    Vantrel::Game::Piles::PileFacade* Waste = nullptr;
    std::vector<Vantrel::Game::Piles::PileFacade*> Desks;
    std::vector<Vantrel::Game::Piles::PileFacade*> Foundations;
    Vantrel::Game::Piles::SelectionPile* Selection = nullptr;
    // Makes one card from the template, under the card pool's object.
    std::function<Vantrel::Game::Cards::CardFacade&()> CardFactory;
};

// The world box the camera must show whole.
inline constexpr Engine::Math::Vector2 TableBoxCentre{0.0f, -1.4f};
inline constexpr Engine::Math::Vector2 TableBoxSize{10.4f, 18.0f};

// Defines the game's layers on the host's scene and sorting tables (once per host).
void DefineLayers(GameHost& host);

// The atlas's sprites of card faces and backs (not the pile placeholders and the highlight).
std::vector<Engine::Rendering::Sprite> CardSprites(const Engine::Rendering::SpriteAtlas& atlas);

InterimTable BuildInterimTable(GameHost& host, const Engine::Rendering::SpriteAtlas& atlas);
} // namespace App::Scene
