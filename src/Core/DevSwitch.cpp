/*
 * Combines the stored flag and the launch address into one decision, made in Initialize and kept
 * in memory for IsEnable.
 */
#include "Core/DevSwitch.h"

#include "BuildSettings.h"
#include "Modules/Storage/IStorageModule.h"
#include "engine/Platform/Application.h"

#include <string>

namespace Vantrel::Core
{
DevSwitch::DevSwitch(std::shared_ptr<Modules::Storage::IStorageModule> storageModule,
                     std::shared_ptr<Engine::Platform::Application> application)
    : _storageModule(std::move(storageModule)), _application(std::move(application))
{
}

bool DevSwitch::UrlContainsWord(std::string_view url, std::string_view word) noexcept
{
    // An empty word would be found in every address, the empty one included.
    return !word.empty() && url.find(word) != std::string_view::npos;
}

void DevSwitch::Initialize()
{
    const std::string key(Key);
    // A stored true ends the test early, so the launch address is read only while the flag is
    // missing or false.
    _isEnable = _storageModule->Get<bool>(key, false) ||
                UrlContainsWord(_application->LaunchUrl(), BuildSettings::DeveloperModeWord);
    _storageModule->Set<bool>(key, _isEnable);
}
} // namespace Vantrel::Core
