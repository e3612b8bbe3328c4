// Where the analytics service's start-up stands.
#pragma once

#include <string_view>

namespace Vantrel::ThirdParty::AnalyticsPlatform
{

// The initializer begins at NotInitialized and leaves it when the dependency check ends.
// Initialized is zero, so a value-initialized Status{} reads as started.
enum class Status
{
    Initialized = 0,
    NotInitialized = 1,
    InitializedWithError = 2,
};

constexpr std::string_view NameOf(Status status) noexcept
{
    switch (status)
    {
    case Status::Initialized:
        return "Initialized";
    case Status::NotInitialized:
        return "NotInitialized";
    case Status::InitializedWithError:
        return "InitializedWithError";
    }
    // Reached only by a value outside the three enumerators.
    return "Unknown";
}

} // namespace Vantrel::ThirdParty::AnalyticsPlatform
