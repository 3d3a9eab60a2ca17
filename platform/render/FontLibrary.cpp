/*
 * Lends out SDL_ttf fonts from pools keyed by file, face index, style and outline. Get finds or
 * opens a slot under the mutex, marks it leased and returns a Lease, whose release goes through
 * Return and frees the slot for the next caller. Load and Open touch the shared maps without
 * locking, so they must be called with the mutex held. Opened fonts read from the mapped file
 * bytes, which therefore have to outlive them.
 */
#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/FontFile.h"
#include "platform/render/SdlContext.h"

namespace platform::render {

struct FontLibrary::Slot {
  TTF_Font* font = nullptr;
  int size = 0;
  bool leased = false;
  uint64_t lastUse = 0;
};

FontLibrary::Lease::Lease(Lease&& other) noexcept
    : library_(std::exchange(other.library_, nullptr)),
      slot_(std::exchange(other.slot_, nullptr)),
      font_(std::exchange(other.font_, nullptr)) {}

FontLibrary::Lease& FontLibrary::Lease::operator=(Lease&& other) noexcept {
  if (this != &other) {
    // The font held so far goes back to its pool before the other lease's font is taken over.
    Release();
    library_ = std::exchange(other.library_, nullptr);
    slot_ = std::exchange(other.slot_, nullptr);
    font_ = std::exchange(other.font_, nullptr);
  }
  return *this;
}

FontLibrary::Lease::~Lease() { Release(); }

void FontLibrary::Lease::Release() {
  // Return locks the library's mutex, which is not recursive, so a lease that holds a font must
  // not be released while that mutex is held.
  if (library_ && slot_) library_->Return(slot_);
  library_ = nullptr;
  slot_ = nullptr;
  font_ = nullptr;
}

FontLibrary& FontLibrary::Shared() {
  static FontLibrary* library = new FontLibrary();  // lives to process exit, after every App
  return *library;
}

// Fonts are closed in the body, before the members go, because they still read from the mappings
// in files_.
FontLibrary::~FontLibrary() {
  for (auto& [key, pool] : pools_)
    for (auto& slot : pool.slots)
      if (slot->font) TTF_CloseFont(slot->font);
}

FontLibrary::File& FontLibrary::Load(const std::string& name) {
  auto it = files_.find(name);
  if (it != files_.end()) return it->second;
  // The entry is created before anything can fail, so an error is kept as well: later calls return
  // it without searching or logging again. References into a std::map stay valid as it grows.
  File& f = files_[name];
  if (auto ttf = SdlContext::EnsureTtf(); !ttf.ok()) {
    f.error = ttf.error();
  } else if (auto path = FontFile::Locate(name); !path.ok()) {
    f.error = path.error();
  } else if (auto bytes = data::MappedFile::Open(*path); !bytes.ok()) {
    f.error = bytes.error();
  } else {
    f.bytes = std::move(*bytes);
  }
  if (!f.error.empty()) Log::Error("font: " + f.error);
  return f;
}

data::Status FontLibrary::Check(const FontFace& face) {
  std::lock_guard<std::mutex> lock(mutex_);
  File& f = Load(face.file);
  if (!f.error.empty()) return data::Status::Fail(f.error);
  return data::Status::Ok();
}

size_t FontLibrary::openedFonts() {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t n = 0;
  for (const auto& [key, pool] : pools_) n += pool.slots.size();
  return n;
}

TTF_Font* FontLibrary::Open(const FontFace& face, int pixelSize, int style, int outline) {
  File& f = Load(face.file);
  if (!f.error.empty()) return nullptr;
  // The stream reads the mapping in place without a copy. The 1 in the next call hands the stream
  // to SDL_ttf, which closes it even when opening fails.
  SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
  TTF_Font* font = TTF_OpenFontIndexRW(rw, 1, pixelSize, face.index);
  if (!font) {
    Log::Error("font: " + face.file + " face " + std::to_string(face.index) + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontStyle(font, (style & 1 ? TTF_STYLE_BOLD : 0) | (style & 2 ? TTF_STYLE_ITALIC : 0));
  TTF_SetFontOutline(font, outline);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

FontLibrary::Lease FontLibrary::Get(const FontFace& face, int pixelSize, bool bold, bool italic, int outline) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  const int style = (bold ? 1 : 0) | (italic ? 2 : 0);
  Lease lease;
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = pools_.find(KeyView{face.file, face.index, style, outline});
  if (it == pools_.end()) it = pools_.emplace(Key{face.file, face.index, style, outline}, Pool{}).first;
  Pool& pool = it->second;
  if (pool.failed) return lease;
  // The free font at this size, else the free one used longest ago.
  Slot* pick = nullptr;
  for (auto& slot : pool.slots) {
    if (slot->leased) continue;
    if (slot->size == pixelSize) {
      pick = slot.get();
      break;
    }
    // With four free slots at sizes 20, 24, 30 and 36, a request for 24 takes the second as it is,
    // while a request for 40 resizes the one with the smallest lastUse.
    if (!pick || slot->lastUse < pick->lastUse) pick = slot.get();
  }
  // A new font while there is room, or when every one is leased (a nested or concurrent use).
  const bool open = !pick || (pick->size != pixelSize && pool.slots.size() < kFontsPerFace);
  if (open) {
    TTF_Font* font = Open(face, pixelSize, style, outline);
    if (!font) {
      // Only a pool without a font is marked as failed, and then later requests return an empty
      // lease at once.
      pool.failed = pool.slots.empty();
      return lease;
    }
    // Slots are held by pointer because leases keep their address while the vector grows.
    pool.slots.push_back(std::make_unique<Slot>(Slot{font, pixelSize}));
    pick = pool.slots.back().get();
  }
  // The slot is marked before the lock is dropped, so no other thread can pick it during the
  // resize below.
  pick->leased = true;
  pick->lastUse = ++uses_;
  const bool resize = pick->size != pixelSize;
  pick->size = pixelSize;
  lock.unlock();
  if (resize) TTF_SetFontSize(pick->font, pixelSize);  // the lease makes the font ours alone
  lease.library_ = this;
  lease.slot_ = pick;
  lease.font_ = pick->font;
  return lease;
}

void FontLibrary::Return(Slot* slot) {
  std::lock_guard<std::mutex> lock(mutex_);
  slot->leased = false;
}

}  // namespace platform::render
