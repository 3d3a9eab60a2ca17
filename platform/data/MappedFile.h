#pragma once
// A whole file mapped read-only into memory. Pages are read from the page cache as they are
// touched, so a large file of which little is used (a font collection) costs little to open.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "platform/data/Result.h"

namespace platform::data {

class MappedFile {
 public:
  // The mapped file; an empty file, a folder or a missing file is an error (a missing one's
  // message starts with "not found").
  static Result<MappedFile> Open(const std::filesystem::path& path);

  MappedFile() = default;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  MappedFile(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  void Unmap();

  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace platform::data
