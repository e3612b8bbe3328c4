/*
 * Routes the time page's buttons to the engine's time object through SetTimeScale, as a fraction
 * of normal speed: 25% passes 0.25 and 300% passes 3.0.
 */
#include "Core/DevOptions/TimeOptions.h"

#include "engine/Core/Time.h"

#include <string>

namespace Vantrel::Core::DevOptions
{
// The scale is passed as an absolute value, so pressing 200% after 50% passes 2.0, not 1.0.
void TimeOptions::SetTimeScale(double scale)
{
    _time->SetTimeScale(scale);
}

std::vector<OptionMember> TimeOptions::Members()
{
    const std::string category(Category);
    return {
        OptionMember::Action("SetTimeScale10P", "10%", category, [this] { SetTimeScale10P(); }),
        OptionMember::Action("SetTimeScale25P", "25%", category, [this] { SetTimeScale25P(); }),
        OptionMember::Action("SetTimeScale50P", "50%", category, [this] { SetTimeScale50P(); }),
        OptionMember::Action("SetTimeScale100P", "100%", category, [this] { SetTimeScale100P(); }),
        OptionMember::Action("SetTimeScale200P", "200%", category, [this] { SetTimeScale200P(); }),
        OptionMember::Action("SetTimeScale300P", "300%", category, [this] { SetTimeScale300P(); }),
    };
}
} // namespace Vantrel::Core::DevOptions
