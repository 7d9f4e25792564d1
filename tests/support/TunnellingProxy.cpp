#include "TunnellingProxy.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

int Connected(const std::string& host, const std::string& port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return -1;
    int connection = -1;
    for (const addrinfo* entry = found; entry != nullptr && connection < 0; entry = entry->ai_next) {
        connection = ::socket(entry->ai_family, entry->ai_socktype, entry->ai_protocol);
        if (connection >= 0 && ::connect(connection, entry->ai_addr, entry->ai_addrlen) != 0) {
            ::close(connection);
            connection = -1;
        }
    }
    ::freeaddrinfo(found);
    return connection;
}

bool SendAll(int to, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(to, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

} // namespace

TunnellingProxy::TunnellingProxy(const std::string& host) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), "0", &hints, &found) != 0)
        throw std::runtime_error("proxy: cannot resolve " + host);
    listener = ::socket(found->ai_family, SOCK_STREAM, 0);
    const bool listening = listener >= 0 && ::bind(listener, found->ai_addr, found->ai_addrlen) == 0 &&
                           ::listen(listener, 8) == 0;
    ::freeaddrinfo(found);
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    if (!listening || ::getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length) != 0)
        throw std::runtime_error("proxy: cannot listen");
    port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    thread = std::thread([this] { Serve(); });
}

TunnellingProxy::~TunnellingProxy() {
    stopping = true;
    ::shutdown(listener, SHUT_RDWR);
    thread.join();
    ::close(listener);
}

std::vector<std::string> TunnellingProxy::Targets() const {
    const std::lock_guard lock(targetsLock);
    return targets;
}

void TunnellingProxy::Serve() {
    while (!stopping) {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0)
            return;
        Tunnel(client);
        ::close(client);
    }
}

void TunnellingProxy::Tunnel(int client) {
    std::string head;
    char byte = 0;
    while (!head.ends_with("\r\n\r\n") && head.size() < 8192 && ::recv(client, &byte, 1, 0) == 1)
        head += byte;
    if (!head.starts_with("CONNECT "))
        return;
    const std::string target = head.substr(8, head.find(' ', 8) - 8);
    {
        const std::lock_guard lock(targetsLock);
        targets.push_back(target);
    }
    const std::size_t colon = target.rfind(':');
    const int server = Connected(target.substr(0, colon), target.substr(colon + 1));
    const std::string answer = server >= 0 ? "HTTP/1.1 200 Connection established\r\n\r\n"
                                           : "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";
    if (!SendAll(client, answer.data(), answer.size()) || server < 0) {
        if (server >= 0)
            ::close(server);
        return;
    }
    pollfd ends[] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    char buffer[16384];
    for (bool open = true; open && ::poll(ends, 2, -1) > 0;) {
        for (int i = 0; i < 2 && open; ++i) {
            if (ends[i].revents == 0)
                continue;
            const ssize_t got = ::recv(ends[i].fd, buffer, sizeof buffer, 0);
            open = got > 0 && SendAll(ends[1 - i].fd, buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(server);
}

} // namespace testsupport
