// The JSON form of the crash snapshot: every record an object with its members in declaration order under
// their own names, absent parts and texts as null, numbers as JSON numbers (floats with a point). Reading
// takes what is there: a missing or null member leaves its field at its default, a member of the wrong type
// throws.
#pragma once

#include "Modules/Crash/Model/CrashEvent.h"
#include "Tools/WebTools/WireJson.h"

namespace Vantrel::Modules::Crash::Model
{
using Tools::WebTools::WireJson;

void to_json(WireJson& json, const SystemInfo& value);
void to_json(WireJson& json, const ScreenInfo& value);
void to_json(WireJson& json, const GraphicsInfo& value);
void to_json(WireJson& json, const ApplicationInfo& value);
void to_json(WireJson& json, const RuntimeInfo& value);
void to_json(WireJson& json, const GameInfo& value);
void to_json(WireJson& json, const CrashEvent& value);

void from_json(const WireJson& json, SystemInfo& value);
void from_json(const WireJson& json, ScreenInfo& value);
void from_json(const WireJson& json, GraphicsInfo& value);
void from_json(const WireJson& json, ApplicationInfo& value);
void from_json(const WireJson& json, RuntimeInfo& value);
void from_json(const WireJson& json, GameInfo& value);
void from_json(const WireJson& json, CrashEvent& value);

} // namespace Vantrel::Modules::Crash::Model
