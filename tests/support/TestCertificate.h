// A self-signed certificate authority and server certificate in one, made for a test: it names one
// host ("localhost" unless told otherwise), and an address only when it is given one (never 127.0.0.1
// for "localhost"), so that a host name check can be seen to fail.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace testsupport {

class TestCertificate {
public:
    explicit TestCertificate(const std::string& host = "localhost");

    X509* Certificate() const { return certificate.get(); }
    EVP_PKEY* Key() const { return key.get(); }
    // Writes the certificate as PEM, for a client to trust.
    void WritePem(const std::filesystem::path& file) const;

private:
    struct KeyDeleter {
        void operator()(EVP_PKEY* value) const { EVP_PKEY_free(value); }
    };
    struct CertificateDeleter {
        void operator()(X509* value) const { X509_free(value); }
    };
    std::unique_ptr<EVP_PKEY, KeyDeleter> key;
    std::unique_ptr<X509, CertificateDeleter> certificate;
};

} // namespace testsupport
