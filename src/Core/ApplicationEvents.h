#pragma once

#include "Core/DI/IInjectedComponent.h"
#include "Core/DI/ILifeTimeTypesProvider.h"
#include "Core/Logger/IULogger.h"
#include "engine/Scene/Component.h"
#include "runtime/Di/Inject.h"
#include "runtime/Lifetime/Subscription.h"

#include <exception>
#include <memory>

// The scene component that fans the application's pause and focus changes out to every
// IAppPauseListener and IAppFocusListener the root container resolves (asked afresh each time).
// Each change is logged at Debug as "OnAppPause True" (or "OnAppFocus False", ...); each listener
// is made and called on its own guard, so one that cannot be resolved or throws is logged at Error
// and the next still runs.
//
// It hears the engine's Application from its creation until its destruction; the application must
// outlive it.

namespace Engine::Platform
{
class Application;
}

namespace Vantrel::Core
{
class ApplicationEvents final : public Engine::Scene::Component, public DI::IInjectedComponent
{
  public:
    using InjectMethod = Di::Inject<Logger::IULogger, DI::ILifeTimeTypesProvider>;

    explicit ApplicationEvents(Engine::Platform::Application& application) : _application(&application) {}

    void Construct(std::shared_ptr<Logger::IULogger> logger,
                   std::shared_ptr<DI::ILifeTimeTypesProvider> provider);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    void OnApplicationPause(bool isPause);
    void OnApplicationFocus(bool isFocus);

  protected:
    void OnCreated() override;
    void OnDestroyed() override;

  private:
    template <typename TListener, typename TCall> void Notify(const char* operation, bool flag, TCall call);
    void LogError(const char* operation, const std::exception_ptr& error);

    Engine::Platform::Application* _application;
    std::shared_ptr<Logger::IULogger> _logger;
    std::shared_ptr<DI::ILifeTimeTypesProvider> _provider;
    Lifetime::Subscription _pauseSubscription;
    Lifetime::Subscription _focusSubscription;
};
} // namespace Vantrel::Core
