// Host names to addresses on the calling thread, with the system's resolver (getaddrinfo): the hosts
// file, then DNS, as the system is set up. The add-on starts no threads, so a download resolves its
// names here and hands the addresses on instead of letting its library resolve them in a thread.
//
// A lookup cannot be cut short: it ends when the system's resolver gives up (resolv.conf's "timeout"
// and "attempts", 5 s twice by default). The caller counts its time against its own limits.
#pragma once

#include <string>
#include <vector>

namespace os {

struct HostAddresses {
    std::vector<std::string> addresses; // numeric, IPv6 without brackets; empty when none was found
    std::string failure;                // the resolver's reason when none was found
};

HostAddresses ResolveHost(const std::string& host);

// A numeric IPv4 address, or an IPv6 address in brackets as a URL writes it: nothing to resolve.
bool IsAddressLiteral(const std::string& host);

} // namespace os
