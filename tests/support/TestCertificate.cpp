/*
 * Builds a P-256 key and a certificate signed with that same key, then writes the certificate as
 * PEM on request. The constructor fills in the fields, adds the extensions and signs last, because
 * the signature covers everything before it. Each OpenSSL step goes through Require, which turns a
 * failure into an exception naming the step.
 */
#include "TestCertificate.h"

#include <arpa/inet.h>
#include <cstdio>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace testsupport {

namespace {

void Require(bool done, const char* what) {
    if (!done)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* certificate, int nid, const char* value) {
    // The certificate is both issuer and subject in the context, as it signs itself.
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, value);
    Require(X509_add_ext(certificate, extension, -1) == 1, value);
    // X509_add_ext added a copy, so this one is freed here.
    X509_EXTENSION_free(extension);
}

bool IsAddress(const std::string& host) {
    unsigned char address[sizeof(in6_addr)];
    return inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1;
}

} // namespace

TestCertificate::TestCertificate(const std::string& host)
    : key(EVP_EC_gen("P-256")), certificate(X509_new()) {
    Require(key && certificate, "no key or certificate");
    X509* cert = certificate.get();
    // The value 2 means version 3, the version that has extensions.
    Require(X509_set_version(cert, 2) == 1, "version");
    Require(ASN1_INTEGER_set(X509_get_serialNumber(cert), 1) == 1, "serial number");
    // Starting an hour back tolerates a clock that is a little behind.
    Require(X509_gmtime_adj(X509_getm_notBefore(cert), -3600) != nullptr, "start");
    Require(X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600) != nullptr, "end");
    Require(X509_set_pubkey(cert, key.get()) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(cert);
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0) == 1,
            "name");
    Require(X509_set_issuer_name(cert, name) == 1, "issuer");
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    // "hash" is computed from the public key, which must be set by now.
    AddExtension(cert, NID_subject_key_identifier, "hash");
    // An address needs an IP entry, since clients do not match addresses against DNS entries.
    AddExtension(cert, NID_subject_alt_name, ((IsAddress(host) ? "IP:" : "DNS:") + host).c_str());
    Require(X509_sign(cert, key.get(), EVP_sha256()) > 0, "signature");
}

void TestCertificate::WritePem(const std::filesystem::path& file) const {
    FILE* out = std::fopen(file.c_str(), "w");
    Require(out != nullptr, "cannot write the PEM file");
    const bool written = PEM_write_X509(out, certificate.get()) == 1;
    // fclose comes first in the condition, so the file is closed even after a failed write, and an
    // error in flushing is noticed.
    Require(std::fclose(out) == 0 && written, "cannot write the PEM file");
}

} // namespace testsupport
