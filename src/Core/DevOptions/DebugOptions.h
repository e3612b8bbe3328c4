#pragma once

#include "Core/DevOptions/INetworkProxySettings.h"
#include "Core/DevOptions/Options.h"
#include "Game/Layout/LayoutDifficulty.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The debug page: a forced deal difficulty, the HTTP layer's debugging proxy, the reporting switches
// and the crash button.
//
//   - IsUseCustomLayoutsDifficulty / CustomLayoutsDifficulty: every random deal is drawn from that
//     difficulty, whatever was asked for (RandomLayoutsDifficulty).
//   - ProxyDomain / UseProxy: read and write the HTTP layer's proxy settings; without an HTTP layer
//     they read "" and false, ignore writes, and the page does not list them.
//   - ForceJson (not stored): the reporting client sends batches as JSON instead of MessagePack.
//   - ForceBiToProd ("force_bi_to_prod") and ForceSendEvents ("force_send_events"): stored, read and
//     written through the storage module on every access. In developer mode, reports go to the
//     production server only with the first, and attribution and analytics events are sent only
//     with the second (IsEventSendingEnabled).
//   - Crash(): ends the process at once as a fatal error, with no orderly shutdown, to exercise the
//     crash snapshot.

namespace Vantrel::Core
{
class DevSwitch;
}
namespace Vantrel::Core::Logger
{
class IULogger;
}
namespace Vantrel::Modules::Storage
{
class IStorageModule;
}

namespace Vantrel::Core::DevOptions
{
class DebugOptions final : public Options<DebugOptions>
{
  public:
    static constexpr std::string_view PageName = "DebugOptions";
    static constexpr std::string_view Category = "DebugOptions";

    using Dependencies = Di::Inject<Logger::IULogger, DevSwitch, Modules::Storage::IStorageModule,
                                    Di::All<INetworkProxySettings>>;

    DebugOptions(std::shared_ptr<Logger::IULogger> logger, std::shared_ptr<DevSwitch> debugMode,
                 std::shared_ptr<Modules::Storage::IStorageModule> storageModule,
                 std::vector<std::shared_ptr<INetworkProxySettings>> proxy);

    bool IsUseCustomLayoutsDifficulty() const noexcept { return _isUseCustomLayoutsDifficulty; }
    void SetIsUseCustomLayoutsDifficulty(bool value) noexcept { _isUseCustomLayoutsDifficulty = value; }
    Game::Layout::LayoutDifficulty CustomLayoutsDifficulty() const noexcept
    {
        return _customLayoutsDifficulty;
    }
    void SetCustomLayoutsDifficulty(Game::Layout::LayoutDifficulty value) noexcept
    {
        _customLayoutsDifficulty = value;
    }

    std::string ProxyDomain() const;
    void SetProxyDomain(const std::string& value);
    bool UseProxy() const;
    void SetUseProxy(bool value);

    bool ForceJson() const noexcept { return _forceJson; }
    void SetForceJson(bool value) noexcept { _forceJson = value; }

    bool ForceBiToProd() const;
    void SetForceBiToProd(bool value);
    bool ForceSendEvents() const;
    void SetForceSendEvents(bool value);

    // Developer mode on: ForceSendEvents of the page; off (or no page): true.
    static bool IsEventSendingEnabled();
    // The difficulty a random deal is drawn from when `asked` is asked for: the forced one while the
    // page forces one, else `asked` (also when no page exists).
    static Game::Layout::LayoutDifficulty RandomLayoutsDifficulty(Game::Layout::LayoutDifficulty asked);

    [[noreturn]] void Crash();

    std::vector<OptionMember> Members() override;

  private:
    bool StoredSwitch(std::string_view key) const;
    void StoreSwitch(std::string_view key, bool value);

    std::shared_ptr<Logger::IULogger> _logger;
    std::shared_ptr<DevSwitch> _debugMode;
    std::shared_ptr<Modules::Storage::IStorageModule> _storageModule;
    std::shared_ptr<INetworkProxySettings> _proxy;
    bool _isUseCustomLayoutsDifficulty = false;
    Game::Layout::LayoutDifficulty _customLayoutsDifficulty = Game::Layout::LayoutDifficulty::Debug;
    bool _forceJson = false;
};
} // namespace Vantrel::Core::DevOptions
