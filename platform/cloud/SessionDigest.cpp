#include "platform/cloud/SessionDigest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace platform::cloud {

std::string SessionDigest::Of(std::string_view secret) const {
  if (key_.empty()) return std::string(secret);
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const unsigned char*>(secret.data()),
       secret.size(), mac, &size);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "h1:";
  for (unsigned int i = 0; i < size; ++i) {
    out += kHex[mac[i] >> 4];
    out += kHex[mac[i] & 15];
  }
  return out;
}

}  // namespace platform::cloud
