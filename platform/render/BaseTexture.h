#pragma once
// What sprites, images and cameras can draw from or into: a CPU texture or a render target.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::render {

enum class FilterMode { Point, Bilinear };

class BaseTexture {
 public:
  enum class Kind { Texture, RenderTexture };

  explicit BaseTexture(Kind kind) : kind_(kind), id_(NextId()) {}
  BaseTexture(const BaseTexture&) = delete;
  BaseTexture& operator=(const BaseTexture&) = delete;
  virtual ~BaseTexture() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;
  Kind kind() const { return kind_; }
  uint64_t id() const { return id_; }
  FilterMode filterMode() const { return filter_; }
  void set_filterMode(FilterMode f) { filter_ = f; }
  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  // Expires with the texture; GPU caches watch it.
  std::weak_ptr<const int> lifeToken() const { return life_; }

 private:
  static uint64_t NextId() {
    static std::atomic<uint64_t> next{0};
    return ++next;
  }
  Kind kind_;
  uint64_t id_;
  FilterMode filter_ = FilterMode::Bilinear;
  std::string name_;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace platform::render
