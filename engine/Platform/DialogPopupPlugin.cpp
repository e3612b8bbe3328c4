/*
 * Connects a Java class on the bridge to a dialog presenter: a call of the show method becomes a
 * DialogRequest, and the presenter's answer goes back as a message with the button index as text.
 * ScriptedDialogs is a presenter that answers at once from its script or holds the answer until
 * asked.
 */
#include "engine/Platform/DialogPopupPlugin.h"

#include "engine/Platform/JavaBridge.h"

#include <string>
#include <utility>

namespace Engine::Platform
{
void DialogPopupPlugin::Define(JavaBridge& bridge, IDialogPresenter& presenter)
{
    // The pointer is copied into both lambdas, because an answer may come long after this function
    // and the call have returned; the bridge must still exist then.
    JavaBridge* const answerTo = &bridge;
    bridge.DefineClass(
        ClassName, {{ShowMethod, [answerTo, &presenter](std::span<const std::string> args)
                     {
                         if (args.size() != 4)
                         {
                             throw JavaBridgeError(std::string("java.lang.NoSuchMethodError: ") + ShowMethod +
                                                   " takes four texts, not " + std::to_string(args.size()));
                         }
                         presenter.Present({args[0], args[1], args[2], args[3]},
                                           [answerTo](int buttonIndex) {
                                               answerTo->SendMessage(ListenerObject, CallbackMethod,
                                                                     std::to_string(buttonIndex));
                                           });
                     }}});
}

void ScriptedDialogs::Present(const DialogRequest& request, AnswerCallback answer)
{
    _shown.push_back(request);
    if (_script.empty())
    {
        _open.push_back(std::move(answer));
        return;
    }
    const int buttonIndex = _script.front();
    // The entry is removed before the callback runs, so a dialog shown from within the callback
    // takes the next one. Answer keeps the same order.
    _script.pop_front();
    answer(buttonIndex);
}

bool ScriptedDialogs::Answer(int buttonIndex)
{
    if (_open.empty())
    {
        return false;
    }
    AnswerCallback answer = std::move(_open.front());
    _open.pop_front();
    answer(buttonIndex);
    return true;
}
} // namespace Engine::Platform
