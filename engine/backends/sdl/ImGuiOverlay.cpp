/*
 * Runs one Dear ImGui frame per Render and forwards to it the widget calls that the layer's
 * drawers make. The constructor hooks the backend's events and the layer's capture; the context
 * itself is made by the first Render, and until then events pass to the engine untouched. Between
 * frames, Intercept feeds events to Dear ImGui and remembers the pointer, and CaptureJpeg queues
 * requests; the next Render uses both. The widget methods belong inside the layer's Draw, which
 * Render calls between ImGui::NewFrame and ImGui::Render.
 */
#include "engine/backends/sdl/ImGuiOverlay.h"

#include "engine/Overlay/OverlayLayer.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <algorithm>
#include <cfloat>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_stdlib.h>
#include <string>

namespace Engine::Backends::Sdl
{
namespace
{
// A string_view need not end in a zero, while Dear ImGui's labels must. The temporary made in a
// call's argument lives until that call returns, so its c_str() may be passed straight on.
std::string Terminated(std::string_view text)
{
    return std::string(text);
}

ImVec4 ToImGui(Rendering::Color color)
{
    return ImVec4(color.R, color.G, color.B, color.A);
}
} // namespace

ImGuiOverlay::ImGuiOverlay(SdlBackend& backend, std::shared_ptr<Overlay::OverlayLayer> layer)
    : _backend(backend), _layer(std::move(layer))
{
    // The backend must be attached by now, since it throws std::logic_error when given an
    // intercept earlier. The lambda holds this, so the destructor has to remove it.
    _backend.SetEventIntercept([this](const SDL_Event& event) { return Intercept(event); });
    _layer->SetScreenCapture(this);
}

ImGuiOverlay::~ImGuiOverlay()
{
    // Both hooks point at this object, so they go before anything is torn down. Captures still
    // queued are dropped without their callbacks being called.
    _layer->SetScreenCapture(nullptr);
    _backend.SetEventIntercept({});
    // If Render never ran there is no context to shut down. The two Dear ImGui backends go before
    // the context, because they keep their state in it.
    if (_started)
    {
        ImGui_ImplSDLRenderer_Shutdown();
        if (_platform)
        {
            ImGui_ImplSDL2_Shutdown();
        }
        ImGui::DestroyContext();
    }
}

bool ImGuiOverlay::IsActive() const
{
    return _layer->IsActive();
}

void ImGuiOverlay::Start()
{
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing is written next to the game: no layout file, no log.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    // Nearly opaque, so the overlay's text stays legible over the cards.
    ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = 0.97f;
    // Decided once, from the shorter side: 1280 by 720 stays at normal size, 2560 by 1440 is
    // doubled. A later resize does not change it.
    const Rendering::PixelSize screen = _backend.Device().ScreenSize();
    if (std::min(screen.W, screen.H) >= 1200)
    {
        ImGui::GetStyle().ScaleAllSizes(2.0f);
        io.FontGlobalScale = 2.0f;
    }
    // Without a window there is no platform backend; Render then supplies the display size and the
    // frame time itself, and Intercept lets every event through.
    if (SDL_Window* window = _backend.Device().Window())
    {
        ImGui_ImplSDL2_InitForSDLRenderer(window);
        _platform = true;
    }
    ImGui_ImplSDLRenderer_Init(_backend.Device().TargetScreen());
    _started = true;
}

void ImGuiOverlay::CaptureJpeg(std::function<void(std::vector<std::uint8_t>)> done)
{
    // Only queues the request: the callback runs inside the next Render, so it waits as long as no
    // frame is drawn.
    _captures.push_back(std::move(done));
}

void ImGuiOverlay::Render()
{
    if (!_started)
    {
        Start();
    }
    SdlRenderDevice& device = _backend.Device();
    const Rendering::PixelSize screen = device.ScreenSize();
    if (!_captures.empty())
    {
        // Read before any widget is drawn, so the picture holds the scene alone. One encoding
        // serves all the waiting requests, and each callback gets its own copy.
        const std::vector<std::uint8_t> jpeg =
            EncodeJpeg(device.ReadPixels(Rendering::NoTexture, {0, 0, screen.W, screen.H}), 85);
        // The queue is emptied before the callbacks run, so one that asks for another capture adds
        // it for the next frame and does not change the vector being walked.
        auto captures = std::move(_captures);
        _captures.clear();
        for (auto& done : captures)
        {
            done(jpeg);
        }
    }

    ImGui_ImplSDLRenderer_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    const auto now = std::chrono::steady_clock::now();
    if (_platform)
    {
        ImGui_ImplSDL2_NewFrame();
        // Has to come after the platform's NewFrame, which may set a position of its own, and
        // before ImGui::NewFrame, which uses it. -FLT_MAX is Dear ImGui's value for no mouse.
        io.MousePos = _pointer ? ImVec2(_pointer->first, _pointer->second) : ImVec2(-FLT_MAX, -FLT_MAX);
    }
    else
    {
        io.DisplaySize = ImVec2(static_cast<float>(screen.W), static_cast<float>(screen.H));
        // The first frame has no predecessor and counts as 1/60 s. Dear ImGui needs a time step
        // above zero, so two frames with the same clock reading still get 0.0001 s.
        const double elapsed =
            _lastFrame ? std::chrono::duration<double>(now - *_lastFrame).count() : 1.0 / 60.0;
        io.DeltaTime = static_cast<float>(std::max(elapsed, 1e-4));
    }
    _lastFrame = now;
    ImGui::NewFrame();
    _layer->Draw(*this);
    ImGui::Render();
    SDL_Renderer* renderer = device.TargetScreen();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    // A clip rectangle left on the renderer would cut off what is drawn next; null turns clipping
    // off.
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool ImGuiOverlay::Intercept(const SDL_Event& event)
{
    if (!_started || !_platform)
    {
        return false;
    }
    // Dear ImGui gets the event even if the engine gets it as well. The Want flags tested below
    // were set by the last ImGui::NewFrame, so the choice rests on the frame already drawn, not on
    // this event.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    // The platform backend reads the pointer from the display's global state less the window's
    // position, which SDL may not know (no window manager); the events always say where it is.
    if (event.type == SDL_MOUSEMOTION)
    {
        _pointer = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
    }
    else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
    {
        _pointer = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
    }
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE)
    {
        // The next Render then reports no mouse, so no widget stays highlighted once the pointer
        // has left.
        _pointer.reset();
    }
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return io.WantCaptureKeyboard;
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
        return io.WantTextInput;
    // Everything else, such as quit and window events, goes on to the engine.
    default:
        return false;
    }
}

// False means that the window is collapsed or hidden and its content can be skipped; EndWindow
// must be called either way. Position, size and collapsed state apply only when the title first
// appears in a run, so the user's changes last until exit. A 1280 by 720 display gives 560 by 432
// (768 is clamped), a 640 by 360 one 384 by 240.
bool ImGuiOverlay::BeginWindow(std::string_view title, bool startCollapsed)
{
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(8.0f, 8.0f), ImGuiCond_FirstUseEver);
    // Wide enough for the option pages, yet leaving most of the table in view.
    ImGui::SetNextWindowSize(
        ImVec2(std::clamp(display.x * 0.6f, 320.0f, 560.0f), std::max(240.0f, display.y * 0.6f)),
        ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowCollapsed(startCollapsed, ImGuiCond_FirstUseEver);
    return ImGui::Begin(Terminated(title).c_str());
}

void ImGuiOverlay::EndWindow()
{
    ImGui::End();
}

// Unlike with windows, EndTabBar may be called only when this returned true; the same holds for
// BeginTab and EndTab.
bool ImGuiOverlay::BeginTabBar(std::string_view id)
{
    return ImGui::BeginTabBar(Terminated(id).c_str());
}

void ImGuiOverlay::EndTabBar()
{
    ImGui::EndTabBar();
}

bool ImGuiOverlay::BeginTab(std::string_view label)
{
    return ImGui::BeginTabItem(Terminated(label).c_str());
}

void ImGuiOverlay::EndTab()
{
    ImGui::EndTabItem();
}

bool ImGuiOverlay::Header(std::string_view label)
{
    return ImGui::CollapsingHeader(Terminated(label).c_str(), ImGuiTreeNodeFlags_DefaultOpen);
}

// A width of 0 takes the rest of the window's width. EndScrollRegion must follow in every case.
void ImGuiOverlay::BeginScrollRegion(std::string_view id, float height)
{
    ImGui::BeginChild(Terminated(id).c_str(), ImVec2(0.0f, height), true);
}

// The maximum scroll still comes from the previous frame's content, so a region that was at its
// end passes the test even when lines were added in this frame. One that the user scrolled up
// stays where it is.
void ImGuiOverlay::EndScrollRegion()
{
    // A region scrolled to its end follows new lines.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
    {
        ImGui::SetScrollHereY(1.0f);
    }
    ImGui::EndChild();
}

void ImGuiOverlay::PushId(std::string_view id)
{
    ImGui::PushID(id.data(), id.data() + id.size());
}

void ImGuiOverlay::PopId()
{
    ImGui::PopID();
}

bool ImGuiOverlay::Checkbox(std::string_view label, bool& value)
{
    return ImGui::Checkbox(Terminated(label).c_str(), &value);
}

bool ImGuiOverlay::Combo(std::string_view label, int& selected, std::span<const std::string> items)
{
    // Dear ImGui asks for the items one by one through this function, with the span's data as its
    // context pointer. The const_cast only fits that pointer's type; the strings are just read,
    // and only during the call.
    auto item = [](void* data, int index, const char** text)
    {
        *text = static_cast<const std::string*>(data)[index].c_str();
        return true;
    };
    return ImGui::Combo(Terminated(label).c_str(), &selected, item,
                        const_cast<void*>(static_cast<const void*>(items.data())),
                        static_cast<int>(items.size()));
}

bool ImGuiOverlay::InputText(std::string_view label, std::string& value)
{
    // This overload from imgui_stdlib resizes the string as the user types, so there is no fixed
    // length limit.
    return ImGui::InputText(Terminated(label).c_str(), &value);
}

bool ImGuiOverlay::InputTextMultiline(std::string_view label, std::string& value)
{
    // The field takes the window's width, so its label goes above it.
    ImGui::TextUnformatted(label.data(), label.data() + label.size());
    // The part after "##" is not drawn but still counts for the widget's identity: "Notes" becomes
    // "##Notes", which shows no second label yet differs from other fields. A width of -1 reaches
    // to the right edge, and the height is six lines of text.
    return ImGui::InputTextMultiline(("##" + std::string(label)).c_str(), &value,
                                     ImVec2(-1.0f, ImGui::GetTextLineHeight() * 6.0f));
}

bool ImGuiOverlay::Button(std::string_view label, bool enabled)
{
    // BeginDisabled and EndDisabled must pair up, so both test the same unchanged parameter.
    if (!enabled)
    {
        ImGui::BeginDisabled();
    }
    const bool pressed = ImGui::Button(Terminated(label).c_str());
    if (!enabled)
    {
        ImGui::EndDisabled();
    }
    return pressed && enabled;
}

void ImGuiOverlay::Text(std::string_view text, Rendering::Color color)
{
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));
    // 0 wraps at the window's right edge. The text is passed unformatted, so a percent sign in it
    // is harmless.
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

void ImGuiOverlay::SameLine()
{
    ImGui::SameLine();
}

void ImGuiOverlay::Separator()
{
    ImGui::Separator();
}
} // namespace Engine::Backends::Sdl
