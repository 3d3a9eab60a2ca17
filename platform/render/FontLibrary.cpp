#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/data/AtomicFile.h"
#include "platform/render/FontFile.h"
#include "platform/render/SdlContext.h"

namespace platform::render {

FontLibrary& FontLibrary::Shared() {
  static FontLibrary* library = new FontLibrary();  // lives to process exit, after every App
  return *library;
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

FontLibrary::File& FontLibrary::Load(const std::string& name) {
  auto it = files_.find(name);
  if (it != files_.end()) return it->second;
  File& f = files_[name];
  if (auto ttf = SdlContext::EnsureTtf(); !ttf.ok()) {
    f.error = ttf.error();
  } else if (auto path = FontFile::Locate(name); !path.ok()) {
    f.error = path.error();
  } else if (auto bytes = data::AtomicFile::ReadBytes(*path); !bytes.ok()) {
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

_TTF_Font* FontLibrary::Get(const FontFace& face, int pixelSize, bool bold, bool italic, int outline) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  std::lock_guard<std::mutex> lock(mutex_);
  const KeyView key{face.file, face.index, pixelSize, (bold ? 1 : 0) | (italic ? 2 : 0), outline};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  File& f = Load(face.file);
  TTF_Font* font = nullptr;
  if (f.error.empty()) {
    SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
    font = TTF_OpenFontIndexRW(rw, 1, pixelSize, face.index);
    if (font) {
      TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
      TTF_SetFontOutline(font, outline);
      TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    } else {
      Log::Error("font: " + face.file + " face " + std::to_string(face.index) + ": " + TTF_GetError());
    }
  }
  fonts_.emplace(Key{face.file, face.index, pixelSize, std::get<3>(key), outline}, font);
  return font;
}

}  // namespace platform::render
