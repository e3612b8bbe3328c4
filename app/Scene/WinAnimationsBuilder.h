#pragma once

#include <vector>

// The win animations of the scene, in the order the provider receives them: the four figures that
// fill and explode (heart, spades, crown, star), then the classic flight with its trail. Every one
// is an inactive object under "WinAnimations". The classic one draws its trail through a root
// canvas of its own in the "CardsAnimation" sorting layer and its overlay camera draws only the
// "CardsAnimation" layer, which the main camera leaves out from now on. Objects only: the caller
// makes them inside one callback batch and injects them.

#include "app/Scene/UiKit.h"

namespace Vantrel::Game::StartAnimations
{
class IWinAnimation;
}

namespace App::Scene
{
std::vector<Vantrel::Game::StartAnimations::IWinAnimation*> BuildWinAnimations(const UiKit::Kit& kit);
} // namespace App::Scene
