#include "NameResolver.h"

#include <arpa/inet.h>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace os {

namespace {

struct AddressListDeleter {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

std::string NumericAddress(const addrinfo& entry) {
    char text[INET6_ADDRSTRLEN] = {};
    if (getnameinfo(entry.ai_addr, entry.ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0)
        return {};
    return text;
}

} // namespace

HostAddresses ResolveHost(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int code = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (code != 0)
        return {{}, gai_strerror(code)};
    const std::unique_ptr<addrinfo, AddressListDeleter> list(found);
    HostAddresses result;
    for (const addrinfo* entry = list.get(); entry != nullptr; entry = entry->ai_next) {
        std::string address = NumericAddress(*entry);
        if (!address.empty())
            result.addresses.push_back(std::move(address));
    }
    if (result.addresses.empty())
        result.failure = "no address of a known kind";
    return result;
}

bool IsAddressLiteral(const std::string& host) {
    in_addr ipv4{};
    return host.starts_with('[') || inet_pton(AF_INET, host.c_str(), &ipv4) == 1;
}

} // namespace os
