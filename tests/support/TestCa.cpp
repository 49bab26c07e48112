/*
 * Builds a throwaway certificate authority and a localhost server certificate with OpenSSL, and
 * makes Qt's default TLS configuration trust that authority. `makeTestCertificates` makes one
 * P-256 key per certificate, signs the authority itself and the server certificate with the
 * authority's key, and returns all three as PEM. OpenSSL objects are held by unique_ptr with
 * matching free functions, and each failing step throws through `check`.
 */
#include "TestCa.h"

#include <QSslCertificate>
#include <QSslConfiguration>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tamsel::test {

namespace {

// Turns an OpenSSL free function into a stateless unique_ptr deleter, so each pointer costs no
// more than a raw one.
template <auto Free> struct Deleter {
  template <typename T> void operator()(T *p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509_free>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free>>;

void check(bool ok, const char *what) {
  if (!ok)
    throw std::runtime_error(std::string("test certificate: ") + what + " failed");
}

KeyPtr newKey() {
  // An EC key on the P-256 curve; a null result throws rather than returning an empty key.
  KeyPtr key(EVP_EC_gen("P-256"));
  check(key != nullptr, "key generation");
  return key;
}

void addExtension(X509 *cert, X509 *issuer, int nid, const char *value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The context carries issuer and subject, which the "hash" subject key identifier and the
  // "keyid:always" authority key identifier read.
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  ExtPtr extension(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
  check(extension != nullptr, "extension");
  check(X509_add_ext(cert, extension.get(), -1) == 1, "adding an extension");
}

// Signed by issuerKey; self-signed when issuer is null.
CertPtr newCertificate(EVP_PKEY *key, const char *commonName, X509 *issuer, EVP_PKEY *issuerKey,
                       bool isCa) {
  CertPtr cert(X509_new());
  check(cert != nullptr, "certificate allocation");
  // Version numbers start at 0, so 2 marks an X.509 v3 certificate, which extensions require.
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  check(RAND_bytes(serial, sizeof serial) == 1, "serial number");
  // Clearing the top bit keeps the 16 random bytes a positive integer in DER.
  serial[0] &= 0x7f;
  BIGNUM *serialNumber = BN_bin2bn(serial, sizeof serial, nullptr);
  check(serialNumber != nullptr, "serial number");
  BN_to_ASN1_INTEGER(serialNumber, X509_get_serialNumber(cert.get()));
  BN_free(serialNumber);
  // Valid from an hour before now until seven days after, so a clock a little behind still accepts
  // it.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME *name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char *>(commonName), -1, -1, 0);
  // For the authority, the certificate is its own issuer, so issuer name and extension context
  // point at itself.
  X509 *signer = issuer != nullptr ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  if (isCa) {
    addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
  } else {
    addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    // The names clients check against: localhost and both loopback addresses.
    addExtension(cert.get(), signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
    addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
  }
  // For a self-signed certificate the caller passes the certificate's own key as issuerKey.
  check(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "signing");
  return cert;
}

QByteArray bioText(BIO *bio) {
  char *data = nullptr;
  // The data pointer refers to memory owned by the BIO; the QByteArray copies it before the BIO is
  // freed.
  const long size = BIO_get_mem_data(bio, &data);
  return QByteArray(data, static_cast<qsizetype>(size));
}

QByteArray certificatePem(X509 *cert) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  check(PEM_write_bio_X509(bio.get(), cert) == 1, "writing a certificate");
  return bioText(bio.get());
}

QByteArray keyPem(EVP_PKEY *key) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  // The key is written without a cipher or passphrase.
  check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
        "writing a key");
  return bioText(bio.get());
}

} // namespace

TestCertificates makeTestCertificates() {
  const KeyPtr caKey = newKey();
  const CertPtr ca = newCertificate(caKey.get(), "Tamsel Test CA", nullptr, caKey.get(), true);
  const KeyPtr serverKey = newKey();
  // The server certificate needs the authority certificate for its issuer name and authority key
  // identifier, so the authority is built first.
  const CertPtr server = newCertificate(serverKey.get(), "localhost", ca.get(), caKey.get(), false);
  return {certificatePem(ca.get()), certificatePem(server.get()), keyPem(serverKey.get())};
}

void trustTestCa(const QByteArray &caCertificatePem) {
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  // setCaCertificates replaces the list, so the system roots are no longer trusted by the default
  // configuration.
  configuration.setCaCertificates(QSslCertificate::fromData(caCertificatePem, QSsl::Pem));
  QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace tamsel::test
