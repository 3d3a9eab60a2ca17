/*
 * Copies bytes through a power-of-two buffer using two running totals. Each side publishes its
 * total only after copying, so the other never touches bytes still in use.
 */
#include "platform/audio/SampleRing.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform::audio {

SampleRing::SampleRing(size_t capacity) : bytes_(std::bit_ceil(std::max<size_t>(capacity, 1))), mask_(bytes_.size() - 1) {}

size_t SampleRing::Write(const uint8_t* data, size_t n) {
  const size_t w = written_.load(std::memory_order_relaxed);
  n = std::min(n, capacity() - (w - read_.load(std::memory_order_acquire)));
  // The copy splits at the buffer's end: with capacity 8, w 14 and n 4, two bytes go to index 6
  // and two to index 0.
  const size_t at = w & mask_, first = std::min(n, capacity() - at);
  std::memcpy(bytes_.data() + at, data, first);
  std::memcpy(bytes_.data(), data + first, n - first);
  written_.store(w + n, std::memory_order_release);
  return n;
}

size_t SampleRing::Read(uint8_t* out, size_t n) {
  const size_t r = read_.load(std::memory_order_relaxed);
  n = std::min(n, written_.load(std::memory_order_acquire) - r);
  const size_t at = r & mask_, first = std::min(n, capacity() - at);
  std::memcpy(out, bytes_.data() + at, first);
  std::memcpy(out + first, bytes_.data(), n - first);
  read_.store(r + n, std::memory_order_release);
  return n;
}

}  // namespace platform::audio
