/*
 * Turns a submitted bug report into a mail and reports the outcome through a callback. Submit
 * starts SendMail and passes its result to the callback; SendMail has BuildMessage gather the
 * attachments, then hands the finished mail to Send. Exceptions from building and from sending are
 * caught separately, so the log tells which step failed, and both become a Failure result through
 * Describe.
 */
#include "Core/DevTools/BugReporterHandler.h"

#include "Core/Logger/IULogger.h"
#include "Core/Logger/TypeNames.h"
#include "Core/Model/IHierarchyProvider.h"
#include "Core/Model/IModelDumpProvider.h"

#include <exception>
#include <typeinfo>

namespace Vantrel::Core::DevTools
{
namespace
{
std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void AppendLine(std::string& out, const std::string& text)
{
    // Copies the text without its last line break and adds one back: "ab\n" has size 3, so 2
    // characters are copied and one break follows. Text without a break is copied whole.
    out.append(text, 0, text.ends_with('\n') ? text.size() - 1 : text.size());
    out += '\n';
}

// The failure's type and text, for the result and the log.
std::string Describe(std::exception_ptr error)
{
    // An exception_ptr cannot be inspected directly, so it is rethrown here; typeid on the caught
    // reference then names the class actually thrown, not std::exception.
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& failure)
    {
        return Logger::Detail::DottedTypeName(typeid(failure)) + ": " + failure.what();
    }
    catch (...)
    {
        return "An error that is not a std::exception";
    }
}
} // namespace

BugReporterHandler::BugReporterHandler(std::shared_ptr<Logger::IULogger> logger,
                                       std::shared_ptr<Model::IModelDumpProvider> dumpProvider,
                                       std::shared_ptr<Model::IHierarchyProvider> hierarchyProvider,
                                       std::shared_ptr<Mail::IMailSender> sender)
    : _logger(std::move(logger)), _dumpProvider(std::move(dumpProvider)),
      _hierarchyProvider(std::move(hierarchyProvider)), _sender(std::move(sender))
{
}

std::string BugReporterHandler::LogText(const std::vector<Overlay::ConsoleEntry>& entries)
{
    std::string text;
    for (const Overlay::ConsoleEntry& entry : entries)
    {
        // A trace that is present but empty counts as none, since AppendLine would turn it into a
        // blank line.
        if (entry.StackTrace && !entry.StackTrace->empty())
        {
            AppendLine(text, entry.Message);
            AppendLine(text, *entry.StackTrace);
        }
        else
        {
            AppendLine(text, entry.Message);
        }
    }
    return text;
}

Mail::MailMessage BugReporterHandler::BuildMessage(const Overlay::BugReport& report) const
{
    Mail::MailMessage message;
    message.Attachments.push_back({"screenshot.jpeg", "image/jpeg", report.ScreenshotData});
    message.Attachments.push_back({"logs.txt", "text/plain", Bytes(LogText(report.ConsoleLog))});
    message.Attachments.push_back({"dump.json", "text/plain", Bytes(_dumpProvider->Provide())});
    message.Attachments.push_back(
        {"hierarchy.xml.txt", "text/plain", Bytes(Model::WriteHierarchyText(_hierarchyProvider->Provide()))});
    message.Subject = report.Email;
    message.Body = report.Description;
    return message;
}

void BugReporterHandler::Submit(Overlay::BugReport report,
                                std::function<void(Overlay::SubmitResult)> onComplete)
{
    Async::Task<Overlay::SubmitResult> sending = SendMail(std::move(report));
    // The lambda captures nothing and takes the task and callback as parameters, because
    // parameters live in the coroutine's frame while captures would die with the lambda when
    // Submit returns.
    auto reporting = [](Async::Task<Overlay::SubmitResult> task,
                        std::function<void(Overlay::SubmitResult)> done) -> Async::Task<>
    { done(co_await std::move(task)); };
    reporting(std::move(sending), std::move(onComplete)).Forget();
}

Async::Task<Overlay::SubmitResult> BugReporterHandler::SendMail(Overlay::BugReport report)
{
    Mail::MailMessage message;
    try
    {
        // If a provider throws, nothing is sent: a report goes out with all its attachments or not
        // at all.
        message = BuildMessage(report);
    }
    catch (...)
    {
        const std::string failure = Describe(std::current_exception());
        _logger->Error("The bug report could not be made: {0}", failure);
        co_return Overlay::SubmitResult::Failure(failure);
    }
    // Send is static and receives its own shared pointers, so the logger and sender stay alive
    // while the mail is on its way, and nothing after this call touches the handler's members.
    Async::Task<Overlay::SubmitResult> sending = Send(_logger, _sender, std::move(message));
    co_return co_await std::move(sending);
}

Async::Task<Overlay::SubmitResult> BugReporterHandler::Send(std::shared_ptr<Logger::IULogger> logger,
                                                            std::shared_ptr<Mail::IMailSender> sender,
                                                            Mail::MailMessage message)
{
    std::exception_ptr error;
    try
    {
        Async::Task<> sending = sender->Send(std::move(message));
        co_await std::move(sending);
    }
    catch (...)
    {
        error = std::current_exception();
    }
    if (error)
    {
        const std::string failure = Describe(error);
        logger->Error("The bug report was not sent: {0}", failure);
        co_return Overlay::SubmitResult::Failure(failure);
    }
    logger->Info("The bug report was sent");
    co_return Overlay::SubmitResult::Success();
}
} // namespace Vantrel::Core::DevTools
