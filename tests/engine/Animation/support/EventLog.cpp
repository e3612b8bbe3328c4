/*
 * Turns state machine events into lines such as "Enter Show", in the order they occurred, so that
 * a test can compare a whole run with a list of strings.
 */
#include "EventLog.h"

namespace Engine::Animation::Testing
{
std::vector<std::string> Describe(const AnimatorController& controller, const std::vector<StateEvent>& events,
                                  bool withUpdates)
{
    std::vector<std::string> lines;
    for (const auto& event : events)
    {
        // Events carry only indices, so the controller must be the one whose run produced them.
        // The state is looked up for machine events too, so State has to be a valid index in those
        // as well.
        const auto& layer = controller.Layers()[static_cast<std::size_t>(event.Layer)];
        const auto& state = layer.States[static_cast<std::size_t>(event.State)].Name;
        switch (event.Kind)
        {
        case StateEventKind::Enter:
            lines.push_back("Enter " + state);
            break;
        case StateEventKind::Update:
            // Updates come with nearly every frame; leaving them out keeps just the enters and
            // exits.
            if (withUpdates)
            {
                lines.push_back("Update " + state);
            }
            break;
        case StateEventKind::Exit:
            lines.push_back("Exit " + state);
            break;
        case StateEventKind::MachineEnter:
            lines.push_back("MachineEnter " + layer.Machines[static_cast<std::size_t>(event.Machine)].Path);
            break;
        case StateEventKind::MachineExit:
            lines.push_back("MachineExit " + layer.Machines[static_cast<std::size_t>(event.Machine)].Path);
            break;
        }
    }
    return lines;
}
} // namespace Engine::Animation::Testing
