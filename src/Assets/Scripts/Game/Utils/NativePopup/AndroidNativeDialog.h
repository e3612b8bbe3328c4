// The phone's native yes/no dialog, asked through the Java bridge:
//
//   const bool quit = co_await AndroidNativeDialog::Show(token, "Quit", "Are you sure you want to quit?",
//                                                        "Yes", "No");
//
// Show calls the dialog plug-in on the Android UI thread and waits for its answer, which the plug-in
// sends as the engine message "OnDialogPopUpCallBack" to the scene object
// "AndroidDialogCallbackListener" that Show creates: "0" (the first button) is yes, any other text
// no. The listener object destroys itself when the answer arrives. Cancelling the token ends Show
// as cancelled. Where there is no bridge or no plug-in the call is logged as a warning and Show
// waits for its token.
//
// One dialog is expected at a time. A second Show before an answer replaces the dialog being
// waited for: the earlier call never completes any more, and cancelling either call's token
// cancels the newest wait. Main thread only; Reset drops the state of a run (hosts and tests call it
// when they end).
#pragma once

#include "engine/Scene/Component.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"

#include <string>
#include <vector>

namespace Vantrel::Assets::Scripts::Game::Utils::NativePopup
{

class AndroidNativeDialog final : public Engine::Scene::Component
{
  public:
    static constexpr const char* ListenerObjectName = "AndroidDialogCallbackListener";
    static constexpr const char* CallbackMethod = "OnDialogPopUpCallBack";
    static constexpr const char* PluginClass = "com.quorbel.nativepopupandroid.PopupManager";
    static constexpr const char* ShowMethod = "ShowDialogPopup";

    static Async::Task<bool> Show(Async::CancellationToken token, std::string title, std::string message,
                                  std::string yes, std::string no);

    // The answer of the plug-in: the index of the pressed button.
    void OnDialogPopUpCallBack(const std::string& buttonIndex);

    static void Reset();

  protected:
    void OnCreated() override;
    void OnDestroyed() override;

  private:
    static void ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                           const std::string& no);
    static void CallStatic(const std::string& methodName, std::vector<std::string> args);
};

} // namespace Vantrel::Assets::Scripts::Game::Utils::NativePopup
