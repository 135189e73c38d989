#include "engine/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/res/Resources.h"

namespace bw {
namespace {
// An SDL stream that appends everything written to a string.
Sint64 SizeOf(SDL_RWops* rw) { return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }
Sint64 SeekIn(SDL_RWops*, Sint64, int) { return -1; }
size_t ReadNone(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t Append(SDL_RWops* rw, const void* p, size_t size, size_t n) {
  static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
  return n;
}
int CloseNone(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

SoftwareRenderer* g_renderer = nullptr;
}  // namespace

std::string EncodePng(const Texture& texture) {
  std::string out;
  if (!texture.surface()) return out;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return out;
  rw->size = SizeOf;
  rw->seek = SeekIn;
  rw->read = ReadNone;
  rw->write = Append;
  rw->close = CloseNone;
  rw->hidden.unknown.data1 = &out;
  if (IMG_SavePNG_RW(texture.surface(), rw, 1) != 0) {
    Log::Error("cannot encode a PNG: ", IMG_GetError());
    out.clear();
  }
  return out;
}

bool SavePng(const Texture& texture, const std::string& file) {
  if (!texture.surface() || IMG_SavePNG(texture.surface(), file.c_str()) != 0) {
    Log::Error("cannot write ", file, ": ", IMG_GetError());
    return false;
  }
  return true;
}

std::shared_ptr<Texture> DecodePng(const std::string& bytes) { return bytes.empty() ? nullptr : Texture::Decode(bytes); }

std::shared_ptr<Texture> LoadPng(const std::string& file) {
  auto bytes = Resources::ReadFile(file);
  return bytes ? DecodePng(*bytes) : nullptr;
}

void ScreenCapture::SetRenderer(SoftwareRenderer* renderer) { g_renderer = renderer; }

std::shared_ptr<Texture> ScreenCapture::CaptureFrame(const World& world) {
  if (g_renderer) return g_renderer->CaptureTexture();
  SoftwareRenderer r(0.5f);
  r.Render(world);
  return r.CaptureTexture();
}

}  // namespace bw
