#pragma once

#include "Game/WinAnimations/WinPath.h"

// The outlines of the win figures and the classic flight, in world units. The figures stand in the
// middle of the table's box, about eight units across; the classic path runs from a card on a
// foundation to below the bottom of the screen.

namespace App::Scene::WinFigures
{
Vantrel::Game::WinAnimations::WinPath Heart();
Vantrel::Game::WinAnimations::WinPath Spades();
Vantrel::Game::WinAnimations::WinPath Crown();
Vantrel::Game::WinAnimations::WinPath Star();
Vantrel::Game::WinAnimations::WinPath ClassicFlight();
} // namespace App::Scene::WinFigures
