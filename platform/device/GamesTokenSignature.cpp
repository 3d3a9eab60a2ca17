#include "platform/device/GamesTokenSignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/data/AtomicFile.h"

namespace platform::device {

namespace {

std::string Hex(const unsigned char* bytes, size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(2 * n, '0');
  for (size_t i = 0; i < n; ++i) {
    out[2 * i] = kDigits[bytes[i] >> 4];
    out[2 * i + 1] = kDigits[bytes[i] & 15];
  }
  return out;
}

std::string Mac(std::string_view key, std::string_view accountId, std::string_view nonce) {
  const std::string message = std::string(accountId) + ":" + std::string(nonce);
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
       message.size(), mac, &length);
  return Hex(mac, length);
}

}  // namespace

std::string GamesTokenSignature::SignNonce(std::string_view key, std::string_view accountId,
                                           std::string_view nonce) {
  return std::string(nonce) + "-" + Mac(key, accountId, nonce);
}

bool GamesTokenSignature::Verify(std::string_view key, std::string_view accountId, std::string_view signedNonce) {
  const size_t dash = signedNonce.rfind('-');
  if (key.empty() || dash == std::string_view::npos || signedNonce.size() - dash - 1 != kSignatureLength) return false;
  const std::string expected = Mac(key, accountId, signedNonce.substr(0, dash));
  return CRYPTO_memcmp(expected.data(), signedNonce.data() + dash + 1, kSignatureLength) == 0;
}

std::string GamesTokenSignature::NewKey() {
  unsigned char bytes[32];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a games-service key");
  return Hex(bytes, sizeof bytes);
}

bool GamesTokenSignature::IsKey(std::string_view text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

platform::data::Result<std::string> GamesTokenSignature::LoadOrCreateKey(const std::filesystem::path& file) {
  if (auto kept = platform::data::AtomicFile::Read(file); kept.ok()) {
    std::string key = kept.value().substr(0, 64);
    if (IsKey(key)) return key;
    platform::Log::Warning("games-service key file holds no key; making a new one");
  }
  std::string key = NewKey();
  if (auto st = platform::data::AtomicFile::Write(file, key + "\n"); !st.ok())
    return platform::data::Error{"cannot keep the games-service key: " + st.error()};
  std::error_code ec;
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, ec);
  return key;
}

}  // namespace platform::device
