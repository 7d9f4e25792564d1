/*
 * Fetches an address with libcurl into a file and turns the outcome into one result code.
 * DownloadToFile opens the file and the curl handle, Fetch sets the limits and runs the transfer,
 * and WriteBody takes the body piece by piece. A Transfer carries the reason for a stop out of
 * WriteBody, since curl itself then reports only a write error. The file is committed only after a
 * 2xx status, and the error text gathered on the way goes to the debug output.
 */
#include "UrlDownload.h"

#include <cstdio>
#include <cstdlib>
#include <curl/curl.h>
#include <memory>

#include "DB/DB.h"
#include "IO/File.h"

namespace os {

namespace {

struct Transfer {
    IO::File& file;
    UInt64 maxBytes;
    UInt64 received = 0;
    bool tooLarge = false;
    bool fileFailed = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const std::size_t bytes = size * count;
    // Subtracting cannot wrap, as received never passes maxBytes. With a limit of 65536 and 65000
    // received, a piece of 536 bytes still fits; one of 537 ends the transfer before any of it is
    // written.
    if (bytes > transfer.maxBytes - transfer.received) {
        transfer.tooLarge = true;
        return 0; // any other count than the one given ends the transfer
    }
    if (transfer.file.WriteBin(data, static_cast<USize>(bytes)) != NoError) {
        transfer.fileFailed = true;
        return 0;
    }
    transfer.received += bytes;
    return bytes;
}

// Only for a transfer that failed. The flags are read before the code because a stop by WriteBody
// arrives as CURLE_WRITE_ERROR, which the switch would report as NetworkFailed.
DownloadResult ResultOf(CURLcode code, const Transfer& transfer) {
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return DownloadResult::TooLarge;
    if (transfer.fileFailed)
        return DownloadResult::FileFailed;
    switch (code) {
    // An http address, or a redirect to one, ends here as well: the protocol lists set in Fetch
    // make curl answer CURLE_UNSUPPORTED_PROTOCOL.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return DownloadResult::RefusedAddress;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return DownloadResult::Untrusted;
    case CURLE_HTTP_RETURNED_ERROR:
        return DownloadResult::HttpError;
    case CURLE_TOO_MANY_REDIRECTS:
        return DownloadResult::TooManyRedirects;
    case CURLE_OPERATION_TIMEDOUT:
        return DownloadResult::TimedOut;
    default:
        return DownloadResult::NetworkFailed;
    }
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

DownloadResult Fetch(CURL* easy, const DownloadRequest& request, IO::File& file, char* error) {
    const DownloadLimits& limits = request.limits;
    Transfer transfer{file, limits.maxBytes};
    // Every check asks the site itself, never a cache on the way.
    std::unique_ptr<curl_slist, ListDeleter> headers(curl_slist_append(nullptr, "Cache-Control: no-cache"));
    curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.trustedAuthorities.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.trustedAuthorities.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Lets curl stop before the body when the server announces too great a length; WriteBody still
    // counts, for a body whose length is not announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    // A status of 400 or above becomes CURLE_HTTP_RETURNED_ERROR, so an error page does not reach
    // the file as if it were the body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L); // the host owns the process's signals
    // curl keeps this pointer without copying the list, so headers has to live until the transfer
    // is over; the same holds for transfer and error below.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);

    const CURLcode code = curl_easy_perform(easy);
    if (code != CURLE_OK)
        return ResultOf(code, transfer);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Statuses below 400 pass CURLOPT_FAILONERROR, so a 304, say, comes this far with CURLE_OK and
    // has to be turned away before Commit.
    if (status < 200 || status > 299) { // a last redirect without a place to go, for one
        std::snprintf(error, CURL_ERROR_SIZE, "the server answered %ld", status);
        return DownloadResult::HttpError;
    }
    if (file.Commit() != NoError || file.Close() != NoError) {
        std::snprintf(error, CURL_ERROR_SIZE, "%s", file.GetFailure().c_str());
        return DownloadResult::FileFailed;
    }
    return DownloadResult::Done;
}

} // namespace

DownloadResult DownloadToFile(const DownloadRequest& request) {
    // Starts empty, so that the debug line stays printable when nothing fills it, as when curl
    // gives no handle.
    char error[CURL_ERROR_SIZE] = {};
    DownloadResult result = DownloadResult::FileFailed;
    // The file writes into a new file beside the target, which takes its place only at Commit.
    IO::File file(IO::Location(request.target), IO::File::Create);
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (file.Open(IO::File::WriteEmptyMode) != NoError)
        std::snprintf(error, sizeof error, "%s", file.GetFailure().c_str());
    else if (!easy)
        result = DownloadResult::NetworkFailed;
    else
        result = Fetch(easy.get(), request, file, error);
    // Replaces curl's own text, which after a stop by WriteBody speaks of a failed write.
    if (result == DownloadResult::TooLarge)
        std::snprintf(error, sizeof error, "the body is larger than %llu bytes",
                      static_cast<unsigned long long>(request.limits.maxBytes));
    if (result != DownloadResult::Done)
        DBPrintf("Download of \"%s\" failed: %s\n", request.address.c_str(), error);
    return result;
}

std::string TrustedAuthoritiesSetting() {
    const char* value = std::getenv("KUBRO_CA_FILE");
    return value != nullptr ? value : "";
}

} // namespace os

Int32 URLDownloadToFileA(void*, const char* address, const char* path, UInt32, void*) {
    if (address == nullptr || path == nullptr)
        return INET_E_DOWNLOAD_FAILURE;
    // The empty braces take the default limits: 10 seconds to connect, 30 in all, 3 redirects and
    // 65536 bytes.
    const os::DownloadRequest request{address, path, os::TrustedAuthoritiesSetting(), {}};
    return os::DownloadToFile(request) == os::DownloadResult::Done ? 0 : INET_E_DOWNLOAD_FAILURE;
}
