// The haptic effects the game plays: five ready-made presets of the device's haptics and three
// clips of the haptic preset collection (Beep3, Button3, Hover2).
#pragma once

#include <string_view>

namespace Vantrel::Modules::Vibration::Model
{

enum class VibrationType
{
    Soft = 0,
    Beep3 = 1,
    Button3 = 2,
    Selection = 3,
    LightImpact = 4,
    Failure = 5,
    Hover2 = 6,
    Rigid = 7,
};

} // namespace Vantrel::Modules::Vibration::Model
