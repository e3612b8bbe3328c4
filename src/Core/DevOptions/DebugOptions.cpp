#include "Core/DevOptions/DebugOptions.h"

#include "Core/DevSwitch.h"
#include "Core/Logger/IULogger.h"
#include "Game/Constants/StorageConstants.h"
#include "Modules/Storage/IStorageModule.h"
#include "engine/Platform/Application.h"

namespace Vantrel::Core::DevOptions
{
using Game::Layout::LayoutDifficulty;
using DebugKeys = Game::Constants::StorageConstants::Debug;

DebugOptions::DebugOptions(std::shared_ptr<Logger::IULogger> logger, std::shared_ptr<DevSwitch> debugMode,
                           std::shared_ptr<Modules::Storage::IStorageModule> storageModule,
                           std::vector<std::shared_ptr<INetworkProxySettings>> proxy)
    : _logger(std::move(logger)), _debugMode(std::move(debugMode)), _storageModule(std::move(storageModule)),
      _proxy(proxy.empty() ? nullptr : std::move(proxy.front()))
{
}

std::string DebugOptions::ProxyDomain() const
{
    return _proxy ? _proxy->ProxyDomain() : std::string();
}

void DebugOptions::SetProxyDomain(const std::string& value)
{
    if (_proxy)
    {
        _proxy->SetProxyDomain(value);
    }
}

bool DebugOptions::UseProxy() const
{
    return _proxy && _proxy->IsProxyEnabled();
}

void DebugOptions::SetUseProxy(bool value)
{
    if (_proxy)
    {
        _proxy->SetIsProxyEnabled(value);
    }
}

bool DebugOptions::StoredSwitch(std::string_view key) const
{
    return _storageModule->Get<bool>(std::string(key), false);
}

void DebugOptions::StoreSwitch(std::string_view key, bool value)
{
    _storageModule->Set<bool>(std::string(key), value);
}

bool DebugOptions::ForceBiToProd() const
{
    return StoredSwitch(DebugKeys::ForceBiToProd);
}

void DebugOptions::SetForceBiToProd(bool value)
{
    StoreSwitch(DebugKeys::ForceBiToProd, value);
}

bool DebugOptions::ForceSendEvents() const
{
    return StoredSwitch(DebugKeys::ForceSendEvents);
}

void DebugOptions::SetForceSendEvents(bool value)
{
    StoreSwitch(DebugKeys::ForceSendEvents, value);
}

bool DebugOptions::IsEventSendingEnabled()
{
    if (!HasInstance())
    {
        return true;
    }
    DebugOptions& page = Instance();
    return !page._debugMode->IsEnable() || page.ForceSendEvents();
}

LayoutDifficulty DebugOptions::RandomLayoutsDifficulty(LayoutDifficulty asked)
{
    if (!HasInstance() || !Instance().IsUseCustomLayoutsDifficulty())
    {
        return asked;
    }
    return Instance().CustomLayoutsDifficulty();
}

void DebugOptions::Crash()
{
    _logger->Debug("[Crash] Application::ForceCrash: ending the process as a fatal error");
    Engine::Platform::Application::ForceCrash();
}

std::vector<OptionMember> DebugOptions::Members()
{
    const std::string category(Category);
    std::vector<OptionMember> members;
    members.push_back(OptionMember::Bool(
        "IsUseCustomLayoutsDifficulty", "Use custom layouts difficulty", category,
        [this] { return IsUseCustomLayoutsDifficulty(); },
        [this](bool value) { SetIsUseCustomLayoutsDifficulty(value); }));
    members.push_back(OptionMember::Choice(
        "CustomLayoutsDifficulty", "Layouts Difficulty", category,
        {{"Debug", static_cast<int>(LayoutDifficulty::Debug)},
         {"Easy", static_cast<int>(LayoutDifficulty::Easy)},
         {"Regular", static_cast<int>(LayoutDifficulty::Regular)}},
        [this] { return static_cast<int>(CustomLayoutsDifficulty()); },
        [this](int value) { SetCustomLayoutsDifficulty(static_cast<LayoutDifficulty>(value)); }));
    if (_proxy)
    {
        members.push_back(OptionMember::Text(
            "ProxyDomain", "Proxy Domain Name", category, [this] { return ProxyDomain(); },
            [this](const std::string& value) { SetProxyDomain(value); }));
        members.push_back(OptionMember::Bool(
            "UseProxy", "Use Proxy", category, [this] { return UseProxy(); },
            [this](bool value) { SetUseProxy(value); }));
    }
    members.push_back(OptionMember::Bool(
        "ForceJson", "Force JSON", category, [this] { return ForceJson(); },
        [this](bool value) { SetForceJson(value); }));
    members.push_back(OptionMember::Bool(
        "ForceBiToProd", "Force Bi to PROD", category, [this] { return ForceBiToProd(); },
        [this](bool value) { SetForceBiToProd(value); }));
    members.push_back(OptionMember::Bool(
        "ForceSendEvents", "Force send Analytics and Attribution events", category,
        [this] { return ForceSendEvents(); }, [this](bool value) { SetForceSendEvents(value); }));
    members.push_back(OptionMember::Action("Crash", "Crash", category, [this] { Crash(); }));
    return members;
}
} // namespace Vantrel::Core::DevOptions
