// The snapshot of a running session that is kept while the application runs in the foreground and posted
// at the next launch when that session did not end in order. Plain records; their JSON form (members in
// declaration order, CrashEventJson.h) is both the stored value and the request body.
#pragma once

#include <optional>
#include <string>

namespace Vantrel::Modules::Crash::Model
{

struct SystemInfo
{
    int ProcessorCount = 0;
    std::string ProcessorType;
    std::string DeviceModel;
    std::string DeviceName;
    std::string OperatingSystem;
    std::string DeviceType;
};

struct ScreenInfo
{
    std::string Orientation;
    float Dpi = 0.0f;
    std::string Resolution;
};

// The misspelt names are the wire names.
struct GraphicsInfo
{
    bool SupportsSparseTextures = false;
    int SupportsStencil = 1;
    bool SupportsShadows = false;
    bool SupportsImageEffects = false;
    bool SupportsRenderToCubemap = false;
    bool SupportsComputeShaders = false;
    bool Ssupports3DTextures = false;
    bool SupportsRenderTextures = true;
    int MmaxTextureSize = 0;
    std::string GraphicsDeviceVersion;
    std::string GraphicsDeviceVendor;
    std::string GraphicsDeviceName;
};

struct ApplicationInfo
{
    std::optional<SystemInfo> System;
    std::optional<ScreenInfo> Screen;
    std::optional<GraphicsInfo> Graphics;
    std::string AppVersion;
    std::string UnityVersion;
};

struct RuntimeInfo
{
    std::string ActiveSceneName;
    float LevelPlayTime = 0.0f;
    float PlayTime = 0.0f;
    std::string SystemMemorySize;
    std::string GraphicsMemorySize;
    bool IsFocused = false;
    bool IsLowMemoryCaution = false;
};

struct GameInfo
{
    std::string ClientId;
    std::string Sid;
    // None in a stored snapshot; the tail of the session's log when reported.
    std::optional<std::string> Logs;
    std::optional<RuntimeInfo> Runtime;
};

struct CrashEvent
{
    std::string AppId;
    std::optional<ApplicationInfo> Application;
    std::optional<GameInfo> Game;
};

} // namespace Vantrel::Modules::Crash::Model
