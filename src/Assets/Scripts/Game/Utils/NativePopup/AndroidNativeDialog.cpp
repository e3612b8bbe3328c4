/*
 * Turns an answer sent back from Java into the result of an awaited task. Show stores a completion
 * source in the state below, creates a listener object and calls the plug-in; the listener's
 * message handler completes the stored source, which resumes Show. The static functions and the
 * listener instance share nothing but that state, so it decides which call an answer or a
 * cancellation reaches.
 */
#include "Assets/Scripts/Game/Utils/NativePopup/AndroidNativeDialog.h"

#include "Core/Logger/ULogger.h"
#include "Core/Logger/ULoggerFactory.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Platform/JavaBridge.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "runtime/Async/CancellationRegistration.h"
#include "runtime/Async/CompletionSource.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Vantrel::Assets::Scripts::Game::Utils::NativePopup
{
namespace
{
struct DialogState
{
    // The dialog being waited for.
    std::optional<Async::CompletionSource<bool>> CompletionSource;
    // Dialogs replaced by a later Show: kept so that their callers go on waiting, as no answer can
    // reach them any more.
    std::vector<Async::CompletionSource<bool>> Superseded;
    // Made at the first log call, and made again at the first one after Reset.
    std::unique_ptr<Core::Logger::ULogger> Logger;
    // Not owned; OnDestroyed clears it when the component it points to goes away.
    AndroidNativeDialog* Listener = nullptr;
};

DialogState& State()
{
    static DialogState state;
    return state;
}

Core::Logger::ULogger& Log()
{
    DialogState& state = State();
    if (!state.Logger)
    {
        state.Logger = Core::Logger::ULoggerFactory::Create("AndroidNativeDialog");
    }
    return *state.Logger;
}
} // namespace

Async::Task<bool> AndroidNativeDialog::Show(Async::CancellationToken token, std::string title,
                                            std::string message, std::string yes, std::string no)
{
    Log().Debug("Show");
    DialogState& state = State();
    if (state.CompletionSource)
    {
        // Moved aside before emplace, which would destroy the old source and end the coroutine
        // still waiting on it.
        state.Superseded.push_back(std::move(*state.CompletionSource));
    }
    state.CompletionSource.emplace();
    // Kept as a local: a later Show replaces the stored source, but this call goes on awaiting its
    // own.
    Async::Task<bool> answer = state.CompletionSource->GetTask();
    // Cancels whichever dialog is current when the token fires.
    Async::CancellationRegistration registration = token.Register(
        []
        {
            if (State().CompletionSource)
            {
                State().CompletionSource->TrySetCanceled();
            }
        });
    // Without a bridge no listener is made, yet ShowDialog still runs, so that the missing bridge
    // is logged there.
    if (Engine::Platform::JavaBridge* bridge = Engine::Platform::JavaBridge::Current())
    {
        Engine::Scene::GameObject& listener = bridge->GetScene().CreateObject(ListenerObjectName);
        state.Listener = &listener.AddComponent<AndroidNativeDialog>();
    }
    ShowDialog(title, message, yes, no);
    const bool result = co_await answer;
    co_return result;
}

void AndroidNativeDialog::OnCreated()
{
    HandleMessage(CallbackMethod,
                  [this](const std::string& buttonIndex) { OnDialogPopUpCallBack(buttonIndex); });
}

void AndroidNativeDialog::OnDestroyed()
{
    // An older listener may be destroyed after a newer Show has stored its own, and must not clear
    // that one.
    if (State().Listener == this)
    {
        State().Listener = nullptr;
    }
}

void AndroidNativeDialog::OnDialogPopUpCallBack(const std::string& buttonIndex)
{
    Log().Debug("OnDialogPopUpCallBack buttonIndex={0}", buttonIndex);
    if (auto& source = State().CompletionSource)
    {
        // A copy: completing resumes the caller, which may show the next dialog and replace it.
        Async::CompletionSource<bool> current = *source;
        current.TrySetResult(buttonIndex == "0");
    }
    // Done last, as it destroys the object that holds this component.
    GetGameObject().GetScene().Destroy(GetGameObject());
}

void AndroidNativeDialog::ShowDialog(const std::string& title, const std::string& message,
                                     const std::string& yes, const std::string& no)
{
    CallStatic(ShowMethod, {title, message, yes, no});
}

void AndroidNativeDialog::CallStatic(const std::string& methodName, std::vector<std::string> args)
{
    // Fetched outside the try block so that the handler can still choose between the engine's log
    // and this class's own logger.
    Engine::Platform::JavaBridge* bridge = Engine::Platform::JavaBridge::Current();
    try
    {
        if (bridge == nullptr)
        {
            // Caught just below, so a missing bridge takes the same path as a failing plug-in: a
            // warning, with nothing thrown to Show.
            throw Engine::Platform::JavaBridgeError("there is no Java bridge");
        }
        const Engine::Platform::JavaBridge::JavaObject plugin = bridge->NewObject(PluginClass);
        bridge->RunOnUiThread([&plugin, &methodName, &args] { plugin.CallStatic(methodName, args); });
    }
    catch (const std::exception& error)
    {
        if (bridge != nullptr)
        {
            bridge->Log().LogWarning(error.what());
        }
        else
        {
            Log().Warning(error.what());
        }
    }
}

// The shared state is replaced by an empty one before the old one is destroyed at the end of the
// scope, so code that runs during that destruction already sees the new state.
void AndroidNativeDialog::Reset()
{
    // Dropping the sources ends the callers still waiting on them without resuming them.
    DialogState old = std::exchange(State(), DialogState{});
}

} // namespace Vantrel::Assets::Scripts::Game::Utils::NativePopup
