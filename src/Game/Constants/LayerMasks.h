#pragma once

// The engine layers the game names, resolved from the layer names of EngineLayers on first use.
// Each value is a layer's index (0 to 31), not a bit mask; LayerMaskExtensions turns an index into
// bits. A layer that is not defined raises MissingLayerError naming it.
//   Cards           the resting and dragged cards (the drag takes it out of the raycaster's mask)
//   CardsAnimation  cards that win animations move
//   Piles           the pile objects
//   UI              the UI, the only layer whose colliders block the UI raycasters

namespace Vantrel::Game::Constants
{
struct LayerMasks
{
    static constexpr const char* CardsName = "Cards";
    static constexpr const char* CardsAnimationName = "CardsAnimation";
    static constexpr const char* PilesName = "Piles";
    static constexpr const char* UIName = "UI";

    static int Cards();
    static int CardsAnimation();
    static int Piles();
    static int UI();
};
} // namespace Vantrel::Game::Constants
