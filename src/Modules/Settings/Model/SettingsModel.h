// The player's switches in the preferences store, under "SettingsModel.<property>" as JSON bools.
// Nothing stored reads as on for music and sounds, and as whether the device can vibrate for
// vibration; a read stores nothing (a key is written at the first toggle). Values are cached after
// their first read or write and are not flushed here.
#pragma once

#include "Modules/Storage/StorageModelBase.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Engine::Platform
{
class Haptics;
}

namespace Vantrel::Modules::Settings::Model
{

class SettingsModel final : public Storage::StorageModelBase
{
  public:
    using Dependencies = Di::Inject<Storage::IStorageModule, Engine::Platform::Haptics>;

    SettingsModel(std::shared_ptr<Storage::IStorageModule> storage,
                  std::shared_ptr<Engine::Platform::Haptics> haptics);

    bool IsMusicEnabled();
    void SetIsMusicEnabled(bool value);
    bool IsSoundsEnabled();
    void SetIsSoundsEnabled(bool value);
    bool IsVibrationEnabled();
    void SetIsVibrationEnabled(bool value);
    // Whether the device can vibrate; not stored.
    bool IsVibrationSupported() const;

  private:
    std::shared_ptr<Engine::Platform::Haptics> _haptics;
};

} // namespace Vantrel::Modules::Settings::Model
