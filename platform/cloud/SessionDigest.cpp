#include "platform/cloud/SessionDigest.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/params.h>

namespace platform::cloud {

namespace {

// HMAC-SHA256 under one key, set up once per thread: every request checks its token, and a
// fresh one-shot HMAC looks the algorithm up again each time.
class KeyedMac {
 public:
  ~KeyedMac() { EVP_MAC_CTX_free(keyed_); }
  // False when OpenSSL could not; `size` bytes of `out` are then unset.
  bool Of(const std::string& key, std::string_view data, unsigned char* out, size_t& size) {
    if ((!keyed_ || key != key_) && !Key(key)) return false;
    EVP_MAC_CTX* ctx = EVP_MAC_CTX_dup(keyed_);
    const bool ok = ctx && EVP_MAC_update(ctx, reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1 &&
                    EVP_MAC_final(ctx, out, &size, EVP_MAX_MD_SIZE) == 1;
    EVP_MAC_CTX_free(ctx);
    return ok;
  }

 private:
  bool Key(const std::string& key) {
    static EVP_MAC* const hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    EVP_MAC_CTX_free(keyed_);
    keyed_ = hmac ? EVP_MAC_CTX_new(hmac) : nullptr;
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0), OSSL_PARAM_construct_end()};
    if (!keyed_ || EVP_MAC_init(keyed_, reinterpret_cast<const unsigned char*>(key.data()), key.size(), params) != 1) {
      EVP_MAC_CTX_free(keyed_);
      keyed_ = nullptr;
      return false;
    }
    key_ = key;
    return true;
  }

  EVP_MAC_CTX* keyed_ = nullptr;
  std::string key_;
};

}  // namespace

std::string SessionDigest::Of(std::string_view secret) const {
  if (key_.empty()) return std::string(secret);
  thread_local KeyedMac keyed;
  unsigned char mac[EVP_MAX_MD_SIZE];
  size_t size = 0;
  if (!keyed.Of(key_, secret, mac, size)) {
    unsigned int oneShot = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const unsigned char*>(secret.data()),
         secret.size(), mac, &oneShot);
    size = oneShot;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "h1:";
  for (size_t i = 0; i < size; ++i) {
    out += kHex[mac[i] >> 4];
    out += kHex[mac[i] & 15];
  }
  return out;
}

}  // namespace platform::cloud
