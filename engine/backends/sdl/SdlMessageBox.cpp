/*
 * Asks a question with two buttons through SDL's blocking message box and passes the result to the
 * callback once, before returning.
 */
#include "engine/backends/sdl/SdlMessageBox.h"

#include "engine/Diagnostics/EngineLog.h"

#include <SDL.h>
#include <array>
#include <string>

namespace Engine::Backends::Sdl
{
void SdlMessageBox::Present(const Platform::DialogRequest& request, AnswerCallback answer)
{
    constexpr int FirstButton = 0;
    constexpr int SecondButton = 1;
    const std::array<SDL_MessageBoxButtonData, 2> buttons{{
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, FirstButton, request.FirstButton.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, SecondButton, request.SecondButton.c_str()},
    }};
    const SDL_MessageBoxData data{
        SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
        _parent,
        request.Title.c_str(),
        request.Message.c_str(),
        static_cast<int>(buttons.size()),
        buttons.data(),
        nullptr,
    };
    // SDL reports -1 when the box is closed without a button.
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0)
    {
        _log.LogWarning(std::string("The dialog \"") + request.Title +
                        "\" could not be shown: " + SDL_GetError());
        pressed = -1;
    }
    // Only the first button counts as yes: the second one (1), a closed box and a failure (both
    // -1) all answer DismissedButton.
    answer(pressed == FirstButton ? FirstButton : Platform::DialogPopupPlugin::DismissedButton);
}
} // namespace Engine::Backends::Sdl
