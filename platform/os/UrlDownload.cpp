#include "UrlDownload.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <curl/curl.h>
#include <initializer_list>
#include <memory>

#include "DB/DB.h"
#include "IO/File.h"
#include "NameResolver.h"

namespace os {

namespace {

using Clock = std::chrono::steady_clock;

struct Transfer {
    CURL* easy;
    IO::File& file;
    UInt64 maxBytes;
    UInt64 received = 0;
    bool tooLarge = false;
    bool fileFailed = false;
    bool notTheBody = false; // a redirect's or an error's body, which is not read
};

bool IsSuccess(long status) {
    return status >= 200 && status <= 299;
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    if (!IsSuccess(status)) {
        transfer.notTheBody = true;
        return 0; // any other count than the one given ends the transfer
    }
    const std::size_t bytes = size * count;
    if (bytes > transfer.maxBytes - transfer.received) {
        transfer.tooLarge = true;
        return 0;
    }
    if (transfer.file.WriteBin(data, static_cast<USize>(bytes)) != NoError) {
        transfer.fileFailed = true;
        return 0;
    }
    transfer.received += bytes;
    return bytes;
}

DownloadResult ResultOf(CURLcode code, const Transfer& transfer) {
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return DownloadResult::TooLarge;
    if (transfer.fileFailed)
        return DownloadResult::FileFailed;
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return DownloadResult::RefusedAddress;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return DownloadResult::Untrusted;
    case CURLE_HTTP_RETURNED_ERROR:
        return DownloadResult::HttpError;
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
using List = std::unique_ptr<curl_slist, ListDeleter>;
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

bool Append(List& list, const std::string& line) {
    curl_slist* grown = curl_slist_append(list.get(), line.c_str());
    if (grown == nullptr)
        return false;
    static_cast<void>(list.release());
    list.reset(grown);
    return true;
}

std::string PartOf(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK)
        return {};
    std::string result = text;
    curl_free(text);
    return result;
}

long MillisecondsSince(Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Adds the addresses of `host` to `addresses` in the form that libcurl takes in place of its own
// lookup, "host:port:address,address" (Done); nothing for a numeric host, which libcurl does not look
// up.
DownloadResult AddressesOf(const std::string& host, const std::string& port, List& addresses, char* error) {
    if (IsAddressLiteral(host))
        return DownloadResult::Done;
    const HostAddresses found = ResolveHost(host);
    if (found.addresses.empty()) {
        std::snprintf(error, CURL_ERROR_SIZE, "cannot resolve %s: %s", host.c_str(), found.failure.c_str());
        return DownloadResult::NetworkFailed;
    }
    std::string line = host + ":" + port + ":";
    for (std::size_t i = 0; i < found.addresses.size(); ++i) {
        const std::string& address = found.addresses[i];
        line +=
            (i == 0 ? "" : ",") + (address.find(':') != std::string::npos ? "[" + address + "]" : address);
    }
    return Append(addresses, line) ? DownloadResult::Done : DownloadResult::NetworkFailed;
}

const char* FirstSetting(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const char* value = std::getenv(name))
            return value;
    return nullptr;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string WithoutDots(std::string text) {
    while (!text.empty() && text.front() == '.')
        text.erase(0, 1);
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// Whether no_proxy names `host` as libcurl reads it for a name: "*" alone, the name itself, or a domain
// that it is in. libcurl's own reading stays in force and also takes address ranges, which only
// numeric hosts match, and those need no lookup either way.
bool BypassesProxy(const std::string& host) {
    const char* setting = FirstSetting({"no_proxy", "NO_PROXY"});
    if (setting == nullptr)
        return false;
    std::string list = setting;
    if (list == "*")
        return true;
    const std::string name = Lower(WithoutDots(host));
    std::replace(list.begin(), list.end(), ',', ' ');
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t end = std::min(list.find(' ', at), list.size());
        const std::string entry = Lower(WithoutDots(list.substr(at, end - at)));
        at = end + 1;
        if (entry.empty())
            continue;
        if (name == entry || (name.size() > entry.size() && name.ends_with("." + entry)))
            return true;
    }
    return false;
}

// The proxy that libcurl would take from the environment for an https address (its proxy settings
// are read here so that libcurl reads none and looks no proxy name up in a thread): its host looked
// up into `addresses`, and libcurl told to use it, or told to use none. `proxied` says whether the
// proxy, not this process, finds the site's host.
DownloadResult SetProxy(CURL* easy, const std::string& host, List& addresses, bool& proxied, char* error) {
    proxied = false;
    const char* setting = FirstSetting({"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"});
    if (setting == nullptr || *setting == '\0' || BypassesProxy(host)) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        return DownloadResult::Done;
    }
    std::string text = setting;
    if (text.find("://") == std::string::npos)
        text = "http://" + text; // libcurl's default kind of proxy
    const std::unique_ptr<CURLU, UrlDeleter> proxy(curl_url());
    if (!proxy ||
        curl_url_set(proxy.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        std::snprintf(error, CURL_ERROR_SIZE, "the proxy \"%s\" is not an address", setting);
        return DownloadResult::NetworkFailed;
    }
    const std::string scheme = Lower(PartOf(proxy.get(), CURLUPART_SCHEME));
    std::string port = PartOf(proxy.get(), CURLUPART_PORT);
    if (port.empty()) {
        port = scheme == "https" ? "443" : "1080"; // libcurl's defaults for proxies
        curl_url_set(proxy.get(), CURLUPART_PORT, port.c_str(), 0);
    }
    const std::string proxyHost = PartOf(proxy.get(), CURLUPART_HOST, CURLU_PUNYCODE);
    const DownloadResult found = AddressesOf(proxyHost, port, addresses, error);
    if (found != DownloadResult::Done) {
        const std::string reason = error;
        std::snprintf(error, CURL_ERROR_SIZE, "the proxy %s: %s", proxyHost.c_str(), reason.c_str());
        return found;
    }
    curl_easy_setopt(easy, CURLOPT_PROXY, PartOf(proxy.get(), CURLUPART_URL).c_str());
    // socks4 and socks5 take an address, so libcurl looks the site up for them.
    proxied = scheme != "socks4" && scheme != "socks5";
    return DownloadResult::Done;
}

// The lookups that libcurl would make for `url`, made here: the proxy's host, and the site's host
// unless the proxy finds it.
DownloadResult AddressesForRequest(CURL* easy, CURLU* url, List& addresses, char* error) {
    const std::string host = PartOf(url, CURLUPART_HOST, CURLU_PUNYCODE);
    bool proxied = false;
    const DownloadResult proxy = SetProxy(easy, host, addresses, proxied, error);
    if (proxy != DownloadResult::Done || proxied)
        return proxy;
    return AddressesOf(host, PartOf(url, CURLUPART_PORT, CURLU_DEFAULT_PORT), addresses, error);
}

const char* LocationOf(CURL* easy) {
    curl_header* header = nullptr;
    return curl_easy_header(easy, "Location", 0, CURLH_HEADER, -1, &header) == CURLHE_OK ? header->value
                                                                                         : nullptr;
}

void SetFixedOptions(CURL* easy, const DownloadRequest& request, curl_slist* headers, Transfer& transfer,
                     char* error) {
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are followed here, so that each new host is looked up before libcurl connects to it.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.trustedAuthorities.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.trustedAuthorities.c_str());
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L); // the host owns the process's signals
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
}

// After an answer that is not the body: moves `url` to the place that it redirects to, read against
// the address that gave it (Done), or says why there is none.
DownloadResult FollowRedirect(CURL* easy, CURLU* url, long status, long redirects, long maxRedirects,
                              char* error) {
    const char* location = LocationOf(easy);
    // A redirect without a place to go is an answer like any other that is not the body.
    if (status < 300 || status > 399 || location == nullptr) {
        std::snprintf(error, CURL_ERROR_SIZE, "the server answered %ld", status);
        return DownloadResult::HttpError;
    }
    if (redirects == maxRedirects) {
        std::snprintf(error, CURL_ERROR_SIZE, "more than %ld redirects", maxRedirects);
        return DownloadResult::TooManyRedirects;
    }
    // Spaces are encoded, as libcurl does when it follows a redirect itself.
    if (curl_url_set(url, CURLUPART_URL, location, CURLU_URLENCODE | CURLU_ALLOW_SPACE) != CURLUE_OK) {
        std::snprintf(error, CURL_ERROR_SIZE, "a redirect to \"%s\", which is not a web address", location);
        return DownloadResult::RefusedAddress;
    }
    return DownloadResult::Done;
}

// One request to `url`, its host looked up first, up to an answer with any status (Done). The lookup
// counts as part of connecting, as libcurl's own would.
DownloadResult Request(CURL* easy, CURLU* url, const DownloadLimits& limits, Clock::time_point start,
                       List& addresses, Transfer& transfer, char* error) {
    const std::string address = PartOf(url, CURLUPART_URL);
    if (PartOf(url, CURLUPART_SCHEME) != "https") {
        std::snprintf(error, CURL_ERROR_SIZE, "\"%s\" is not https", address.c_str());
        return DownloadResult::RefusedAddress;
    }
    const Clock::time_point lookup = Clock::now();
    const DownloadResult resolved = AddressesForRequest(easy, url, addresses, error);
    const long connectLeft = limits.connectTimeoutMs - MillisecondsSince(lookup);
    const long totalLeft = limits.totalTimeoutMs - MillisecondsSince(start);
    if (connectLeft <= 0 || totalLeft <= 0) {
        std::snprintf(error, CURL_ERROR_SIZE, "no time left after looking up the host of \"%s\"",
                      address.c_str());
        return DownloadResult::TimedOut;
    }
    if (resolved != DownloadResult::Done)
        return resolved;
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_RESOLVE, addresses.get());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(connectLeft, totalLeft));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalLeft);
    transfer.notTheBody = false;
    const CURLcode code = curl_easy_perform(easy);
    const bool answered = code == CURLE_OK || (code == CURLE_WRITE_ERROR && transfer.notTheBody);
    return answered ? DownloadResult::Done : ResultOf(code, transfer);
}

DownloadResult Fetch(CURL* easy, const DownloadRequest& request, IO::File& file, char* error) {
    const DownloadLimits& limits = request.limits;
    const Clock::time_point start = Clock::now();
    Transfer transfer{easy, file, limits.maxBytes};
    // Every check asks the site itself, never a cache on the way.
    const List headers(curl_slist_append(nullptr, "Cache-Control: no-cache"));
    SetFixedOptions(easy, request, headers.get(), transfer, error);
    const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, request.address.c_str(), 0) != CURLUE_OK) {
        std::snprintf(error, CURL_ERROR_SIZE, "not a web address");
        return DownloadResult::RefusedAddress;
    }
    List addresses; // of every host so far
    for (long redirects = 0;; ++redirects) {
        const DownloadResult answered = Request(easy, url.get(), limits, start, addresses, transfer, error);
        if (answered != DownloadResult::Done)
            return answered;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (IsSuccess(status))
            break;
        const DownloadResult followed =
            FollowRedirect(easy, url.get(), status, redirects, limits.maxRedirects, error);
        if (followed != DownloadResult::Done)
            return followed;
    }
    if (file.Commit() != NoError) {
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
