#pragma once

#include <string>

// What the reports say about the machine: read from this machine (/proc, uname, the host name) so
// that every value is true here. The graphics fields are those of the renderer in use; headless
// there is none, which the fields say ("Null Device", sizes 0) rather than inventing a GPU.

namespace Engine::Platform
{
struct GraphicsDeviceInfo
{
    std::string Name = "Null Device";
    std::string Vendor = "None";
    std::string Version = "Null";
    int MaxTextureSize = 0;
    int MemoryMegabytes = 0;
    bool Supports3DTextures = false;
    bool SupportsComputeShaders = false;
    bool SupportsRenderToCubemap = false;
    bool SupportsImageEffects = false;
    bool SupportsShadows = false;
    bool SupportsSparseTextures = false;
};

struct DeviceInfo
{
    std::string DeviceName;  // the host name
    std::string DeviceModel; // the machine's product name from DMI, else its architecture
    std::string DeviceType = "Desktop";
    std::string OperatingSystem; // kernel name, release and distribution
    std::string ProcessorType;   // the CPU's model name
    int ProcessorCount = 0;
    int SystemMemoryMegabytes = 0;
    // The installation's machine id (/etc/machine-id); "n/a" when the machine has none.
    std::string UniqueIdentifier = "n/a";
    GraphicsDeviceInfo Graphics;

    // Reads this machine. `root` replaces "/" for the /proc, /sys and /etc files (tests).
    static DeviceInfo ReadThisMachine(const std::string& root = "");
};
} // namespace Engine::Platform
