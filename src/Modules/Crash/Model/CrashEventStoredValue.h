// How the crash snapshot is kept in the preferences store: its JSON form (CrashEventJson.h), the same text
// that is posted. Include this where the snapshot is stored or read.
#pragma once

#include "Modules/Crash/Model/CrashEventJson.h"
#include "Modules/Storage/StoredValue.h"

namespace Vantrel::Modules::Storage
{

template <> struct StoredValue<Crash::Model::CrashEvent>
{
    static std::string Write(const Crash::Model::CrashEvent& value, const Engine::Core::IWallClock&)
    {
        return Tools::WebTools::DumpWireJson(Tools::WebTools::WireJson(value));
    }
    static Crash::Model::CrashEvent FromJson(const nlohmann::json& json, const Engine::Core::IWallClock&)
    {
        if (!json.is_object())
        {
            throw StoredValueError("not a crash snapshot");
        }
        return Tools::WebTools::WireJson::parse(json.dump()).get<Crash::Model::CrashEvent>();
    }
};

} // namespace Vantrel::Modules::Storage
