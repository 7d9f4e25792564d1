// Web servers on the loopback for the update check's tests: an HTTPS server with a certificate made
// for the test, a plain HTTP server beside it that serves the same replies, and a server that accepts
// connections and never answers.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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

class LoopbackWebServer {
public:
    LoopbackWebServer();
    ~LoopbackWebServer();
    LoopbackWebServer(const LoopbackWebServer&) = delete;
    LoopbackWebServer& operator=(const LoopbackWebServer&) = delete;

    // What both servers answer for `path`; a path without a reply gives 404.
    void Serve(const std::string& path, WebReply reply);

    std::string Address() const;      // "https://localhost:PORT", which the certificate names
    std::string AddressByIp() const;  // "https://127.0.0.1:PORT", which it does not
    std::string PlainAddress() const; // "http://127.0.0.1:PORT" of the plain server
    // The certificate to trust, as PEM.
    const std::filesystem::path& CertificateFile() const { return certificateFile; }

private:
    struct Running;
    std::unique_ptr<Running> Start(std::unique_ptr<httplib::Server> server);

    TemporaryFolder folder;
    TestCertificate certificate;
    std::filesystem::path certificateFile;
    std::mutex repliesLock;
    std::map<std::string, WebReply> replies;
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

private:
    int socket = -1;
    int port = 0;
};

} // namespace testsupport
