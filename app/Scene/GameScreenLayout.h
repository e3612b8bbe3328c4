#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Rendering/Color.h"

// Where the game screen's buttons and the play chooser lie, in world units. The screen follows the
// safe area: the button bar sits on its bottom edge, three buttons wide (play, hint, undo), with
// the auto-complete button above the bar's middle while it is shown. The chooser is a plate in the
// middle of the screen.

namespace App::Scene
{
struct GameScreenLayout
{
    static constexpr float BarHeight = 1.5f;
    static constexpr float BarMargin = 0.22f;
    static constexpr Engine::Math::Vector2 ButtonSize{2.7f, 1.2f};
    static constexpr float ButtonStep = 3.3f;
    static constexpr float PlayX = -ButtonStep;
    static constexpr float HintX = 0.0f;
    static constexpr float UndoX = ButtonStep;
    static constexpr float IconSize = 0.62f;
    static constexpr float LabelSize = 0.36f;

    static constexpr Engine::Math::Vector2 AutoCompleteSize{4.4f, 1.1f};
    static constexpr float AutoCompleteGap = 0.25f;

    static constexpr Engine::Math::Vector2 ChooserSize{6.6f, 4.6f};
    static constexpr Engine::Math::Vector2 ChooserButtonSize{5.4f, 1.15f};
    static constexpr float ChooserTitleY = 1.55f;
    static constexpr float RestartY = 0.3f;
    static constexpr float NewDealY = -1.15f;

    // A dark, see-through plate on the table's green, and a gold one for auto-complete.
    static constexpr Engine::Rendering::Color ButtonPlate{0.02f, 0.16f, 0.08f, 0.55f};
    static constexpr Engine::Rendering::Color AutoCompletePlate{0.97f, 0.74f, 0.2f, 1.0f};
    static constexpr Engine::Rendering::Color AutoCompleteInk{0.24f, 0.15f, 0.02f, 1.0f};
};
} // namespace App::Scene
