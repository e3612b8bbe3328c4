// Stands in for the mobile attribution service's SDK: a configuration with the app token and the callbacks,
// Start, event tracking, the device id, the SDK version and the tracking-authorization request. Start
// reports the session's success from a thread of its own, as the real SDK's native side does, and returns
// once that callback has run; tracked events are recorded (with their tokens) and their success is
// reported the same way. Every member is thread-safe.
#pragma once

#include "ThirdParty/Sdk/AttributionSdkEvent.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::ThirdParty::Sdk
{

enum class AttributionEnvironment
{
    Sandbox,
    Production,
};

enum class AttributionLogLevel
{
    Verbose,
    Debug,
    Info,
    Warn,
    Error,
    Suppress,
};

struct AttributionConfig
{
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
    bool AllowSuppressLogLevel = false;
    AttributionLogLevel LogLevel = AttributionLogLevel::Info;
    bool SendInBackground = false;
    bool EventBuffering = false;
    bool LaunchDeferredDeeplink = false;
    std::function<void(const std::string& url)> DeferredDeeplinkCallback;
    std::function<void()> EventSuccessCallback;
    std::function<void(const std::string& message)> EventFailureCallback;
    std::function<void()> SessionSuccessCallback;
    std::function<void(const std::string& message)> SessionFailureCallback;
};

class AttributionSdk
{
  public:
    static constexpr const char* DefaultCallbackObjectName = "AttributionSdkCallbacks";

    AttributionSdk() = default;
    AttributionSdk(const AttributionSdk&) = delete;
    AttributionSdk& operator=(const AttributionSdk&) = delete;

    void Start(AttributionConfig config);
    void TrackEvent(const AttributionSdkEvent& event);
    std::string GetAdid() const;
    std::string GetSdkVersion() const { return "stand-in 1.0"; }
    // Answers 0 (not determined) from the SDK's thread.
    void RequestTrackingAuthorization(std::function<void(int status)> completion);

    // A deep link the service found for a new install: handed to the configuration's callback.
    void OpenDeferredDeeplink(const std::string& url);

    std::optional<AttributionConfig> StartedConfig() const;
    std::vector<std::string> TrackedTokens() const;

  private:
    void OnSdkThread(std::function<void()> work);

    mutable std::mutex _mutex;
    std::optional<AttributionConfig> _config;
    std::vector<std::string> _tracked;
};

} // namespace Vantrel::ThirdParty::Sdk
