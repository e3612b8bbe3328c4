// The game's own definitions of the libcurl functions it calls, which load libcurl when the first of
// them is called. Linked directly, libcurl and the libraries it brings (TLS, Kerberos, LDAP, SSH,
// RTMP, IDN...) cost every start of the game about 13 ms and keep 7 MiB resident, though only a
// bug report or a request to a server ever uses them. Each function forwards to libcurl's own; when
// libcurl cannot be loaded it answers as libcurl answers when it cannot start (CURLE_FAILED_INIT, no
// handle), so callers report a failed transfer.
//
// A function the game starts calling must be added here (the link fails until it is).

#include <cstdarg>
#include <curl/curl.h>
#include <dlfcn.h>

namespace
{
// The table of libcurl's entry points, filled once by Load. Each pointer takes its type from the
// declaration in curl.h, so the signatures follow the header. A newly forwarded function needs
// three things: a field here, a Bind line in Load and a definition in the extern "C" block.
struct Library
{
    // Set only after every symbol has been found, so a non-null handle means that all the pointers
    // below can be called. Curl tests nothing else.
    void* Handle = nullptr;
    decltype(&::curl_global_init) GlobalInit = nullptr;
    decltype(&::curl_global_cleanup) GlobalCleanup = nullptr;
    decltype(&::curl_easy_init) EasyInit = nullptr;
    decltype(&::curl_easy_setopt) EasySetopt = nullptr;
    decltype(&::curl_easy_perform) EasyPerform = nullptr;
    decltype(&::curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&::curl_easy_getinfo) EasyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&::curl_slist_append) SlistAppend = nullptr;
    decltype(&::curl_slist_free_all) SlistFreeAll = nullptr;
    decltype(&::curl_mime_init) MimeInit = nullptr;
    decltype(&::curl_mime_free) MimeFree = nullptr;
    decltype(&::curl_mime_addpart) MimeAddpart = nullptr;
    decltype(&::curl_mime_data) MimeData = nullptr;
    decltype(&::curl_mime_type) MimeType = nullptr;
    decltype(&::curl_mime_encoder) MimeEncoder = nullptr;
    decltype(&::curl_mime_filename) MimeFilename = nullptr;
    decltype(&::curl_multi_init) MultiInit = nullptr;
    decltype(&::curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) MultiPerform = nullptr;
    decltype(&::curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&::curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&::curl_multi_poll) MultiPoll = nullptr;
    decltype(&::curl_multi_wakeup) MultiWakeup = nullptr;
    decltype(&::curl_url) Url = nullptr;
    decltype(&::curl_url_cleanup) UrlCleanup = nullptr;
    decltype(&::curl_url_set) UrlSet = nullptr;
    decltype(&::curl_url_get) UrlGet = nullptr;
    decltype(&::curl_free) Free = nullptr;
};

// Looks up one symbol and stores it with the type of the field passed in. The compiler cannot
// compare the name with the field, so a mismatched pair in Load would compile and call the wrong
// function.
template <typename TFunction> bool Bind(void* handle, const char* name, TFunction& function)
{
    function = reinterpret_cast<TFunction>(::dlsym(handle, name));
    return function != nullptr;
}

// Gives either a complete table or an empty one, never a partly filled one.
Library Load()
{
    Library curl;
    // RTLD_NOW resolves libcurl's own symbols here, so a broken dependency shows as a null handle
    // and not as a failure in some later call. RTLD_LOCAL keeps its names out of the global scope.
    // Looking names up through this handle finds libcurl's functions and not the ones of the same
    // name defined below, which would end up calling themselves.
    void* handle = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return curl;
    // The chain stops at the first missing symbol, so a libcurl that lacks just one of these
    // functions is refused as a whole.
    const bool complete =
        Bind(handle, "curl_global_init", curl.GlobalInit) &&
        Bind(handle, "curl_global_cleanup", curl.GlobalCleanup) &&
        Bind(handle, "curl_easy_init", curl.EasyInit) && Bind(handle, "curl_easy_setopt", curl.EasySetopt) &&
        Bind(handle, "curl_easy_perform", curl.EasyPerform) &&
        Bind(handle, "curl_easy_cleanup", curl.EasyCleanup) &&
        Bind(handle, "curl_easy_getinfo", curl.EasyGetinfo) &&
        Bind(handle, "curl_easy_strerror", curl.EasyStrerror) &&
        Bind(handle, "curl_slist_append", curl.SlistAppend) &&
        Bind(handle, "curl_slist_free_all", curl.SlistFreeAll) &&
        Bind(handle, "curl_mime_init", curl.MimeInit) && Bind(handle, "curl_mime_free", curl.MimeFree) &&
        Bind(handle, "curl_mime_addpart", curl.MimeAddpart) &&
        Bind(handle, "curl_mime_data", curl.MimeData) && Bind(handle, "curl_mime_type", curl.MimeType) &&
        Bind(handle, "curl_mime_encoder", curl.MimeEncoder) &&
        Bind(handle, "curl_mime_filename", curl.MimeFilename) &&
        Bind(handle, "curl_multi_init", curl.MultiInit) &&
        Bind(handle, "curl_multi_add_handle", curl.MultiAddHandle) &&
        Bind(handle, "curl_multi_remove_handle", curl.MultiRemoveHandle) &&
        Bind(handle, "curl_multi_perform", curl.MultiPerform) &&
        Bind(handle, "curl_multi_cleanup", curl.MultiCleanup) &&
        Bind(handle, "curl_multi_info_read", curl.MultiInfoRead) &&
        Bind(handle, "curl_multi_poll", curl.MultiPoll) &&
        Bind(handle, "curl_multi_wakeup", curl.MultiWakeup) && Bind(handle, "curl_url", curl.Url) &&
        Bind(handle, "curl_url_cleanup", curl.UrlCleanup) && Bind(handle, "curl_url_set", curl.UrlSet) &&
        Bind(handle, "curl_url_get", curl.UrlGet) && Bind(handle, "curl_free", curl.Free);
    // Closing the library invalidates the pointers already stored, which is why a new empty table
    // is returned and not curl.
    if (!complete)
    {
        ::dlclose(handle);
        return {};
    }
    // The handle is not closed after this point: the library stays loaded until the process ends,
    // and the pointers stay valid with it.
    curl.Handle = handle;
    return curl;
}

// Loaded at the first call, from whichever thread makes it; null when libcurl is not there.
const Library* Curl()
{
    // The language runs this initializer once, and other threads arriving meanwhile wait for it. A
    // failed load is remembered too: later calls get null without trying again.
    static const Library library = Load();
    return library.Handle != nullptr ? &library : nullptr;
}

// libcurl's own rule for the one argument after an option: a long, a pointer (data, text, list,
// callback), a curl_off_t or a blob, by the option's number range.
template <typename TOption, typename THandle, typename TFunction>
CURLcode ForwardOption(TFunction function, THandle* handle, TOption option, va_list arguments)
{
    // For example, CURLOPT_TIMEOUT is 13 and takes a long, CURLOPT_URL is 10002 and takes a
    // pointer, CURLOPT_WRITEFUNCTION is 20011 and also takes a pointer, and
    // CURLOPT_INFILESIZE_LARGE is 30115 and takes a curl_off_t.
    const auto number = static_cast<long>(option);
    // va_arg must name the type the caller really passed, so a numeric option has to be given as a
    // long (1L, not 1).
    if (number < CURLOPTTYPE_OBJECTPOINT)
        return function(handle, option, va_arg(arguments, long));
    // Callbacks travel as void* as well, which relies on function and data pointers having the
    // same form, as dlsym does.
    if (number < CURLOPTTYPE_OFF_T || number >= CURLOPTTYPE_BLOB)
        return function(handle, option, va_arg(arguments, void*));
    return function(handle, option, va_arg(arguments, curl_off_t));
}
// Calls libcurl's function when libcurl is there; else answers with the fallback (nothing for a
// function without an answer).
template <auto Function, typename TResult = void, typename... TArguments>
TResult Forward(TResult fallback, TArguments... arguments)
{
    const Library* curl = Curl();
    if (curl == nullptr)
        return fallback;
    // Function is a pointer to a field of Library, fixed at compile time, and this reads the field
    // and calls what it holds.
    return (curl->*Function)(arguments...);
}

// Doing nothing is enough without libcurl, because the functions that create handles and lists
// have then returned null and there is nothing to release. Like any other forwarded call, a
// cleanup loads libcurl if it is the first one made.
template <auto Function, typename... TArguments> void ForwardVoid(TArguments... arguments)
{
    if (const Library* curl = Curl())
        (curl->*Function)(arguments...);
}
} // namespace

// C linkage gives these definitions the plain names that curl.h declares, so the game's calls link
// to them.
extern "C"
{
    // Calling this at start-up would load libcurl there and then, and bring back the cost that
    // loading on demand saves.
    CURLcode curl_global_init(long flags)
    {
        return Forward<&Library::GlobalInit>(CURLE_FAILED_INIT, flags);
    }

    void curl_global_cleanup(void)
    {
        ForwardVoid<&Library::GlobalCleanup>();
    }

    CURL* curl_easy_init(void)
    {
        // The result type is deduced from the fallback, so null has to be cast: a bare nullptr
        // would make it std::nullptr_t. The other functions that return pointers do the same.
        return Forward<&Library::EasyInit>(static_cast<CURL*>(nullptr));
    }

    // Variable arguments cannot go through Forward, so this function fetches the table itself and
    // leaves reading the argument to ForwardOption.
    CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
    {
        const Library* curl = Curl();
        if (curl == nullptr)
            return CURLE_FAILED_INIT;
        va_list arguments;
        va_start(arguments, option);
        // Kept in a variable because va_end has to run before the function returns.
        const CURLcode result = ForwardOption(curl->EasySetopt, handle, option, arguments);
        va_end(arguments);
        return result;
    }

    CURLcode curl_easy_perform(CURL* handle)
    {
        return Forward<&Library::EasyPerform>(CURLE_FAILED_INIT, handle);
    }

    void curl_easy_cleanup(CURL* handle)
    {
        ForwardVoid<&Library::EasyCleanup>(handle);
    }

    CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...)
    {
        const Library* curl = Curl();
        if (curl == nullptr)
            return CURLE_FAILED_INIT;
        // Every kind of information is written through a pointer.
        va_list arguments;
        va_start(arguments, info);
        // The caller's long*, double* or char** is passed on as a plain address; libcurl knows
        // from info what to write there.
        const CURLcode result = curl->EasyGetinfo(handle, info, va_arg(arguments, void*));
        va_end(arguments);
        return result;
    }

    const char* curl_easy_strerror(CURLcode code)
    {
        // A string literal, so the caller can keep the pointer and must not free it.
        return Forward<&Library::EasyStrerror>("libcurl could not be loaded", code);
    }

    curl_slist* curl_slist_append(curl_slist* list, const char* text)
    {
        // Null is also libcurl's own sign of a failed append, after which the caller still owns
        // the list it passed.
        return Forward<&Library::SlistAppend>(static_cast<curl_slist*>(nullptr), list, text);
    }

    void curl_slist_free_all(curl_slist* list)
    {
        ForwardVoid<&Library::SlistFreeAll>(list);
    }

    curl_mime* curl_mime_init(CURL* handle)
    {
        return Forward<&Library::MimeInit>(static_cast<curl_mime*>(nullptr), handle);
    }

    void curl_mime_free(curl_mime* mime)
    {
        ForwardVoid<&Library::MimeFree>(mime);
    }

    curl_mimepart* curl_mime_addpart(curl_mime* mime)
    {
        return Forward<&Library::MimeAddpart>(static_cast<curl_mimepart*>(nullptr), mime);
    }

    CURLcode curl_mime_data(curl_mimepart* part, const char* data, size_t size)
    {
        return Forward<&Library::MimeData>(CURLE_FAILED_INIT, part, data, size);
    }

    CURLcode curl_mime_type(curl_mimepart* part, const char* type)
    {
        return Forward<&Library::MimeType>(CURLE_FAILED_INIT, part, type);
    }

    CURLcode curl_mime_encoder(curl_mimepart* part, const char* encoding)
    {
        return Forward<&Library::MimeEncoder>(CURLE_FAILED_INIT, part, encoding);
    }

    CURLcode curl_mime_filename(curl_mimepart* part, const char* name)
    {
        return Forward<&Library::MimeFilename>(CURLE_FAILED_INIT, part, name);
    }

    CURLM* curl_multi_init(void)
    {
        return Forward<&Library::MultiInit>(static_cast<CURLM*>(nullptr));
    }

    CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle)
    {
        // CURLMcode has no value for a failed start, so the multi functions answer with the
        // internal error.
        return Forward<&Library::MultiAddHandle>(CURLM_INTERNAL_ERROR, multi, handle);
    }

    CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle)
    {
        return Forward<&Library::MultiRemoveHandle>(CURLM_INTERNAL_ERROR, multi, handle);
    }

    CURLMcode curl_multi_perform(CURLM* multi, int* running)
    {
        // The fallback leaves running unwritten, so callers must check the result before they read
        // it.
        return Forward<&Library::MultiPerform>(CURLM_INTERNAL_ERROR, multi, running);
    }

    CURLMcode curl_multi_cleanup(CURLM* multi)
    {
        return Forward<&Library::MultiCleanup>(CURLM_INTERNAL_ERROR, multi);
    }

    CURLMsg* curl_multi_info_read(CURLM* multi, int* left)
    {
        // Null also means that no message is left, so a loop reading messages simply ends. The
        // fallback does not write left.
        return Forward<&Library::MultiInfoRead>(static_cast<CURLMsg*>(nullptr), multi, left);
    }

    CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd extra[], unsigned int extraCount, int timeout,
                              int* ready)
    {
        // The fallback returns at once without waiting for the timeout, so a polling loop must
        // stop on the error or it will spin.
        return Forward<&Library::MultiPoll>(CURLM_INTERNAL_ERROR, multi, extra, extraCount, timeout, ready);
    }

    CURLMcode curl_multi_wakeup(CURLM* multi)
    {
        return Forward<&Library::MultiWakeup>(CURLM_INTERNAL_ERROR, multi);
    }

    CURLU* curl_url(void)
    {
        return Forward<&Library::Url>(static_cast<CURLU*>(nullptr));
    }

    void curl_url_cleanup(CURLU* url)
    {
        ForwardVoid<&Library::UrlCleanup>(url);
    }

    CURLUcode curl_url_set(CURLU* url, CURLUPart what, const char* part, unsigned int flags)
    {
        // CURLUcode has no value for a failed start either, so out of memory is used. It agrees
        // with curl_url, whose null result is read as a failed allocation.
        return Forward<&Library::UrlSet>(CURLUE_OUT_OF_MEMORY, url, what, part, flags);
    }

    CURLUcode curl_url_get(CURLU* url, CURLUPart what, char** part, unsigned int flags)
    {
        // The fallback does not set part; there is a string to read and to release with curl_free
        // only after a success.
        return Forward<&Library::UrlGet>(CURLUE_OUT_OF_MEMORY, url, what, part, flags);
    }

    void curl_free(void* memory)
    {
        // Strings that libcurl allocated go back to libcurl, which may not use the same allocator
        // as the game.
        ForwardVoid<&Library::Free>(memory);
    }
}
