/*
 * Serves HTTP or HTTPS to a test from inside its own process. The constructor makes a private
 * temporary directory and, for HTTPS, writes the key and certificate there before the server
 * object loads them. Start() binds a port and leaves listening to a thread; the destructor stops
 * the server, joins the thread and then deletes the directory.
 */
#include "support/LoopbackHttps.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <random>

namespace {
bool AddExt(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is both issuer and subject, as it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) return false;
  bool ok = X509_add_ext(cert, ext, -1) == 1;
  // X509_add_ext stores a copy, so ext is freed here whether or not it was added.
  X509_EXTENSION_free(ext);
  return ok;
}
}  // namespace

bool LoopbackServer::MakeCertificate(const std::filesystem::path& certPath, const std::filesystem::path& keyPath) {
  EVP_PKEY* pkey = EVP_EC_gen("P-256");
  if (!pkey) return false;
  X509* cert = X509_new();
  // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(std::random_device{}() & 0x7fffffff));
  // Valid from an hour ago until a day ahead, so a slightly slow clock still accepts it.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, pkey);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  // Signing comes last because the signature covers the extensions.
  bool ok = AddExt(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
            AddExt(cert, NID_basic_constraints, "critical,CA:TRUE") && X509_sign(cert, pkey, EVP_sha256()) > 0;
  if (ok) {
    FILE* c = std::fopen(certPath.c_str(), "wb");
    FILE* k = std::fopen(keyPath.c_str(), "wb");
    ok = c && k && PEM_write_X509(c, cert) == 1 &&
         PEM_write_PrivateKey(k, pkey, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (c) std::fclose(c);
    if (k) std::fclose(k);
  }
  X509_free(cert);
  EVP_PKEY_free(pkey);
  return ok;
}

LoopbackServer::LoopbackServer(Kind kind) : kind_(kind) {
  std::random_device rd;
  dir_ = std::filesystem::temp_directory_path() / ("bloomwear-tls-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir_);
  if (kind_ == Kind::Https) {
    cert_ = dir_ / "cert.pem";
    key_ = dir_ / "key.pem";
    // Without a certificate the server is not valid and Start() fails.
    MakeCertificate(cert_, key_);
    server_ = std::make_unique<httplib::SSLServer>(cert_.c_str(), key_.c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
}

LoopbackServer::~LoopbackServer() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

bool LoopbackServer::Start() {
  if (!server_->is_valid()) return false;
  // Binding before the thread starts means port_ and base() are usable once Start() returns true.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  return true;
}

std::string LoopbackServer::base() const {
  return std::string(kind_ == Kind::Https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}
