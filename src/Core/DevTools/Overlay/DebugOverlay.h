#pragma once

#include "Core/DevOptions/OptionMember.h"
#include "Core/DevTools/Overlay/IDebugOverlay.h"
#include "Core/DevTools/Overlay/OverlaySettings.h"
#include "engine/Overlay/IOverlayUi.h"
#include "runtime/Di/Inject.h"
#include "runtime/Lifetime/Subscription.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The debug overlay over the game: one window, "Developer tools", collapsed at first in the top-left
// corner, with three tabs.
//   - "Options": every option page's members, grouped by category under their labels: switches as
//     check boxes, enumerations as lists, texts as fields, parameterless operations as buttons.
//   - "Console": the console service's counts of errors, warnings and other lines, a "Clear" button,
//     and its shown entries (a repeat count after "x", the stack trace below an entry). The console's
//     handler only notes a change; the entries are copied here, on the main thread, when changed.
//   - "Bug report": the screenshot taken when the tab opens ("Retake screenshot" takes another), the
//     "E-mail" and "Description" fields and "Send", which hands the report (with every console entry)
//     to the bug-report handler and shows how it ended.
// Initialize adds the overlay to the engine's overlay layer, which a backend that draws shows over the
// game; headless nothing draws it and tests call Draw themselves. The layer must outlive the overlay.

namespace Engine::Overlay
{
class OverlayLayer;
}

namespace Vantrel::Core::DevTools::Overlay
{
class DebugOverlay final : public IDebugOverlay
{
  public:
    static constexpr std::string_view Title = "Developer tools";

    using Dependencies = Di::Inject<Engine::Overlay::OverlayLayer, OverlaySettings>;

    DebugOverlay(std::shared_ptr<Engine::Overlay::OverlayLayer> layer,
                 std::shared_ptr<OverlaySettings> settings);
    ~DebugOverlay() override;

    bool IsInitialized() const override { return _initialized; }
    void Initialize() override;
    void AddOptionContainer(std::shared_ptr<DevOptions::IOptions> container) override;
    void UnregisterConsoleService() override;
    void RegisterConsoleService(std::shared_ptr<IConsoleService> service) override;
    void SetBugReportHandler(std::shared_ptr<IBugReportHandler> handler) override;

    // One frame of the overlay's widgets.
    void Draw(Engine::Overlay::IOverlayUi& ui);

  private:
    struct Page
    {
        std::shared_ptr<DevOptions::IOptions> Options;
        std::vector<DevOptions::OptionMember> Members;
    };
    // What a submission's completion may still reach after the overlay is gone.
    struct Form
    {
        std::vector<std::uint8_t> Screenshot;
        bool Capturing = false;
        std::string Email;
        std::string Description;
        bool Sending = false;
        std::string Status;
    };

    void DrawOptions(Engine::Overlay::IOverlayUi& ui);
    static void DrawMember(Engine::Overlay::IOverlayUi& ui, const DevOptions::OptionMember& member);
    void DrawConsole(Engine::Overlay::IOverlayUi& ui);
    void DrawBugReport(Engine::Overlay::IOverlayUi& ui);
    void Capture();
    void Send();

    std::shared_ptr<Engine::Overlay::OverlayLayer> _layer;
    std::shared_ptr<OverlaySettings> _settings;
    bool _initialized = false;
    std::vector<Page> _pages;
    std::shared_ptr<IBugReportHandler> _handler;
    std::shared_ptr<Form> _form = std::make_shared<Form>();
    bool _bugReportShown = false;

    std::shared_ptr<IConsoleService> _console;
    // Set from any thread by the console's handler.
    std::shared_ptr<std::atomic<bool>> _consoleChanged = std::make_shared<std::atomic<bool>>(true);
    ConsoleSnapshot _consoleSnapshot;
    // Released before the console they listen to.
    Lifetime::Subscription _consoleUpdated;
    Lifetime::Subscription _drawer;
};
} // namespace Vantrel::Core::DevTools::Overlay
