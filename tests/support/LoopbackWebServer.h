// Web servers on the loopback for the update check's tests: an HTTPS server with a certificate made
// for the test, a plain HTTP server beside it that serves the same replies (both record the requests
// that they are sent), and a server that accepts connections and never answers.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TemporaryFolder.h"
#include "TestCertificate.h"

namespace httplib {
class Server;
}

namespace testsupport {

struct WebReply {
    int status = 200;
    std::string body = {};
    std::string location = {}; // a Location header, for redirects
    bool chunked = false;      // the body without a length, in chunks
};

struct WebRequest {
    std::string path;
    std::map<std::string, std::string> headers; // names in lower case
};

class LoopbackWebServer {
public:
    // The HTTPS server listens on the address that `host` resolves to (127.0.0.1 for "localhost"),
    // with a certificate that names `certifiedHost`.
    explicit LoopbackWebServer(std::string host = "localhost",
                               const std::string& certifiedHost = "localhost");
    ~LoopbackWebServer();
    LoopbackWebServer(const LoopbackWebServer&) = delete;
    LoopbackWebServer& operator=(const LoopbackWebServer&) = delete;

    // What both servers answer for `path`; a path without a reply gives 404.
    void Serve(const std::string& path, WebReply reply);

    // Every request that either server was sent, in order.
    std::vector<WebRequest> Requests() const;

    std::string Address() const;      // "https://HOST:PORT", an IPv6 HOST in brackets
    std::string AddressByIp() const;  // "https://127.0.0.1:PORT" of a "localhost" server: no name
    std::string PlainAddress() const; // "http://127.0.0.1:PORT" of the plain server
    // The certificate to trust, as PEM.
    const std::filesystem::path& CertificateFile() const { return certificateFile; }

private:
    struct Running;
    std::unique_ptr<Running> Start(std::unique_ptr<httplib::Server> server, const std::string& address);

    std::string host;
    TemporaryFolder folder;
    TestCertificate certificate;
    std::filesystem::path certificateFile;
    mutable std::mutex repliesLock; // and of the requests
    std::map<std::string, WebReply> replies;
    std::vector<WebRequest> requests;
    std::unique_ptr<Running> secure;
    std::unique_ptr<Running> plain;
};

// Listens on the loopback and lets the system accept connections, but never reads or answers.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Address() const; // "https://localhost:PORT"
    // Whether a client has connected within `limit`.
    bool WaitForConnection(std::chrono::milliseconds limit) const;

private:
    int socket = -1;
    int port = 0;
};

} // namespace testsupport
