#pragma once

#include "Core/DevTools/Mail/IMailSender.h"
#include "Core/DevTools/Overlay/IBugReportHandler.h"
#include "runtime/Async/Task.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string>
#include <vector>

// Mails the overlay's bug reports: subject the address field's text, body the description, and four
// attachments in this order:
//   "screenshot.jpeg"   image/jpeg   the screenshot as taken;
//   "logs.txt"          text/plain   one line per console entry (LogText), UTF-8 without a byte-order mark;
//   "dump.json"         text/plain   the model dump;
//   "hierarchy.xml.txt" text/plain   the XML declaration line, then the UI hierarchy without indentation.
// The attachments are made on the main thread when the report is submitted (the hierarchy reads the
// scene); the mail then goes out through the mail sender. Every failure, also one while the attachments
// are made, ends the submission with an error result carrying the failure's type and text, logged at
// Error; nothing is retried or kept.

namespace Vantrel::Core::Logger
{
class IULogger;
}
namespace Vantrel::Core::Model
{
class IHierarchyProvider;
class IModelDumpProvider;
} // namespace Vantrel::Core::Model

namespace Vantrel::Core::DevTools
{
class BugReporterHandler final : public Overlay::IBugReportHandler
{
  public:
    using Dependencies =
        Di::Inject<Logger::IULogger, Model::IModelDumpProvider, Model::IHierarchyProvider, Mail::IMailSender>;

    BugReporterHandler(std::shared_ptr<Logger::IULogger> logger,
                       std::shared_ptr<Model::IModelDumpProvider> dumpProvider,
                       std::shared_ptr<Model::IHierarchyProvider> hierarchyProvider,
                       std::shared_ptr<Mail::IMailSender> sender);

    bool IsUsable() const override { return true; }
    void Submit(Overlay::BugReport report, std::function<void(Overlay::SubmitResult)> onComplete) override;
    // Ends on the main thread with how the submission ended; never fails.
    Async::Task<Overlay::SubmitResult> SendMail(Overlay::BugReport report);

    // Each entry's message, then "\n" and its stack trace when it has one, then "\n". A message or trace
    // that already ends in a line break loses it first, so no entry leaves a blank line. Repeat counts
    // are not written.
    static std::string LogText(const std::vector<Overlay::ConsoleEntry>& entries);

  private:
    Mail::MailMessage BuildMessage(const Overlay::BugReport& report) const;
    static Async::Task<Overlay::SubmitResult> Send(std::shared_ptr<Logger::IULogger> logger,
                                                   std::shared_ptr<Mail::IMailSender> sender,
                                                   Mail::MailMessage message);

    std::shared_ptr<Logger::IULogger> _logger;
    std::shared_ptr<Model::IModelDumpProvider> _dumpProvider;
    std::shared_ptr<Model::IHierarchyProvider> _hierarchyProvider;
    std::shared_ptr<Mail::IMailSender> _sender;
};
} // namespace Vantrel::Core::DevTools
