#pragma once

// The sorting layers the game names, resolved from the sorting layers of EngineLayers on first use:
// each value is the engine's id of the sorting layer of that name. A sorting layer that is not
// defined raises MissingLayerError naming it.

namespace Vantrel::Game::Constants
{
struct SortingLayers
{
    static constexpr const char* UIName = "UI";

    // The layer the UI and raised popups draw in.
    static int UI();
};
} // namespace Vantrel::Game::Constants
