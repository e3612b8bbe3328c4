/*
 * Turns a failed registry lookup into ControllerNotFoundError, so callers receive a reference and
 * need no null check.
 */
#include "Modules/ViewModule/ControllerProvider.h"

#include "Modules/ViewModule/ControllerNotFoundError.h"

#include <string>
#include <string_view>

namespace Vantrel::Modules::ViewModule
{
IController& ControllerProvider::ProvideController(Di::TypeId type, ControllerMatcher matches)
{
    // The matcher alone decides what is found; the type only names the request in the error text.
    if (IController* controller = _registry->FindController(matches))
    {
        return *controller;
    }
    std::string message(NotRegisteredFormat);
    constexpr std::string_view placeholder = "{0}";
    message.replace(message.find(placeholder), placeholder.size(), type.FullName());
    throw ControllerNotFoundError(message);
}
} // namespace Vantrel::Modules::ViewModule
