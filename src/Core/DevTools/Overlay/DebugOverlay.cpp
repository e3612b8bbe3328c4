/*
 * Draws the developer window with its option, console and bug-report tabs, and keeps the state
 * behind them. Initialize hooks Draw into the overlay layer, which then drives everything else.
 * Console changes arrive through a shared atomic flag and are picked up as a snapshot at the next
 * console draw. Screenshots and report results come back through callbacks that hold only a weak
 * reference to the form, so they may arrive after the overlay is gone.
 */
#include "Core/DevTools/Overlay/DebugOverlay.h"

#include "Core/Logger/DevConsoleTarget.h"
#include "engine/Overlay/OverlayLayer.h"

#include <algorithm>
#include <string_view>

namespace Vantrel::Core::DevTools::Overlay
{
namespace
{
using DevOptions::OptionKind;
using DevOptions::OptionMember;
using Engine::Overlay::IOverlayUi;
using Engine::Rendering::Color;

constexpr Color ErrorColor{1.0f, 0.45f, 0.4f, 1.0f};
constexpr Color WarningColor{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color TraceColor{0.65f, 0.65f, 0.65f, 1.0f};

Color ColorOf(Engine::Diagnostics::LogType type)
{
    switch (type)
    {
    case Engine::Diagnostics::LogType::Error:
    case Engine::Diagnostics::LogType::Assert:
    case Engine::Diagnostics::LogType::Exception:
        return ErrorColor;
    case Engine::Diagnostics::LogType::Warning:
        return WarningColor;
    case Engine::Diagnostics::LogType::Log:
        break;
    }
    return Color::White();
}

// The result points into `text`, which must outlive it. One break at most is removed: "a\n\n"
// keeps its first.
std::string_view WithoutFinalBreak(const std::string& text)
{
    return text.ends_with('\n') ? std::string_view(text).substr(0, text.size() - 1) : std::string_view(text);
}
} // namespace

DebugOverlay::DebugOverlay(std::shared_ptr<Engine::Overlay::OverlayLayer> layer,
                           std::shared_ptr<OverlaySettings> settings)
    : _layer(std::move(layer)), _settings(std::move(settings))
{
}

DebugOverlay::~DebugOverlay() = default;

void DebugOverlay::Initialize()
{
    // A second run would add another drawer and replace the console registered since with a new
    // one.
    if (_initialized)
    {
        return;
    }
    _initialized = true;
    // The overlay's own console, until the game's log is registered in its place.
    RegisterConsoleService(std::make_shared<Logger::DevConsoleTarget>(_settings, Logger::LogLevel::Trace));
    // The drawer holds a bare `this`, so it must not be called once the overlay has been
    // destroyed.
    _drawer = _layer->AddDrawer([this](IOverlayUi& ui) { Draw(ui); });
}

void DebugOverlay::AddOptionContainer(std::shared_ptr<DevOptions::IOptions> container)
{
    // Read before the move below, which leaves `container` null. The member list is taken once, so
    // members a container adds later do not show up.
    std::vector<OptionMember> members = container->Members();
    _pages.push_back(Page{std::move(container), std::move(members)});
}

void DebugOverlay::UnregisterConsoleService()
{
    // The subscription ends before the console is let go, and the snapshot is emptied so that
    // lines of the old console are not drawn under the new one.
    _consoleUpdated.Dispose();
    _console.reset();
    _consoleSnapshot = {};
}

void DebugOverlay::RegisterConsoleService(std::shared_ptr<IConsoleService> service)
{
    UnregisterConsoleService();
    // The callback captures the shared flag and not the overlay, so a late call from a logging
    // thread touches nothing that the overlay's destruction frees.
    _console = std::move(service);
    // May run on any thread that logs: only note the change.
    _consoleUpdated =
        _console->Updated([changed = _consoleChanged](IConsoleService&) { changed->store(true); });
    // Lines the console already holds raise no update, so the flag is set by hand to make the
    // first draw fetch them. Doing it after subscribing leaves no gap in which a new line could be
    // missed.
    _consoleChanged->store(true);
}

void DebugOverlay::SetBugReportHandler(std::shared_ptr<IBugReportHandler> handler)
{
    _handler = std::move(handler);
}

void DebugOverlay::Draw(IOverlayUi& ui)
{
    // EndWindow below runs whatever BeginWindow returned, while EndTab and EndTabBar run only
    // after a Begin that returned true. Keep these pairs when adding a tab.
    if (ui.BeginWindow(Title, _settings->StartCollapsed) && ui.BeginTabBar("DevToolsTabs"))
    {
        bool bugReportShown = false;
        if (ui.BeginTab("Options"))
        {
            DrawOptions(ui);
            ui.EndTab();
        }
        if (ui.BeginTab("Console"))
        {
            DrawConsole(ui);
            ui.EndTab();
        }
        if (ui.BeginTab("Bug report"))
        {
            bugReportShown = true;
            // _bugReportShown still tells about the last frame that drew the tab bar, so a
            // screenshot is taken only on the frame in which the tab opens. Going to the console
            // tab and back takes a new one; a frame without the tab bar leaves the flag as it was.
            if (!_bugReportShown)
            {
                Capture();
            }
            DrawBugReport(ui);
            ui.EndTab();
        }
        _bugReportShown = bugReportShown;
        ui.EndTabBar();
    }
    ui.EndWindow();
}

void DebugOverlay::DrawOptions(IOverlayUi& ui)
{
    for (const Page& page : _pages)
    {
        // Categories in the order their first member comes.
        std::vector<std::string> categories;
        for (const OptionMember& member : page.Members)
        {
            if (std::find(categories.begin(), categories.end(), member.Category) == categories.end())
            {
                categories.push_back(member.Category);
            }
        }
        for (const std::string& category : categories)
        {
            // The ids nest, category and then member name, so equal labels under different
            // categories remain separate widgets.
            ui.PushId(category);
            if (ui.Header(category))
            {
                for (const OptionMember& member : page.Members)
                {
                    if (member.Category == category)
                    {
                        ui.PushId(member.Name);
                        DrawMember(ui, member);
                        ui.PopId();
                    }
                }
            }
            ui.PopId();
        }
    }
}

void DebugOverlay::DrawMember(IOverlayUi& ui, const OptionMember& member)
{
    switch (member.Kind)
    {
    case OptionKind::Bool:
    {
        // The value is read afresh on each draw, so a change made elsewhere shows up; it is
        // written back only when the widget reports an edit. The text case works the same way.
        bool value = member.ReadBool();
        if (ui.Checkbox(member.Label, value))
        {
            member.WriteBool(value);
        }
        break;
    }
    case OptionKind::Choice:
    {
        std::vector<std::string> names;
        // Stays -1 when the current value is none of the choices. With values 10, 20, 30 and a
        // current 20 it becomes 1, and picking the third entry writes 30. The index is checked
        // again before use, since the combo can change it.
        int selected = -1;
        const int current = member.ReadChoice();
        for (std::size_t i = 0; i < member.Choices.size(); ++i)
        {
            names.push_back(member.Choices[i].Name);
            if (member.Choices[i].Value == current)
            {
                selected = static_cast<int>(i);
            }
        }
        if (ui.Combo(member.Label, selected, names) && selected >= 0 &&
            static_cast<std::size_t>(selected) < member.Choices.size())
        {
            member.WriteChoice(member.Choices[static_cast<std::size_t>(selected)].Value);
        }
        break;
    }
    case OptionKind::Text:
    {
        std::string value = member.ReadText();
        if (ui.InputText(member.Label, value))
        {
            member.WriteText(value);
        }
        break;
    }
    case OptionKind::Action:
        if (ui.Button(member.Label))
        {
            member.Invoke();
        }
        break;
    }
}

void DebugOverlay::DrawConsole(IOverlayUi& ui)
{
    if (!_console)
    {
        ui.Text("No console.", TraceColor);
        return;
    }
    // The flag is cleared before the snapshot is taken: a line logged in between sets it again and
    // is fetched at the next draw. In the opposite order that line could stay hidden until another
    // one came.
    if (_consoleChanged->exchange(false))
    {
        _consoleSnapshot = _console->Snapshot();
    }
    ui.Text("Errors: " + std::to_string(_consoleSnapshot.ErrorCount), ErrorColor);
    ui.SameLine();
    ui.Text("Warnings: " + std::to_string(_consoleSnapshot.WarningCount), WarningColor);
    ui.SameLine();
    ui.Text("Info: " + std::to_string(_consoleSnapshot.InfoCount));
    ui.SameLine();
    if (ui.Button("Clear"))
    {
        // The list below still draws the snapshot already held; cleared lines go once the flag is
        // set and a new snapshot is taken.
        _console->Clear();
    }
    ui.BeginScrollRegion("ConsoleEntries", 0.0f);
    for (const ConsoleEntry& entry : _consoleSnapshot.Entries)
    {
        std::string line(WithoutFinalBreak(entry.Message));
        if (entry.Count > 1)
        {
            line += "  x" + std::to_string(entry.Count);
        }
        ui.Text(line, ColorOf(entry.LogType));
        if (entry.StackTrace && !entry.StackTrace->empty())
        {
            ui.Text(WithoutFinalBreak(*entry.StackTrace), TraceColor);
        }
    }
    ui.EndScrollRegion();
}

void DebugOverlay::DrawBugReport(IOverlayUi& ui)
{
    Form& form = *_form;
    if (form.Capturing)
    {
        ui.Text("Taking the screenshot...", TraceColor);
    }
    else if (form.Screenshot.empty())
    {
        ui.Text("No screenshot.", TraceColor);
    }
    else
    {
        // Rounded up, so 1 byte shows as 1 KB and 1025 bytes as 2 KB.
        ui.Text("Screenshot: " + std::to_string((form.Screenshot.size() + 1023) / 1024) + " KB", TraceColor);
    }
    ui.SameLine();
    if (ui.Button("Retake screenshot", !form.Capturing && !form.Sending))
    {
        Capture();
    }
    ui.InputText("E-mail", form.Email);
    ui.InputTextMultiline("Description", form.Description);
    // The null test must come first, because a handler may not have been set. Send relies on this
    // condition and uses _handler without testing it again.
    if (ui.Button("Send", _handler != nullptr && _handler->IsUsable() && !form.Sending && !form.Capturing))
    {
        Send();
    }
    if (!form.Status.empty())
    {
        ui.Text(form.Status, form.Sending ? TraceColor : Color::White());
    }
}

void DebugOverlay::Capture()
{
    // Set before the request, so that a callback that runs at once is not overwritten and the form
    // left waiting. The previous screenshot stays in the form until the new one replaces it; empty
    // bytes show as "No screenshot."
    _form->Capturing = true;
    _layer->CaptureJpeg(
        [weakForm = std::weak_ptr<Form>(_form)](std::vector<std::uint8_t> jpeg)
        {
            if (auto form = weakForm.lock())
            {
                form->Screenshot = std::move(jpeg);
                form->Capturing = false;
            }
        });
}

void DebugOverlay::Send()
{
    Form& form = *_form;
    BugReport report;
    // The report takes copies, so the form can be edited or a new screenshot arrive while it is
    // being sent. The log comes from the console itself and not from the drawn snapshot, which may
    // be out of date.
    report.ScreenshotData = form.Screenshot;
    report.ConsoleLog = _console ? _console->AllEntries() : std::vector<ConsoleEntry>{};
    report.Email = form.Email;
    report.Description = form.Description;
    // Set before Submit for the same reason as in Capture: a handler that fails at once calls back
    // before Submit returns, and its status must be the last one written.
    form.Sending = true;
    form.Status = "Sending the report...";
    _handler->Submit(std::move(report),
                     [weakForm = std::weak_ptr<Form>(_form)](SubmitResult result)
                     {
                         if (auto form = weakForm.lock())
                         {
                             // Sending ends on failure as well, which enables the button again;
                             // the e-mail and description are kept, so the user can retry without
                             // typing them anew.
                             form->Sending = false;
                             form->Status = result.IsSuccessful
                                                ? "The report was sent."
                                                : "The report was not sent: " + result.ErrorMessage;
                         }
                     });
}
} // namespace Vantrel::Core::DevTools::Overlay
