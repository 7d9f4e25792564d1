// The HTTPS download against servers on the loopback: what is fetched, what is refused, that a
// refused or failed download leaves the target as it was and nothing else behind, and that a name is
// looked up without a thread.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <filesystem>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LoopbackWebServer.h"
#include "TemporaryFolder.h"
#include "TunnellingProxy.h"
#include "UrlDownload.h"
#include "WithoutThreads.h"

namespace {

using os::DownloadResult;

// A loopback port that nothing listens on.
int ClosedPort() {
    // Binding to port 0 lets the kernel pick a free port, getsockname tells which one, and closing
    // the socket leaves it without a listener.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

TEST(UrlDownloadTest, OnlyAWholeVerifiedHttpsBodyWithinTheLimitReplacesTheTarget) {
    testsupport::LoopbackWebServer server;
    testsupport::SilentServer silent;
    const std::string body = "name=Kubro\r\nversion=2.63\r\n";
    const std::string cap(64 * 1024, 'v');
    server.Serve("/version.ini", {.body = body});
    server.Serve("/moved", {.status = 302, .location = server.Address() + "/version.ini"});
    server.Serve("/moved-twice", {.status = 301, .location = server.Address() + "/moved"});
    server.Serve("/moved-thrice", {.status = 307, .location = server.Address() + "/moved-twice"});
    server.Serve("/moved-four-times", {.status = 308, .location = server.Address() + "/moved-thrice"});
    server.Serve("/files/moved-nearby", {.status = 302, .location = "../version.ini"});
    server.Serve("/to-plain", {.status = 302, .location = server.PlainAddress() + "/version.ini"});
    server.Serve("/loop", {.status = 302, .location = server.Address() + "/loop"});
    server.Serve("/nowhere", {.status = 302, .body = "moved, but not said where"});
    server.Serve("/broken", {.status = 500, .body = "version=2.63\n"});
    server.Serve("/at-the-cap", {.body = cap});
    server.Serve("/over-the-cap", {.body = cap + "v"});
    server.Serve("/over-the-cap-in-chunks", {.body = cap + "v", .chunked = true});

    const os::DownloadLimits quick{.connectTimeoutMs = 5000, .totalTimeoutMs = 10000};
    const os::DownloadLimits impatient{.connectTimeoutMs = 300, .totalTimeoutMs = 1000};
    const std::string trusted = server.CertificateFile().string();
    struct Case {
        std::string address;
        std::string authorities;
        os::DownloadLimits limits;
        DownloadResult result;
        std::string content; // of the target afterwards
    };
    const Case cases[] = {
        {server.Address() + "/version.ini", trusted, quick, DownloadResult::Done, body},
        {server.Address() + "/moved-twice", trusted, quick, DownloadResult::Done, body},
        {server.Address() + "/moved-thrice", trusted, quick, DownloadResult::Done, body},
        {server.Address() + "/moved-four-times", trusted, quick, DownloadResult::TooManyRedirects, "old"},
        {server.Address() + "/files/moved-nearby", trusted, quick, DownloadResult::Done, body},
        {server.Address() + "/at-the-cap", trusted, quick, DownloadResult::Done, cap},
        {server.Address() + "/over-the-cap", trusted, quick, DownloadResult::TooLarge, "old"},
        {server.Address() + "/over-the-cap-in-chunks", trusted, quick, DownloadResult::TooLarge, "old"},
        {server.Address() + "/missing", trusted, quick, DownloadResult::HttpError, "old"},
        {server.Address() + "/broken", trusted, quick, DownloadResult::HttpError, "old"},
        {server.Address() + "/nowhere", trusted, quick, DownloadResult::HttpError, "old"},
        {server.Address() + "/to-plain", trusted, quick, DownloadResult::RefusedAddress, "old"},
        {server.Address() + "/loop", trusted, quick, DownloadResult::TooManyRedirects, "old"},
        {server.PlainAddress() + "/version.ini", trusted, quick, DownloadResult::RefusedAddress, "old"},
        {"file:///etc/hostname", trusted, quick, DownloadResult::RefusedAddress, "old"},
        {server.Address() + "/version.ini", "", quick, DownloadResult::Untrusted, "old"},
        {server.AddressByIp() + "/version.ini", trusted, quick, DownloadResult::Untrusted, "old"},
        {silent.Address() + "/version.ini", trusted, impatient, DownloadResult::TimedOut, "old"},
        {"https://127.0.0.1:" + std::to_string(ClosedPort()) + "/version.ini", trusted, quick,
         DownloadResult::NetworkFailed, "old"},
    };
    for (const Case& c : cases) {
        testsupport::TemporaryFolder folder;
        const std::filesystem::path target = folder.Path() / "version.ini";
        testsupport::WriteText(target, "old");
        EXPECT_EQ(os::DownloadToFile({c.address, target, c.authorities, c.limits}), c.result) << c.address;
        EXPECT_EQ(testsupport::ReadText(target), c.content) << c.address;
        EXPECT_EQ(testsupport::NamesIn(folder.Path()), std::vector<std::string>{"version.ini"}) << c.address;
    }
}

TEST(UrlDownloadTest, EveryRequestOfARedirectChainAsksTheSiteAndNoCache) {
    testsupport::LoopbackWebServer server;
    server.Serve("/version.ini", {.body = "version=2.63\n"});
    server.Serve("/moved", {.status = 302, .location = server.Address() + "/version.ini"});
    server.Serve("/moved-twice", {.status = 302, .location = server.Address() + "/moved"});
    server.Serve("/moved-thrice", {.status = 302, .location = server.Address() + "/moved-twice"});
    testsupport::TemporaryFolder folder;
    ASSERT_EQ(os::DownloadToFile({server.Address() + "/moved-thrice",
                                  folder.Path() / "version.ini",
                                  server.CertificateFile(),
                                  {}}),
              DownloadResult::Done);
    std::vector<std::string> paths;
    for (const testsupport::WebRequest& request : server.Requests()) {
        paths.push_back(request.path);
        const auto cacheControl = request.headers.find("cache-control");
        ASSERT_NE(cacheControl, request.headers.end()) << request.path;
        EXPECT_EQ(cacheControl->second, "no-cache") << request.path;
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"/moved-thrice", "/moved-twice", "/moved", "/version.ini"}));
}

// The machine's own name, when the system resolves it (the hosts file does, without a network) and
// it is a name that libcurl would have looked up itself: not an address, not "localhost".
std::string OwnResolvableHostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || std::string(name) == "localhost")
        return {};
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    hints.ai_flags = AI_NUMERICHOST;
    if (::getaddrinfo(name, nullptr, &hints, &found) == 0) {
        ::freeaddrinfo(found);
        return {};
    }
    hints.ai_flags = 0;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0)
        return {};
    ::freeaddrinfo(found);
    return name;
}

// Looking a name up in a thread that can outlive the call (after a timeout) would leave a thread
// running while the host unloads the add-on; with thread starts refused, the download must still work,
// also after a redirect to a new host, and the certificate must still name the host of the address,
// whatever address it was looked up to.
TEST(UrlDownloadTest, ANameIsLookedUpWithoutAThreadAndTheCertificateMustNameIt) {
    const std::string name = OwnResolvableHostName();
    if (name.empty())
        GTEST_SKIP() << "this machine's name does not resolve";
    testsupport::LoopbackWebServer server(name, name);
    testsupport::LoopbackWebServer impostor(name, "localhost");
    testsupport::LoopbackWebServer local;
    const std::string body = "version=2.63\n";
    server.Serve("/version.ini", {.body = body});
    server.Serve("/moved", {.status = 302, .location = "version.ini"});
    impostor.Serve("/version.ini", {.body = body});
    local.Serve("/elsewhere", {.status = 302, .location = server.Address() + "/version.ini"});
    testsupport::TemporaryFolder authorities;
    const std::filesystem::path both = authorities.Path() / "both.pem";
    testsupport::WriteText(both, testsupport::ReadText(local.CertificateFile()) +
                                     testsupport::ReadText(server.CertificateFile()));
    struct Case {
        std::string address;
        std::filesystem::path authorities;
        DownloadResult result;
        std::string content;
    };
    const Case cases[] = {
        {server.Address() + "/version.ini", server.CertificateFile(), DownloadResult::Done, body},
        {server.Address() + "/moved", server.CertificateFile(), DownloadResult::Done, body},
        {local.Address() + "/elsewhere", both, DownloadResult::Done, body},
        {impostor.Address() + "/version.ini", impostor.CertificateFile(), DownloadResult::Untrusted, "old"},
    };
    for (const Case& c : cases) {
        testsupport::TemporaryFolder folder;
        const std::filesystem::path target = folder.Path() / "version.ini";
        testsupport::WriteText(target, "old");
        const int result = testsupport::ResultWithoutThreadStarts([&] {
            return static_cast<int>(os::DownloadToFile({c.address, target, c.authorities, {}}));
        });
        EXPECT_EQ(result, static_cast<int>(c.result)) << c.address;
        EXPECT_EQ(testsupport::ReadText(target), c.content) << c.address;
    }
}

std::string PortOf(const testsupport::LoopbackWebServer& server) {
    return server.Address().substr(server.Address().rfind(':') + 1);
}

struct ProxyCase {
    std::string proxy;
    std::string noProxy;
    DownloadResult result;
    std::string content;
};

// Downloads `address` on a thread that can start none, with https_proxy and no_proxy set as the case
// says, and checks the result and the target afterwards.
void DownloadThroughProxy(const ProxyCase& c, const std::string& address,
                          const std::filesystem::path& authorities) {
    testsupport::TemporaryFolder folder;
    const std::filesystem::path target = folder.Path() / "version.ini";
    testsupport::WriteText(target, "old");
    const int result = testsupport::ResultWithoutThreadStarts([&] {
        ::setenv("https_proxy", c.proxy.c_str(), 1);
        ::setenv("no_proxy", c.noProxy.c_str(), 1);
        const DownloadResult downloaded = os::DownloadToFile({address, target, authorities, {}});
        ::unsetenv("https_proxy");
        ::unsetenv("no_proxy");
        return static_cast<int>(downloaded);
    });
    EXPECT_EQ(result, static_cast<int>(c.result)) << c.proxy << " " << c.noProxy;
    EXPECT_EQ(testsupport::ReadText(target), c.content) << c.proxy << " " << c.noProxy;
}

// libcurl would read the proxy from the environment and look its name up in a thread: the proxy's
// host is looked up without one too, the site is reached through it, a proxy that cannot be found is
// a network failure, and no_proxy still sends a host past the proxy. A SOCKS proxy of a kind that
// takes only addresses is sent the site's address, looked up here as well; the kinds that take names
// are sent the name.
TEST(UrlDownloadTest, AProxyIsLookedUpWithoutAThread) {
    const std::string name = OwnResolvableHostName();
    if (name.empty())
        GTEST_SKIP() << "this machine's name does not resolve";
    testsupport::LoopbackWebServer server(name, name);
    testsupport::TunnellingProxy proxy(name);
    testsupport::TunnellingProxy socks(name, testsupport::ProxyKind::Socks);
    const std::string body = "version=2.63\n";
    server.Serve("/version.ini", {.body = body});
    const std::string site = name + ":" + PortOf(server);
    const std::string socksPlace = name + ":" + std::to_string(socks.Port());
    const ProxyCase cases[] = {
        {"http://" + name + ":" + std::to_string(proxy.Port()), "", DownloadResult::Done, body},
        {name + ":" + std::to_string(proxy.Port()), "localhost", DownloadResult::Done, body},
        {"http://no-such-proxy.invalid:3128", "", DownloadResult::NetworkFailed, "old"},
        {"http://no-such-proxy.invalid:3128", "." + name, DownloadResult::Done, body},
        {"socks5://" + socksPlace, "", DownloadResult::Done, body},
        {"socks4://" + socksPlace, "", DownloadResult::Done, body},
        {"socks5h://" + socksPlace, "", DownloadResult::Done, body},
        {"socks4a://" + socksPlace, "", DownloadResult::Done, body},
    };
    for (const ProxyCase& c : cases)
        DownloadThroughProxy(c, server.Address() + "/version.ini", server.CertificateFile());
    EXPECT_EQ(proxy.Targets(), (std::vector<std::string>{site, site}));
    const std::vector<std::string> places = socks.Targets();
    ASSERT_EQ(places.size(), 4u);
    for (const std::string& addressed : {places[0], places[1]}) {
        EXPECT_NE(addressed, site);
        EXPECT_TRUE(addressed.ends_with(":" + PortOf(server))) << addressed;
    }
    EXPECT_EQ(places[2], site);
    EXPECT_EQ(places[3], site);
}

// Behind an http proxy the site's name is the proxy's to find: a name that only the proxy knows
// reaches the site, also when no_proxy names a domain that the name merely ends like.
TEST(UrlDownloadTest, BehindAProxyTheSitesNameIsTheProxysToFind) {
    const std::string alias = "myexample.invalid";
    testsupport::LoopbackWebServer server("localhost", alias);
    testsupport::TunnellingProxy proxy("127.0.0.1", testsupport::ProxyKind::Http, {{alias, "127.0.0.1"}});
    const std::string body = "version=2.63\n";
    server.Serve("/version.ini", {.body = body});
    const std::string site = alias + ":" + PortOf(server);
    const std::string proxyAddress = "http://127.0.0.1:" + std::to_string(proxy.Port());
    for (const std::string noProxy : {"", "example.invalid", "localhost,.example.invalid"})
        DownloadThroughProxy({proxyAddress, noProxy, DownloadResult::Done, body},
                             "https://" + site + "/version.ini", server.CertificateFile());
    EXPECT_EQ(proxy.Targets(), (std::vector<std::string>(3, site)));
}

// An IPv6 address in brackets is no name to look up.
TEST(UrlDownloadTest, AnIpv6AddressIsReachedAsItIs) {
    std::unique_ptr<testsupport::LoopbackWebServer> server;
    try {
        server = std::make_unique<testsupport::LoopbackWebServer>("::1", "::1");
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "no server on ::1: " << error.what();
    }
    server->Serve("/version.ini", {.body = "version=2.63\n"});
    testsupport::TemporaryFolder folder;
    const std::filesystem::path target = folder.Path() / "version.ini";
    const int result = testsupport::ResultWithoutThreadStarts([&] {
        return static_cast<int>(
            os::DownloadToFile({server->Address() + "/version.ini", target, server->CertificateFile(), {}}));
    });
    EXPECT_EQ(result, static_cast<int>(DownloadResult::Done)) << server->Address();
    EXPECT_EQ(testsupport::ReadText(target), "version=2.63\n");
}

TEST(UrlDownloadTest, AFolderThatCannotTakeTheFileIsNoDownload) {
    testsupport::LoopbackWebServer server;
    server.Serve("/version.ini", {.body = "version=2.63\n"});
    testsupport::TemporaryFolder folder;
    // The parent folder does not exist. The download has to report a file failure and must not
    // create the folder.
    const std::filesystem::path target = folder.Path() / "missing-folder" / "version.ini";
    EXPECT_EQ(os::DownloadToFile({server.Address() + "/version.ini", target, server.CertificateFile(), {}}),
              DownloadResult::FileFailed);
    EXPECT_FALSE(std::filesystem::exists(target.parent_path()));
}

} // namespace
