#pragma once

// The yes/no dialog of the dialog plug-in as a desktop message box: modal over the game's window
// (the frame loop waits while it is open, so nothing is drawn meanwhile), the first button the one
// Return presses, the second the one Escape presses. Closing the box without a button answers as
// the second button; a box that cannot be shown (no display) is logged as a warning and answers
// the same, so the game goes on as if the player had said no. The answer is given when the box
// closes, inside Present.

#include "engine/Platform/DialogPopupPlugin.h"

struct SDL_Window;

namespace Engine::Diagnostics
{
class EngineLog;
}

namespace Engine::Backends::Sdl
{
class SdlMessageBox final : public Platform::IDialogPresenter
{
  public:
    // `parent` may be null (a box of its own).
    SdlMessageBox(Diagnostics::EngineLog& log, SDL_Window* parent = nullptr) : _log(log), _parent(parent) {}

    void Present(const Platform::DialogRequest& request, AnswerCallback answer) override;

  private:
    Diagnostics::EngineLog& _log;
    SDL_Window* _parent;
};
} // namespace Engine::Backends::Sdl
