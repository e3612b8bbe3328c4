#include "Core/Logger/ULoggerInitializer.h"

#include "Core/Logger/ULogger.h"

namespace Vantrel::Core::Logger
{
void ULoggerInitializer::Initialize()
{
    for (const auto& target : _targets)
    {
        ULogger::AddTarget(target);
    }
    ULogger::SetMinStackTraceLevel(LogLevel::Error);
}
} // namespace Vantrel::Core::Logger
