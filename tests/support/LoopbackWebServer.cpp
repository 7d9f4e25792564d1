/*
 * Runs an HTTPS and a plain HTTP server, each listening on its own thread, over one shared table
 * of replies and one shared list of requests. Both use the same handler, which records a request
 * under the lock, copies the reply for its path and answers from that copy. Tests may therefore
 * change replies and read requests while the servers run. A separate bare listening socket stands
 * for a server that never answers.
 */
#include "LoopbackWebServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

namespace testsupport {

struct LoopbackWebServer::Running {
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread thread;

    // The thread works through a plain pointer to the server, so it has to be joined before the
    // server member goes. The stop makes the listening call return; without it the join would not
    // end.
    ~Running() {
        server->stop();
        if (thread.joinable())
            thread.join();
    }
};

LoopbackWebServer::LoopbackWebServer(std::string host, const std::string& certifiedHost)
    : host(std::move(host)), certificate(certifiedHost), certificateFile(folder.Path() / "authority.pem") {
    certificate.WritePem(certificateFile);
    secure = Start(std::make_unique<httplib::SSLServer>(certificate.Certificate(), certificate.Key()),
                   this->host == "localhost" ? "127.0.0.1" : this->host);
    plain = Start(std::make_unique<httplib::Server>(), "127.0.0.1");
}

// Defaulted here, where Running is complete. Both Running members are declared last and so
// destroyed first: their threads end while the lock, replies and requests that the handler uses
// still exist.
LoopbackWebServer::~LoopbackWebServer() = default;

std::unique_ptr<LoopbackWebServer::Running> LoopbackWebServer::Start(std::unique_ptr<httplib::Server> server,
                                                                     const std::string& address) {
    if (!server->is_valid())
        throw std::runtime_error("loopback web server: not valid");
    server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        WebReply reply;
        {
            // Held only to record the request and copy the reply, not while the answer is sent.
            std::lock_guard lock(repliesLock);
            WebRequest& recorded = requests.emplace_back(WebRequest{request.path, {}});
            for (const auto& [name, value] : request.headers) {
                std::string lowerName = name;
                std::ranges::transform(lowerName, lowerName.begin(),
                                       [](unsigned char c) { return std::tolower(c); });
                // A header that is sent more than once keeps the value met last.
                recorded.headers[lowerName] = value;
            }
            const auto found = replies.find(request.path);
            reply = found != replies.end() ? found->second : WebReply{404, "not here", {}, false};
        }
        response.status = reply.status;
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
        if (reply.chunked) {
            // The provider is called after the handler has returned, so it owns a copy of the
            // body. Each call continues at the offset reached: 10000 bytes go out as 4096, 4096
            // and 1808, and the call at offset 10000 ends the body.
            response.set_chunked_content_provider(
                "text/plain", [body = reply.body](std::size_t offset, httplib::DataSink& sink) {
                    constexpr std::size_t chunk = 4096;
                    if (offset < body.size())
                        sink.write(body.data() + offset, std::min(chunk, body.size() - offset));
                    else
                        sink.done();
                    return true;
                });
        } else {
            response.set_content(reply.body, "text/plain");
        }
    });
    auto running = std::make_unique<Running>();
    // Binding comes before the thread starts, so the port that the system chose is known to the
    // caller and to the address methods.
    running->port = server->bind_to_any_port(address);
    if (running->port <= 0)
        throw std::runtime_error("loopback web server: cannot bind");
    running->server = std::move(server);
    running->thread = std::thread([server = running->server.get()] { server->listen_after_bind(); });
    // A stop before the server runs is lost, and its thread would never end.
    for (int wait = 0; wait < 1000 && !running->server->is_running(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!running->server->is_running())
        throw std::runtime_error("loopback web server: does not start");
    return running;
}

void LoopbackWebServer::Serve(const std::string& path, WebReply reply) {
    std::lock_guard lock(repliesLock);
    // Replaces an earlier reply for the same path; requests already being answered keep their
    // copy.
    replies[path] = std::move(reply);
}

std::vector<WebRequest> LoopbackWebServer::Requests() const {
    std::lock_guard lock(repliesLock);
    return requests;
}

std::string LoopbackWebServer::Address() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return "https://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(secure->port);
}

std::string LoopbackWebServer::AddressByIp() const {
    return "https://127.0.0.1:" + std::to_string(secure->port);
}

std::string LoopbackWebServer::PlainAddress() const {
    return "http://127.0.0.1:" + std::to_string(plain->port);
}

SilentServer::SilentServer() {
    socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zeroed address asks for port 0, so the system picks a free one at the bind; getsockname
    // then reads it back into the same structure.
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket, 8) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("silent server: cannot listen");
    port = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    if (socket >= 0)
        ::close(socket);
}

std::string SilentServer::Address() const {
    return "https://localhost:" + std::to_string(port);
}

bool SilentServer::WaitForConnection(std::chrono::milliseconds limit) const {
    // A connection that the system accepted makes the listening socket readable; it stays unanswered.
    pollfd listening{socket, POLLIN, 0};
    // The connection is never accepted here, so it stays queued and a later call reports it again.
    // Zero from poll means that the limit passed.
    return ::poll(&listening, 1, static_cast<int>(limit.count())) > 0;
}

} // namespace testsupport
