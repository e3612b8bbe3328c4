#pragma once

#include "runtime/Di/IInitializable.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string_view>

// Decides once, at start-up, whether developer mode is on: it is when the stored flag says so, or
// when the application was launched through an address that contains the developer-mode word (the
// build setting BuildSettings::DeveloperModeWord; exact, case-sensitive). The decision is stored back
// under Key (not flushed), so once on the mode stays on at every later launch; nothing switches it
// off. IsEnable is false until Initialize has run (execution order -999, after the logger and before
// the reporting module's start).
//
// Key is the preferences key of the flag and stays "quietbolt" whatever the build's word is.

namespace Engine::Platform
{
class Application;
}
namespace Vantrel::Modules::Storage
{
class IStorageModule;
}

namespace Vantrel::Core
{
class DevSwitch final : public Di::IInitializable
{
  public:
    static constexpr std::string_view Key = "quietbolt";

    using Dependencies = Di::Inject<Modules::Storage::IStorageModule, Engine::Platform::Application>;

    DevSwitch(std::shared_ptr<Modules::Storage::IStorageModule> storageModule,
              std::shared_ptr<Engine::Platform::Application> application);

    bool IsEnable() const noexcept { return _isEnable; }

    void Initialize() override;

    // Whether a launch address asks for developer mode: it contains `word`, which is never empty.
    static bool UrlContainsWord(std::string_view url, std::string_view word) noexcept;

  private:
    std::shared_ptr<Modules::Storage::IStorageModule> _storageModule;
    std::shared_ptr<Engine::Platform::Application> _application;
    bool _isEnable = false;
};
} // namespace Vantrel::Core
