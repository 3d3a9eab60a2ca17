#pragma once
// Opened SDL_ttf fonts of the process, by face, style and outline. Font files are mapped once and
// kept mapped. Opening a face costs far more than changing its size, so each face and style keeps
// a few opened fonts and sets the asked pixel size on one of them: the one already at that size,
// else the least recently used. A font is handed out as a lease: while it lives no other caller
// gets that font, so its size stays put.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/MappedFile.h"
#include "platform/data/Result.h"
#include "platform/render/FontFace.h"

struct _TTF_Font;

namespace platform::render {

class FontLibrary {
  struct Slot;

 public:
  // Fonts kept open per face, style and outline while no lease is held beyond them.
  static constexpr size_t kFontsPerFace = 4;

  class Lease {
   public:
    Lease() = default;
    Lease(Lease&& other) noexcept;
    Lease& operator=(Lease&& other) noexcept;
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease();

    _TTF_Font* get() const { return font_; }
    explicit operator bool() const { return font_ != nullptr; }

   private:
    friend class FontLibrary;
    void Release();

    FontLibrary* library_ = nullptr;
    Slot* slot_ = nullptr;
    _TTF_Font* font_ = nullptr;
  };

  static FontLibrary& Shared();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // The face at `pixelSize`; empty when it cannot be opened (the reason is logged once per file
  // and face).
  Lease Get(const FontFace& face, int pixelSize, bool bold, bool italic, int outline);
  // Whether the face's file can be found and opened.
  data::Status Check(const FontFace& face);
  // Fonts opened so far, over every face.
  size_t openedFonts();

 private:
  FontLibrary() = default;
  struct File {
    data::MappedFile bytes;
    std::string error;
  };
  struct Pool {
    std::vector<std::unique_ptr<Slot>> slots;
    bool failed = false;
  };
  using Key = std::tuple<std::string, int, int, int>;
  using KeyView = std::tuple<std::string_view, int, int, int>;  // looks a Key up without a copy
  File& Load(const std::string& name);
  _TTF_Font* Open(const FontFace& face, int pixelSize, int style, int outline);
  void Return(Slot* slot);

  std::mutex mutex_;
  uint64_t uses_ = 0;
  std::map<std::string, File> files_;
  std::map<Key, Pool, std::less<>> pools_;
};

}  // namespace platform::render
