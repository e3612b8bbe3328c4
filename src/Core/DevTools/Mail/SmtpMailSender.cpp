/*
 * Sends one mail per call through a blocking libcurl transfer on a worker thread. Send reads the
 * account on the calling thread, starts the worker if there is none, and hands it copies of what
 * Transfer needs. Transfer sets up a new handle, builds the headers and MIME parts, performs the
 * transfer and turns a failure into a MailError with the account masked. The stop token reaches
 * libcurl through the progress callback, which is how the destructor can end a transfer early.
 */
#include "Core/DevTools/Mail/SmtpMailSender.h"

#include "Core/DevTools/Mail/MailAccount.h"
#include "Core/DevTools/Mail/MimeText.h"

#include <curl/curl.h>
#include <memory>
#include <string>

namespace Vantrel::Core::DevTools::Mail
{
namespace
{
struct CurlDeleter
{
    void operator()(CURL* curl) const noexcept { curl_easy_cleanup(curl); }
    void operator()(curl_mime* mime) const noexcept { curl_mime_free(mime); }
    void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};

curl_slist* Append(curl_slist* list, const std::string& line)
{
    curl_slist* appended = curl_slist_append(list, line.c_str());
    if (appended == nullptr)
    {
        throw MailError("Out of memory while building the mail");
    }
    return appended;
}

// `what` is a fixed label of the step and not the value being set, so the account's data does not
// get into these messages.
void Check(CURLcode code, const char* what)
{
    if (code != CURLE_OK)
    {
        throw MailError(std::string("The mail could not be set up (") + what +
                        "): " + curl_easy_strerror(code));
    }
}

// Aborts the transfer once the worker is asked to stop.
int OnProgress(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A result other than zero makes libcurl give up the transfer, and curl_easy_perform then
    // returns an error. The pointer is to Transfer's own token, which lives until the call is
    // over.
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

// libcurl copies the data, type and name, so the caller's buffers need not outlive this call. A
// null fileName makes a part without a file name, as used for the body; base64 keeps binary
// attachments intact over a text protocol.
void AddPart(curl_mime* mime, const std::string& type, const std::string* fileName, const void* data,
             std::size_t size)
{
    curl_mimepart* part = curl_mime_addpart(mime);
    if (part == nullptr)
    {
        throw MailError("Out of memory while building the mail");
    }
    // An empty part still has data: a null pointer would leave the part without any.
    Check(curl_mime_data(part, size == 0 ? "" : static_cast<const char*>(data), size), "part data");
    Check(curl_mime_type(part, type.c_str()), "part type");
    Check(curl_mime_encoder(part, "base64"), "part encoding");
    if (fileName != nullptr)
    {
        Check(curl_mime_filename(part, fileName->c_str()), "attachment name");
    }
}

void Transfer(const MailAccount& account, const MailMessage& message, SmtpMailSender::Timeouts timeouts,
              std::stop_token stop)
{
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
    {
        throw MailError("libcurl could not start a transfer");
    }
    CURL* handle = curl.get();
    std::string errorText(CURL_ERROR_SIZE, '\0');
    const std::string url = "smtp://" + account.Host + ":" + std::to_string(account.Port);
    const std::string mailbox = "<" + account.Address + ">";

    Check(curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText.data()), "error buffer");
    Check(curl_easy_setopt(handle, CURLOPT_URL, url.c_str()), "server");
    Check(curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp"), "protocol");
    Check(curl_easy_setopt(handle, CURLOPT_VERBOSE, 0L), "trace");
    // Without this libcurl may use signals for time-outs while resolving names, which does not
    // suit a transfer on a worker thread.
    Check(curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L), "signals");
    // "*" matches every host, so proxy settings in the environment are ignored.
    Check(curl_easy_setopt(handle, CURLOPT_NOPROXY, "*"), "proxy");
    Check(curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL)), "STARTTLS");
    Check(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L), "certificate check");
    Check(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L), "host check");
    if (!account.CaFile.empty())
    {
        Check(curl_easy_setopt(handle, CURLOPT_CAINFO, account.CaFile.c_str()), "certificates");
    }
    Check(curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.Connect.count())),
          "connect time-out");
    // This limit covers the whole transfer, connecting included: with the defaults, a connection
    // that takes 10 of its 15 seconds leaves 50 for the rest.
    Check(curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.Total.count())),
          "time-out");
    // The progress callback is off by default; without this line OnProgress would not be called,
    // and a stop request would have to wait for the transfer to end or time out.
    Check(curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L), "progress");
    Check(curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress), "progress");
    Check(curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stop), "progress");
    Check(curl_easy_setopt(handle, CURLOPT_USERNAME, account.Address.c_str()), "user");
    Check(curl_easy_setopt(handle, CURLOPT_PASSWORD, account.Password.c_str()), "password");
    Check(curl_easy_setopt(handle, CURLOPT_MAIL_FROM, mailbox.c_str()), "sender");
    // libcurl keeps only a pointer to this list and to the header list below, so both must stay
    // alive until curl_easy_perform has returned.
    std::unique_ptr<curl_slist, CurlDeleter> recipients(Append(nullptr, mailbox));
    Check(curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get()), "recipient");

    std::unique_ptr<curl_slist, CurlDeleter> headers;
    for (const std::string& line :
         {"Date: " + MimeText::Date(std::chrono::system_clock::now()), "From: " + mailbox, "To: " + mailbox,
          "Subject: " + MimeText::EncodeSubject(message.Subject)})
    {
        headers.reset(Append(headers.release(), line));
    }
    Check(curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get()), "headers");

    std::unique_ptr<curl_mime, CurlDeleter> mime(curl_mime_init(handle));
    if (!mime)
    {
        throw MailError("Out of memory while building the mail");
    }
    AddPart(mime.get(), "text/plain; charset=UTF-8", nullptr, message.Body.data(), message.Body.size());
    for (const MailAttachment& attachment : message.Attachments)
    {
        AddPart(mime.get(), attachment.ContentType, &attachment.Name, attachment.Bytes.data(),
                attachment.Bytes.size());
    }
    Check(curl_easy_setopt(handle, CURLOPT_MIMEPOST, mime.get()), "body");

    const CURLcode result = curl_easy_perform(handle);
    if (result == CURLE_OK)
    {
        return;
    }
    // Stays 0 when no answer came, for instance when the connection failed, and the message then
    // leaves the status out.
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    std::string text = "The mail was not sent: ";
    text += stop.stop_requested() ? "the application is ending" : curl_easy_strerror(result);
    // The buffer has a fixed size and holds a C string; cutting at the first NUL removes the
    // padding and leaves an empty text when libcurl wrote nothing.
    errorText.resize(errorText.find('\0'));
    if (!errorText.empty())
    {
        text += " (" + errorText + ")";
    }
    if (status != 0)
    {
        text += "; the server's last answer was " + std::to_string(status);
    }
    // libcurl's text is not under this code's control and could repeat account data, so the whole
    // message is masked.
    throw MailError(account.Redact(std::move(text)));
}
} // namespace

SmtpMailSender::SmtpMailSender(Timeouts timeouts) : _timeouts(timeouts) {}

SmtpMailSender::~SmtpMailSender()
{
    // The worker must end first: it writes _libcurlStarted and may be inside a transfer, and
    // libcurl's global cleanup must not run while one is in progress.
    _worker.reset();
    if (_libcurlStarted)
    {
        curl_global_cleanup();
    }
}

Async::Task<> SmtpMailSender::Send(MailMessage message)
{
    // A MailError thrown here fails the task before a worker is created, so a missing account
    // costs no thread.
    const MailAccount account = MailAccount::FromEnvironment();
    if (!_worker)
    {
        _worker = std::make_unique<Async::BackgroundWorker>();
    }
    // The lambda owns its account, message and time-outs, but `started` points into this sender;
    // that holds because the destructor ends the worker before the member goes away.
    Async::Task<> transfer = _worker->Run(
        [account, message = std::move(message), timeouts = _timeouts,
         started = &_libcurlStarted](std::stop_token stop)
        {
            // Loading libcurl takes a while: on the worker, at the first mail, never at the game's start.
            if (!*started)
            {
                curl_global_init(CURL_GLOBAL_DEFAULT);
                *started = true;
            }
            Transfer(account, message, timeouts, std::move(stop));
        });
    // No member is used after this point, since the task may resume when the sender has already
    // been destroyed.
    co_await std::move(transfer);
}
} // namespace Vantrel::Core::DevTools::Mail
