#include "engine/render/BlendFill.h"

#include <algorithm>
#include <cstdint>

namespace bw {
namespace {

// The shifts of the four channels (red, green, blue, alpha), when each is a
// whole byte.
bool EightBit(const SDL_PixelFormat* f, int shifts[4]) {
  const uint32_t masks[4] = {f->Rmask, f->Gmask, f->Bmask, f->Amask};
  const int at[4] = {f->Rshift, f->Gshift, f->Bshift, f->Ashift};
  for (int i = 0; i < 4; ++i) {
    if (masks[i] != (0xffu << at[i])) return false;
    shifts[i] = at[i];
  }
  return true;
}

}  // namespace

bool BlendFill(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_FRect& f, SDL_Color c) {
  int shifts[4];
  if (!renderer || !surface || surface->format->BytesPerPixel != 4 || !EightBit(surface->format, shifts)) return false;
  // What is queued lies under this fill.
  SDL_RenderFlush(renderer);
  SDL_Rect rect{static_cast<int>(f.x), static_cast<int>(f.y), std::max(static_cast<int>(f.w), 1),
                std::max(static_cast<int>(f.h), 1)};
  SDL_Rect bounds{0, 0, surface->w, surface->h};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return true;
  }
  SDL_Rect area;
  if (!SDL_IntersectRect(&rect, &bounds, &area)) return true;

  // Per byte of a pixel, whichever channel the byte holds: v * (255 - a) / 255
  // (exactly, as (x + (x >> 8) + 1) >> 8 for x < 65536) plus the colour's
  // premultiplied share; a loop the compiler can run many bytes at a time.
  const unsigned a = c.a, inva = 255 - a;
  const unsigned add[4] = {c.r * a / 255u, c.g * a / 255u, c.b * a / 255u, a};
  uint8_t addByByte[4];
  for (int i = 0; i < 4; ++i) {
    const int byte = shifts[i] / 8;
    addByByte[SDL_BYTEORDER == SDL_LIL_ENDIAN ? byte : 3 - byte] = static_cast<uint8_t>(add[i]);
  }
  uint8_t addRow[64];
  for (int k = 0; k < 64; ++k) addRow[k] = addByByte[k & 3];
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  for (int y = area.y; y < area.y + area.h; ++y) {
    uint8_t* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + area.x * 4;
    const int bytes = area.w * 4;
    for (int k0 = 0; k0 < bytes; k0 += 64) {
      const int n = std::min(64, bytes - k0);
      uint8_t* p = row + k0;
      for (int k = 0; k < n; ++k) {
        const unsigned x = p[k] * inva;
        p[k] = static_cast<uint8_t>(((x + (x >> 8) + 1) >> 8) + addRow[k]);
      }
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

}  // namespace bw
