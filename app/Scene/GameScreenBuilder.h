#pragma once

#include "app/Scene/UiKit.h"

// The game screen on the UI root: inside the safe area, the screen (inactive until the game shows
// it) with its button bar (play, hint, undo) on the bottom edge, the auto-complete button above it
// and its input blocker, and the play chooser above them, which opens over the shared dimmer. The
// screen slides its bar with the animator controller "GameScreen"; the chooser plays "PlayWidget";
// the buttons are the kit's, the auto-complete one playing "AutoCompleteButton" (hidden until
// shown) and the glinting ones "GameScreenButton". Objects only: the caller makes them inside one
// callback batch and injects them.

namespace Vantrel::Game::UI::GameScreen
{
class GameScreen;
class PlayWidgetView;
} // namespace Vantrel::Game::UI::GameScreen

namespace App::Scene
{
struct GameScreenObjects
{
    Vantrel::Game::UI::GameScreen::GameScreen* Screen = nullptr;
    Vantrel::Game::UI::GameScreen::PlayWidgetView* Chooser = nullptr;
};

GameScreenObjects BuildGameScreen(const UiKit::Kit& kit, const UiKit::UiRoot& root);
} // namespace App::Scene
