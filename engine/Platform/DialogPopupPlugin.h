#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// The phone's yes/no dialog plug-in, on the Java bridge: the class
// "com.quorbel.nativepopupandroid.PopupManager" with the static method "ShowDialogPopup" (title,
// message, text of the first button, text of the second). It shows the dialog through a presenter
// and answers with the engine message "OnDialogPopUpCallBack" to the scene object
// "AndroidDialogCallbackListener", whose argument is the index of the pressed button ("0" for the
// first). A dialog closed without a button answers "1", like the second button. On the desktop the
// presenter is a message box (SdlMessageBox.h); headless it is ScriptedDialogs, answered by tests.

namespace Engine::Platform
{
class JavaBridge;

struct DialogRequest
{
    std::string Title;
    std::string Message;
    std::string FirstButton;
    std::string SecondButton;

    friend bool operator==(const DialogRequest&, const DialogRequest&) = default;
};

class IDialogPresenter
{
  public:
    using AnswerCallback = std::function<void(int buttonIndex)>;

    virtual ~IDialogPresenter() = default;
    // Shows the dialog and calls `answer` once with the index of the pressed button, now or later;
    // a presenter may also never answer.
    virtual void Present(const DialogRequest& request, AnswerCallback answer) = 0;
};

struct DialogPopupPlugin
{
    static constexpr const char* ClassName = "com.quorbel.nativepopupandroid.PopupManager";
    static constexpr const char* ShowMethod = "ShowDialogPopup";
    static constexpr const char* ListenerObject = "AndroidDialogCallbackListener";
    static constexpr const char* CallbackMethod = "OnDialogPopUpCallBack";
    static constexpr int DismissedButton = 1;

    // The presenter must outlive the bridge's use of the class.
    static void Define(JavaBridge& bridge, IDialogPresenter& presenter);
};

// Answers dialogs from a script: each shown dialog takes the next queued answer; with none queued
// it stays open until Answer. Keeps every request it was shown.
class ScriptedDialogs final : public IDialogPresenter
{
  public:
    void Present(const DialogRequest& request, AnswerCallback answer) override;

    void QueueAnswer(int buttonIndex) { _script.push_back(buttonIndex); }
    // Answers the oldest open dialog; false when none is open.
    bool Answer(int buttonIndex);
    std::size_t OpenCount() const noexcept { return _open.size(); }
    const std::vector<DialogRequest>& Shown() const noexcept { return _shown; }

  private:
    std::deque<int> _script;
    std::deque<AnswerCallback> _open;
    std::vector<DialogRequest> _shown;
};
} // namespace Engine::Platform
