// The platform a haptic request is meant for: Both plays everywhere, IOS only on an iPhone,
// Android only on Android.
#pragma once

namespace Vantrel::Modules::Vibration::Model
{

enum class Platform
{
    Both = 0,
    IOS = 1,
    Android = 2,
};

} // namespace Vantrel::Modules::Vibration::Model
