/*
 * Turns the crash snapshot into JSON and back through the to_json and from_json hooks, which the
 * JSON library finds by argument type. CrashEvent is the root: converting it reaches
 * ApplicationInfo and GameInfo, which in turn reach the system, screen, graphics and runtime
 * records through their own overloads. Writing passes optional parts through OrNull, reading goes
 * through the two Read overloads. Each key is spelled once in a writer and once in a reader; the
 * two must match, or the value is lost on the way back without an error.
 */
#include "Modules/Crash/Model/CrashEventJson.h"

namespace Vantrel::Modules::Crash::Model
{
namespace
{
// Keeps the key in the output when the part is absent: a snapshot without graphics still holds
// "Graphics": null. Both branches build a WireJson because the conditional needs one common type.
template <typename T> WireJson OrNull(const std::optional<T>& value)
{
    return value ? WireJson(*value) : WireJson(nullptr);
}

// For plain fields: a missing or null member leaves the field as the caller had it, so a
// ProcessorCount of 8 stays 8 when the JSON says null.
template <typename T> void Read(const WireJson& json, const char* name, T& field)
{
    const auto found = json.find(name);
    if (found != json.end() && !found->is_null())
    {
        field = found->template get<T>();
    }
}

// Overload resolution prefers this one for optional fields because it is the more specialised
// template. Unlike the plain one it clears the field when the member is missing or null, so an old
// part cannot survive a read into a used record.
template <typename T> void Read(const WireJson& json, const char* name, std::optional<T>& field)
{
    const auto found = json.find(name);
    if (found != json.end() && !found->is_null())
    {
        // The part is built afresh and assigned whole: with "System": {} the field holds a default
        // SystemInfo, neither the previous one nor an empty optional.
        field = found->template get<T>();
    }
    else
    {
        field.reset();
    }
}
} // namespace

void to_json(WireJson& json, const SystemInfo& value)
{
    // Starting from an object drops whatever the target held before; the assignments below then
    // add the members in the order they are written.
    json = WireJson::object();
    json["ProcessorCount"] = value.ProcessorCount;
    json["ProcessorType"] = value.ProcessorType;
    json["DeviceModel"] = value.DeviceModel;
    json["DeviceName"] = value.DeviceName;
    json["OperatingSystem"] = value.OperatingSystem;
    json["DeviceType"] = value.DeviceType;
}

void to_json(WireJson& json, const ScreenInfo& value)
{
    json = WireJson::object();
    json["Orientation"] = value.Orientation;
    json["Dpi"] = value.Dpi;
    json["Resolution"] = value.Resolution;
}

void to_json(WireJson& json, const GraphicsInfo& value)
{
    json = WireJson::object();
    json["SupportsSparseTextures"] = value.SupportsSparseTextures;
    json["SupportsStencil"] = value.SupportsStencil;
    json["SupportsShadows"] = value.SupportsShadows;
    json["SupportsImageEffects"] = value.SupportsImageEffects;
    json["SupportsRenderToCubemap"] = value.SupportsRenderToCubemap;
    json["SupportsComputeShaders"] = value.SupportsComputeShaders;
    // This spelling, like MmaxTextureSize below, is part of the stored form: with another key,
    // snapshots written earlier would read back with the default.
    json["Ssupports3DTextures"] = value.Ssupports3DTextures;
    json["SupportsRenderTextures"] = value.SupportsRenderTextures;
    json["MmaxTextureSize"] = value.MmaxTextureSize;
    json["GraphicsDeviceVersion"] = value.GraphicsDeviceVersion;
    json["GraphicsDeviceVendor"] = value.GraphicsDeviceVendor;
    json["GraphicsDeviceName"] = value.GraphicsDeviceName;
}

void to_json(WireJson& json, const ApplicationInfo& value)
{
    json = WireJson::object();
    json["System"] = OrNull(value.System);
    json["Screen"] = OrNull(value.Screen);
    json["Graphics"] = OrNull(value.Graphics);
    json["AppVersion"] = value.AppVersion;
    json["UnityVersion"] = value.UnityVersion;
}

void to_json(WireJson& json, const RuntimeInfo& value)
{
    json = WireJson::object();
    json["ActiveSceneName"] = value.ActiveSceneName;
    json["LevelPlayTime"] = value.LevelPlayTime;
    json["PlayTime"] = value.PlayTime;
    json["SystemMemorySize"] = value.SystemMemorySize;
    json["GraphicsMemorySize"] = value.GraphicsMemorySize;
    json["IsFocused"] = value.IsFocused;
    json["IsLowMemoryCaution"] = value.IsLowMemoryCaution;
}

void to_json(WireJson& json, const GameInfo& value)
{
    json = WireJson::object();
    json["ClientId"] = value.ClientId;
    json["Sid"] = value.Sid;
    json["Logs"] = OrNull(value.Logs);
    json["Runtime"] = OrNull(value.Runtime);
}

void to_json(WireJson& json, const CrashEvent& value)
{
    json = WireJson::object();
    json["AppId"] = value.AppId;
    json["Application"] = OrNull(value.Application);
    json["Game"] = OrNull(value.Game);
}

void from_json(const WireJson& json, SystemInfo& value)
{
    Read(json, "ProcessorCount", value.ProcessorCount);
    Read(json, "ProcessorType", value.ProcessorType);
    Read(json, "DeviceModel", value.DeviceModel);
    Read(json, "DeviceName", value.DeviceName);
    Read(json, "OperatingSystem", value.OperatingSystem);
    Read(json, "DeviceType", value.DeviceType);
}

void from_json(const WireJson& json, ScreenInfo& value)
{
    Read(json, "Orientation", value.Orientation);
    Read(json, "Dpi", value.Dpi);
    Read(json, "Resolution", value.Resolution);
}

void from_json(const WireJson& json, GraphicsInfo& value)
{
    Read(json, "SupportsSparseTextures", value.SupportsSparseTextures);
    Read(json, "SupportsStencil", value.SupportsStencil);
    Read(json, "SupportsShadows", value.SupportsShadows);
    Read(json, "SupportsImageEffects", value.SupportsImageEffects);
    Read(json, "SupportsRenderToCubemap", value.SupportsRenderToCubemap);
    Read(json, "SupportsComputeShaders", value.SupportsComputeShaders);
    Read(json, "Ssupports3DTextures", value.Ssupports3DTextures);
    Read(json, "SupportsRenderTextures", value.SupportsRenderTextures);
    Read(json, "MmaxTextureSize", value.MmaxTextureSize);
    Read(json, "GraphicsDeviceVersion", value.GraphicsDeviceVersion);
    Read(json, "GraphicsDeviceVendor", value.GraphicsDeviceVendor);
    Read(json, "GraphicsDeviceName", value.GraphicsDeviceName);
}

void from_json(const WireJson& json, ApplicationInfo& value)
{
    Read(json, "System", value.System);
    Read(json, "Screen", value.Screen);
    Read(json, "Graphics", value.Graphics);
    Read(json, "AppVersion", value.AppVersion);
    Read(json, "UnityVersion", value.UnityVersion);
}

void from_json(const WireJson& json, RuntimeInfo& value)
{
    Read(json, "ActiveSceneName", value.ActiveSceneName);
    Read(json, "LevelPlayTime", value.LevelPlayTime);
    Read(json, "PlayTime", value.PlayTime);
    Read(json, "SystemMemorySize", value.SystemMemorySize);
    Read(json, "GraphicsMemorySize", value.GraphicsMemorySize);
    Read(json, "IsFocused", value.IsFocused);
    Read(json, "IsLowMemoryCaution", value.IsLowMemoryCaution);
}

void from_json(const WireJson& json, GameInfo& value)
{
    Read(json, "ClientId", value.ClientId);
    Read(json, "Sid", value.Sid);
    Read(json, "Logs", value.Logs);
    Read(json, "Runtime", value.Runtime);
}

// Members are assigned one after another, so a throw on a wrong type leaves the earlier ones
// already set. StoredValue reads into a new CrashEvent, so a failed read there hands out no
// half-filled one.
void from_json(const WireJson& json, CrashEvent& value)
{
    Read(json, "AppId", value.AppId);
    Read(json, "Application", value.Application);
    Read(json, "Game", value.Game);
}

} // namespace Vantrel::Modules::Crash::Model
