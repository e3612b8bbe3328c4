#include "engine/backends/headless/HeadlessBackend.h"

#include "engine/Input/InputState.h"
#include "engine/Platform/Application.h"

namespace Engine::Backends::Headless
{
void HeadlessBackend::Pump()
{
    _input.BeginFrame();
    auto queue = std::move(_queue);
    _queue.clear();
    for (const auto& event : queue)
    {
        if (const auto* pointer = std::get_if<PointerEvent>(&event))
        {
            switch (pointer->kind)
            {
            case PointerEvent::Down:
                _input.PointerDown(pointer->position);
                break;
            case PointerEvent::Move:
                _input.PointerMove(pointer->position);
                break;
            case PointerEvent::Up:
                _input.PointerUp(pointer->position);
                break;
            }
        }
        else if (const auto* key = std::get_if<KeyEvent>(&event))
        {
            key->down ? _input.KeyDown(key->key) : _input.KeyUp(key->key);
        }
        else if (const auto* app = std::get_if<AppEvent>(&event))
        {
            switch (app->kind)
            {
            case AppEvent::Pause:
                _application.RaisePause(app->flag);
                break;
            case AppEvent::Focus:
                _application.RaiseFocus(app->flag);
                break;
            case AppEvent::LowMemory:
                _application.RaiseLowMemory();
                break;
            }
        }
    }
}
} // namespace Engine::Backends::Headless
