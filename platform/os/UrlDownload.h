// Downloads over HTTPS into a file: the stand-in of the system's download call.
//
// Only https addresses are fetched, redirects are followed only to https and only a few times, the
// peer's certificate and host name are always verified, an HTTP error status is no download, and a
// body larger than the limit is refused. The body goes into a new file beside the target, which takes
// the target's place only when the whole body is there: a failed download leaves the target as it was.
//
// No thread is started: each host name, the first and each redirect's, is looked up on the calling
// thread (NameResolver.h) and libcurl is handed its addresses, so redirects are followed here.
//
// Setting: KUBRO_CA_FILE, when set, names a PEM file of the certificate authorities to trust in place
// of the system's own (a test server, or a company's mirror behind its own authority).
#pragma once

#include <filesystem>
#include <string>

#include "GS/Types.h"

namespace os {

struct DownloadLimits {
    long connectTimeoutMs = 10'000; // name lookup, TCP and TLS handshake
    long totalTimeoutMs = 30'000;   // the whole transfer
    long maxRedirects = 3;
    UInt64 maxBytes = 64 * 1024;
};

struct DownloadRequest {
    std::string address;
    std::filesystem::path target;
    std::string trustedAuthorities; // a PEM file; empty: the system's authorities
    DownloadLimits limits;
};

enum class DownloadResult {
    Done,
    RefusedAddress, // not https, or a redirect to anything but https
    Untrusted,      // the peer's certificate or host name did not verify
    HttpError,      // the server answered with a status other than 2xx
    TooManyRedirects,
    TooLarge, // the body is larger than maxBytes
    TimedOut,
    NetworkFailed, // no connection, or it broke
    FileFailed,    // the target's folder could not take the file
};

// Fetches request.address into request.target; the target is replaced only on Done.
DownloadResult DownloadToFile(const DownloadRequest& request);

// KUBRO_CA_FILE, or empty when it is not set.
std::string TrustedAuthoritiesSetting();

} // namespace os

// The system's calls in their own names. URLDownloadToFileA gives 0 when the whole body is in the
// file at `path`, else the system's download failure; a failure is noted in the host's debug output.
// The caller object, the reserved word and the progress callback are not used.
constexpr Int32 INET_E_DOWNLOAD_FAILURE = static_cast<Int32>(0x800C0008u);
Int32 URLDownloadToFileA(void* caller, const char* address, const char* path, UInt32 reserved,
                         void* callback);
