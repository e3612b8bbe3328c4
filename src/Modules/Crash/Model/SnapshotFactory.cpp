/*
 * Copies engine state into the two snapshot records and turns memory counts into readable text.
 * CreateRuntimeInfo scales megabyte counts to bytes, SizeText picks the unit and ThreeDecimals
 * writes the number. No state is kept between calls, so a record shows the moment it was made.
 */
#include "Modules/Crash/Model/SnapshotFactory.h"

#include "BuildSettings.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/DeviceInfo.h"
#include "engine/Platform/Screen.h"

#include <array>
#include <cmath>

namespace Vantrel::Modules::Crash::Model
{
namespace
{
// The 64-bit type matters: 4096 megabytes are 4294967296 bytes, past the 32-bit range.
constexpr std::int64_t Megabyte = 1048576;

// "0.###": up to three decimals, halves away from zero, no trailing zeros, a point for decimals.
std::string ThreeDecimals(double value)
{
    // Expects a value that is not negative, as SizeText passes. Whole thousandths turn 1.05 into
    // 1050, which splits into 1 and a fraction of 50.
    const long long thousandths = std::llround(value * 1000.0);
    std::string text = std::to_string(thousandths / 1000);
    if (const long long fraction = thousandths % 1000; fraction != 0)
    {
        // Adding 1000 keeps the leading zeros: 50 becomes 1050, then "050", then "05" once the
        // trailing zero goes.
        std::string digits = std::to_string(1000 + fraction).substr(1);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.' + digits;
    }
    return text;
}
} // namespace

ApplicationInfo SnapshotFactory::CreateApplicationInfo(const Engine::Platform::DeviceInfo& device,
                                                       const Engine::Platform::Screen& screen,
                                                       const Engine::Platform::Application& application)
{
    ApplicationInfo info;
    // Filled by position, so the values must follow the declaration order of SystemInfo; two
    // swapped texts would still compile.
    info.System = SystemInfo{device.ProcessorCount, device.ProcessorType,   device.DeviceModel,
                             device.DeviceName,     device.OperatingSystem, device.DeviceType};
    info.Screen = ScreenInfo{Engine::Platform::NameOf(screen.Orientation()), screen.Dpi(),
                             std::to_string(screen.Width()) + "x" + std::to_string(screen.Height())};
    const auto& graphics = device.Graphics;
    GraphicsInfo graphicsInfo;
    graphicsInfo.SupportsSparseTextures = graphics.SupportsSparseTextures;
    graphicsInfo.SupportsShadows = graphics.SupportsShadows;
    graphicsInfo.SupportsImageEffects = graphics.SupportsImageEffects;
    graphicsInfo.SupportsRenderToCubemap = graphics.SupportsRenderToCubemap;
    graphicsInfo.SupportsComputeShaders = graphics.SupportsComputeShaders;
    graphicsInfo.Ssupports3DTextures = graphics.Supports3DTextures;
    graphicsInfo.MmaxTextureSize = graphics.MaxTextureSize;
    graphicsInfo.GraphicsDeviceVersion = graphics.Version;
    graphicsInfo.GraphicsDeviceVendor = graphics.Vendor;
    graphicsInfo.GraphicsDeviceName = graphics.Name;
    info.Graphics = graphicsInfo;
    info.AppVersion = application.Version();
    info.UnityVersion = std::string(BuildSettings::EngineVersion);
    return info;
}

RuntimeInfo SnapshotFactory::CreateRuntimeInfo(const Engine::Platform::DeviceInfo& device,
                                               const Engine::Platform::Application& application,
                                               const Engine::Core::Time& time, bool isLowMemoryCaution)
{
    RuntimeInfo info;
    info.ActiveSceneName = ActiveSceneName;
    info.LevelPlayTime = static_cast<float>(time.GameTime());
    info.PlayTime = static_cast<float>(time.RealtimeSinceStartup());
    info.SystemMemorySize = SizeText(std::int64_t{device.SystemMemoryMegabytes} * Megabyte);
    info.GraphicsMemorySize = SizeText(std::int64_t{device.Graphics.MemoryMegabytes} * Megabyte);
    info.IsFocused = application.IsFocused();
    info.IsLowMemoryCaution = isLowMemoryCaution;
    return info;
}

std::string SnapshotFactory::SizeText(std::int64_t bytes)
{
    const std::string sign = bytes < 0 ? "-" : "";
    // Negating the lowest 64-bit value directly would overflow. Adding 1 first and restoring it in
    // unsigned arithmetic gives 9223372036854775808, shown as "-8 EB".
    const std::uint64_t magnitude =
        bytes < 0 ? static_cast<std::uint64_t>(-(bytes + 1)) + 1 : static_cast<std::uint64_t>(bytes);
    static constexpr std::array<const char*, 6> Units{"KB", "MB", "GB", "TB", "PB", "EB"};
    // Goes from the largest unit down, so the first one reached wins; below 1024 none matches and
    // plain bytes are written.
    for (int unit = static_cast<int>(Units.size()) - 1; unit >= 0; --unit)
    {
        const int shift = 10 * (unit + 1);
        if (magnitude >= (std::uint64_t{1} << shift))
        {
            // Keeps ten binary digits below the unit: 1536 MB is shifted to 1536 and divided to
            // 1.5, giving "1.5 GB". Lower bits are cut off, not rounded up.
            const double value = static_cast<double>(magnitude >> (shift - 10)) / 1024.0;
            return sign + ThreeDecimals(value) + " " + Units[static_cast<std::size_t>(unit)];
        }
    }
    return sign + std::to_string(magnitude) + " B";
}

} // namespace Vantrel::Modules::Crash::Model
