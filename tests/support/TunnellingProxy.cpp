/*
 * Accepts clients on a loopback port and tunnels them one after another on a single thread. For
 * each client, Tunnel reads the request in the form its protocol has, reduces it to a "host:port"
 * text, records that, connects, answers and then relays bytes both ways. The request parsers
 * return an empty text for what they do not accept, and the client is then closed without an
 * answer. The list of targets is shared with the test's thread under a mutex, and the destructor
 * stops the serving thread through a flag and a shutdown of the listener.
 */
#include "TunnellingProxy.h"

#include <arpa/inet.h>
#include <cstdint>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// A client or server that sends nothing for this long has gone: the proxy never waits for ever.
constexpr int IdleMilliseconds = 5000;

bool IsLoopback(const sockaddr* address) {
    if (address->sa_family == AF_INET)
        return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 24 == 127;
    return address->sa_family == AF_INET6 &&
           IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

// A connection to `host` (a name or an address, an IPv6 one in brackets or not) at `port`, made only
// to a loopback address; -1 when there is none.
int Connected(std::string host, const std::string& port) {
    // getaddrinfo takes an IPv6 address without brackets: "[::1]" becomes "::1".
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return -1;
    int connection = -1;
    // Tries the entries in order until one connects. Entries outside the loopback are skipped, so
    // a name that resolves elsewhere gives -1 and no traffic leaves the machine.
    for (const addrinfo* entry = found; entry != nullptr && connection < 0; entry = entry->ai_next) {
        if (!IsLoopback(entry->ai_addr))
            continue;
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
        // MSG_NOSIGNAL makes a closed peer an error here instead of a SIGPIPE that would end the
        // test process. send may take only part of the data, hence the loop.
        const ssize_t sent = ::send(to, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// Exactly `size` bytes, none of them later than the idle time after the one before.
bool ReceiveAll(int from, void* data, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(data);
    while (size > 0) {
        pollfd end{from, POLLIN, 0};
        if (::poll(&end, 1, IdleMilliseconds) <= 0)
            return false;
        const ssize_t got = ::recv(from, bytes, size, 0);
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// Takes the NUL off the stream but leaves it out of the text. It also stops at 256 bytes or when
// the client falls silent, and the caller cannot tell these ends apart.
std::string ReceiveUntilNul(int from) {
    std::string text;
    for (char byte = 0; text.size() < 256 && ReceiveAll(from, &byte, 1) && byte != '\0';)
        text += byte;
    return text;
}

// The bytes 0x1F 0x90 give 31 * 256 + 144, "8080".
std::string PortText(const unsigned char* bigEndian) {
    return std::to_string(bigEndian[0] << 8 | bigEndian[1]);
}

// The brackets keep an IPv6 address apart from the port that follows: "[::1]:443".
std::string AddressText(int family, const unsigned char* address) {
    char text[INET6_ADDRSTRLEN] = {};
    ::inet_ntop(family, address, text, sizeof text);
    return family == AF_INET6 ? "[" + std::string(text) + "]" : text;
}

// The place of an HTTP CONNECT; empty for any other request.
std::string HttpTarget(int client) {
    std::string head;
    char byte = 0;
    // Reads byte by byte so as to stop right after the blank line: whatever the client sends next
    // belongs to the tunnel and must stay in the socket for Relay.
    while (!head.ends_with("\r\n\r\n") && head.size() < 8192 && ReceiveAll(client, &byte, 1))
        head += byte;
    if (!head.starts_with("CONNECT "))
        return {};
    // The target runs from after "CONNECT " (8 characters) to the next space: "CONNECT
    // localhost:443 HTTP/1.1" gives "localhost:443".
    return head.substr(8, head.find(' ', 8) - 8);
}

// SOCKS 5 after its version byte, without authentication: the greeting, then a CONNECT to an IPv4 or
// IPv6 address or to a name.
std::string Socks5Target(int client) {
    // The first byte counts the methods that follow, at most 255, so the array holds any greeting.
    // The methods offered are read but not examined.
    unsigned char methods[256] = {};
    if (!ReceiveAll(client, methods, 1) || !ReceiveAll(client, methods + 1, methods[0]))
        return {};
    const char withoutAuthentication[] = {5, 0};
    unsigned char request[4] = {}; // version, command, reserved, address type
    if (!SendAll(client, withoutAuthentication, sizeof withoutAuthentication) ||
        !ReceiveAll(client, request, sizeof request) || request[0] != 5 || request[1] != 1)
        return {};
    unsigned char address[256] = {};
    unsigned char port[2] = {};
    std::string host;
    // Address type 1 is IPv4, 4 is IPv6 and 3 is a name after a length byte. Type 3 with 9,
    // "localhost" and the port bytes 0x01 0xBB gives "localhost:443". Another type, or an address
    // cut short, leaves `host` empty.
    if (request[3] == 1 && ReceiveAll(client, address, 4))
        host = AddressText(AF_INET, address);
    else if (request[3] == 4 && ReceiveAll(client, address, 16))
        host = AddressText(AF_INET6, address);
    else if (request[3] == 3 && ReceiveAll(client, address, 1) && ReceiveAll(client, address + 1, address[0]))
        host.assign(reinterpret_cast<const char*>(address + 1), address[0]);
    return !host.empty() && ReceiveAll(client, port, sizeof port) ? host + ":" + PortText(port) : "";
}

// SOCKS 4 after its version byte: a CONNECT to an IPv4 address, or in 4a to a name after the user
// where the address is 0.0.0.x.
std::string Socks4Target(int client) {
    unsigned char request[7] = {}; // command, port, address
    if (!ReceiveAll(client, request, sizeof request) || request[0] != 1)
        return {};
    // The user is not used, but must be read off the stream: a 4a name, or the tunnel's own bytes,
    // come after it.
    ReceiveUntilNul(client); // the user
    const bool named = request[3] == 0 && request[4] == 0 && request[5] == 0 && request[6] != 0;
    const std::string host = named ? ReceiveUntilNul(client) : AddressText(AF_INET, request + 3);
    return host.empty() ? "" : host + ":" + PortText(request + 1);
}

std::string Answer(ProxyKind kind, unsigned char socksVersion, bool connected) {
    if (kind == ProxyKind::Http)
        return connected ? "HTTP/1.1 200 Connection established\r\n\r\n"
                         : "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";
    if (socksVersion == 5) { // success or "connection refused", and an empty IPv4 address
        // Ten bytes: version, result, reserved, address type, then four of address and two of port
        // left at zero. The length is given explicitly because the text holds NULs.
        std::string answer(10, '\0');
        answer[0] = 5;
        answer[1] = connected ? 0 : 5;
        answer[3] = 1;
        return answer;
    }
    std::string answer(8, '\0'); // granted or rejected
    answer[1] = static_cast<char>(connected ? 90 : 91);
    return answer;
}

// Copies whatever either end sends to the other. The tunnel ends when one end closes or fails, in
// either direction, or when both are silent for the idle time.
void Relay(int client, int server) {
    pollfd ends[] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    char buffer[16384];
    for (bool open = true; open && ::poll(ends, 2, IdleMilliseconds) > 0;) {
        for (int i = 0; i < 2 && open; ++i) {
            // Any event leads to a recv, a hang-up or error included, so that its result ends the
            // loop.
            if (ends[i].revents == 0)
                continue;
            const ssize_t got = ::recv(ends[i].fd, buffer, sizeof buffer, 0);
            open = got > 0 && SendAll(ends[1 - i].fd, buffer, static_cast<std::size_t>(got));
        }
    }
}

} // namespace

TunnellingProxy::TunnellingProxy(const std::string& host, ProxyKind kind,
                                 std::map<std::string, std::string> aliases)
    : kind(kind), aliases(std::move(aliases)) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Port "0" lets the system choose a free port; getsockname reads it back below.
    if (::getaddrinfo(host.c_str(), "0", &hints, &found) != 0)
        throw std::runtime_error("proxy: cannot resolve " + host);
    listener = ::socket(found->ai_family, SOCK_STREAM, 0);
    const bool listening = listener >= 0 && IsLoopback(found->ai_addr) &&
                           ::bind(listener, found->ai_addr, found->ai_addrlen) == 0 &&
                           ::listen(listener, 8) == 0;
    ::freeaddrinfo(found);
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    if (!listening || ::getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length) != 0)
        throw std::runtime_error("proxy: cannot listen on the loopback");
    port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    // Started last, since Serve uses the listener at once.
    thread = std::thread([this] { Serve(); });
}

TunnellingProxy::~TunnellingProxy() {
    // The flag stops the loop after a tunnel in progress, and the shutdown wakes a blocked accept.
    // The listener is closed only after the join, so that its number cannot be reused while the
    // thread may still accept on it. The join waits for a tunnel that is still open.
    stopping = true;
    ::shutdown(listener, SHUT_RDWR);
    thread.join();
    ::close(listener);
}

std::vector<std::string> TunnellingProxy::Targets() const {
    // The caller gets a copy, as the serving thread may add to the list at any time.
    const std::lock_guard lock(targetsLock);
    return targets;
}

void TunnellingProxy::Record(const std::string& target) {
    const std::lock_guard lock(targetsLock);
    targets.push_back(target);
}

// Clients that arrive during a tunnel wait in the listen queue. A failed accept ends the thread,
// as happens after the destructor's shutdown.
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
    unsigned char socksVersion = 0;
    std::string target;
    if (kind == ProxyKind::Http)
        target = HttpTarget(client);
    else if (ReceiveAll(client, &socksVersion, 1))
        target = socksVersion == 5 ? Socks5Target(client) : socksVersion == 4 ? Socks4Target(client) : "";
    if (target.empty())
        return;
    // Recorded before the connection is tried, so a place that cannot be reached is listed too,
    // and under the name the client sent, not its alias.
    Record(target);
    // The last colon is the one before the port, as an IPv6 address has colons of its own.
    const std::size_t colon = target.rfind(':');
    const std::string host = target.substr(0, colon);
    const auto alias = aliases.find(host);
    const int server = Connected(alias != aliases.end() ? alias->second : host, target.substr(colon + 1));
    const std::string answer = Answer(kind, socksVersion, server >= 0);
    // A failed connection is still answered, with the protocol's refusal; only a successful one is
    // relayed.
    if (SendAll(client, answer.data(), answer.size()) && server >= 0)
        Relay(client, server);
    if (server >= 0)
        ::close(server);
}

} // namespace testsupport
