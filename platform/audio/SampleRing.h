#pragma once
// A ring of bytes between one writing thread and one reading thread, without locks: each side
// moves only its own position.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::audio {

class SampleRing {
 public:
  // Holds `capacity` bytes, rounded up to a power of two.
  explicit SampleRing(size_t capacity);

  size_t capacity() const { return bytes_.size(); }
  size_t size() const { return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire); }
  size_t room() const { return capacity() - size(); }
  // Writer: as much of `data` as there is room for; the count written.
  size_t Write(const uint8_t* data, size_t n);
  // Reader: up to `n` bytes into `out`; the count read.
  size_t Read(uint8_t* out, size_t n);

 private:
  std::vector<uint8_t> bytes_;
  size_t mask_;
  std::atomic<size_t> written_{0}, read_{0};  // totals; the difference is what is held
};

}  // namespace platform::audio
