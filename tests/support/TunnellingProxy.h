// A proxy on the loopback that only tunnels, one connection at a time, and records the places that
// it was asked to reach: an HTTP proxy (CONNECT) or a SOCKS proxy (version 5, or 4 and 4a). It
// reaches only loopback addresses, and ends a tunnel that stays idle for a few seconds.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

enum class ProxyKind { Http, Socks };

class TunnellingProxy {
public:
    // Listens on the address that `host` resolves to. `aliases` are names that only the proxy knows,
    // each with the host that it stands for.
    explicit TunnellingProxy(const std::string& host, ProxyKind kind = ProxyKind::Http,
                             std::map<std::string, std::string> aliases = {});
    ~TunnellingProxy();
    TunnellingProxy(const TunnellingProxy&) = delete;
    TunnellingProxy& operator=(const TunnellingProxy&) = delete;

    int Port() const { return port; }
    // The "host:port" of every place asked for, in order: a name as it was sent, an address as
    // numbers (an IPv6 one in brackets).
    std::vector<std::string> Targets() const;

private:
    void Serve();
    void Tunnel(int client);
    void Record(const std::string& target);

    ProxyKind kind;
    std::map<std::string, std::string> aliases;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex targetsLock;
    std::vector<std::string> targets;
    std::thread thread;
};

} // namespace testsupport
