// An HTTP proxy on the loopback that only tunnels (CONNECT), one connection at a time, and records
// the places that it was asked to reach.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class TunnellingProxy {
public:
    // Listens on the address that `host` resolves to.
    explicit TunnellingProxy(const std::string& host);
    ~TunnellingProxy();
    TunnellingProxy(const TunnellingProxy&) = delete;
    TunnellingProxy& operator=(const TunnellingProxy&) = delete;

    int Port() const { return port; }
    // The "host:port" of every CONNECT, in order.
    std::vector<std::string> Targets() const;

private:
    void Serve();
    void Tunnel(int client);

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex targetsLock;
    std::vector<std::string> targets;
    std::thread thread;
};

} // namespace testsupport
