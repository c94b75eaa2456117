#include "tools/timeserver/load/ServerProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace vornhold::tools::load {

namespace {

// A self-signed P-256 certificate for 127.0.0.1, valid for a day, as PEM files in `dir`.
bool WriteCertificate(const std::filesystem::path& dir) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
  if (!key || !cert) return false;
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("vornhold-load"), -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  X509V3_CTX v3;
  X509V3_set_ctx(&v3, cert.get(), cert.get(), nullptr, nullptr, 0);
  if (X509_EXTENSION* san =
          X509V3_EXT_conf_nid(nullptr, &v3, NID_subject_alt_name, "IP:127.0.0.1")) {
    X509_add_ext(cert.get(), san, -1);
    X509_EXTENSION_free(san);
  }
  if (!X509_sign(cert.get(), key.get(), EVP_sha256())) return false;
  FILE* keyFile = std::fopen((dir / "key.pem").c_str(), "w");
  FILE* certFile = std::fopen((dir / "cert.pem").c_str(), "w");
  const bool ok = keyFile && certFile &&
                  PEM_write_PrivateKey(keyFile, key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
                  PEM_write_X509(certFile, cert.get());
  if (keyFile) std::fclose(keyFile);
  if (certFile) std::fclose(certFile);
  return ok;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& binary, double quitAfterSeconds,
                             const std::vector<std::string>& extra) {
  dir_ = std::filesystem::temp_directory_path() / ("vh-load-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir_);
  if (!WriteCertificate(dir_)) {
    problem_ = "cannot make a certificate";
    return;
  }
  int out[2];
  if (::pipe(out) != 0) {
    problem_ = "no pipe";
    return;
  }
  std::vector<std::string> args = {binary.string(),
                                   "--bind",
                                   "127.0.0.1",
                                   "--port",
                                   "0",
                                   "--cert",
                                   (dir_ / "cert.pem").string(),
                                   "--key",
                                   (dir_ / "key.pem").string(),
                                   "--clock",
                                   "2026-12-23/10:00:00",
                                   "--quit-after",
                                   std::to_string(quitAfterSeconds)};
  args.insert(args.end(), extra.begin(), extra.end());
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  std::string line;
  pollfd p{out[0], POLLIN, 0};
  while (line.find('\n') == std::string::npos && ::poll(&p, 1, 10000) > 0) {
    char buffer[256];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<size_t>(n));
  }
  ::close(out[0]);
  const size_t colon = line.rfind(':');
  const size_t slash = line.find("/timespan.php");
  if (colon == std::string::npos || slash == std::string::npos || slash < colon) {
    problem_ = "the server did not start: " + line;
    return;
  }
  port_ = std::stoi(line.substr(colon + 1, slash - colon - 1));
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

long ServerProcess::ResidentKiB() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

}  // namespace vornhold::tools::load
