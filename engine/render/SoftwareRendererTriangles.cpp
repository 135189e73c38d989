// SoftwareRenderer's textured triangles, drawn straight into the frame.
#include <SDL.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TriangleRaster.h"

namespace bw {
namespace {
// Row spans of the pictures drawn, by texture and rectangle. Textures never
// change their pixels and their ids are never reused, so entries stay
// valid; the map is emptied when it grows large.
std::vector<uint16_t>& RowSpansOf(const Texture& tex, int x, int y, int w, int h) {
  thread_local std::unordered_map<uint64_t, std::vector<uint16_t>> cache;
  uint64_t key = tex.id() * 0x9E3779B97F4A7C15ull ^ (uint64_t(uint16_t(x)) << 48 | uint64_t(uint16_t(y)) << 32 |
                                                     uint64_t(uint16_t(w)) << 16 | uint64_t(uint16_t(h)));
  auto it = cache.find(key);
  if (it != cache.end() && it->second.size() == size_t(h) * 2) return it->second;
  if (cache.size() > 8192) cache.clear();
  auto& spans = cache[key];
  spans.resize(size_t(h) * 2);
  SDL_Surface* s = tex.surface();
  FindRowSpans(static_cast<const uint8_t*>(s->pixels), s->pitch, x, y, w, h, spans.data());
  return spans;
}
}  // namespace

void SoftwareRenderer::DrawTriangles(const DrawState& s, const Texture& tex, const TriangleList& list, Color tint) {
  if (!renderer_ || !target_ || !tex.surface() || !list.xy || list.vertexCount == 0 || tint.a <= 0) return;
  if (s.grayscale) {
    // Grey pictures go the general way (the renderer keeps grey copies).
    UiPainter::DrawTriangles(s, tex, list, tint);
    return;
  }
  // What SDL has queued lands in the frame before we write to it.
  SDL_RenderFlush(renderer_);
  Affine2D m = PixelMatrix(s);
  thread_local std::vector<float> xy;
  xy.resize(list.vertexCount * 2);
  for (size_t i = 0; i < list.vertexCount; ++i) {
    Vec2 p = m.Apply({list.xy[2 * i], list.xy[2 * i + 1]});
    xy[2 * i] = p.x;
    xy[2 * i + 1] = p.y;
  }
  RasterTarget t;
  t.pixels = static_cast<uint8_t*>(target_->pixels);
  t.pitch = target_->pitch;
  t.clipX1 = width_;
  t.clipY1 = height_;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect c;
    SDL_RenderGetClipRect(renderer_, &c);
    t.clipX0 = std::max(0, c.x);
    t.clipY0 = std::max(0, c.y);
    t.clipX1 = std::min(width_, c.x + c.w);
    t.clipY1 = std::min(height_, c.y + c.h);
  }
  SDL_Surface* src = tex.surface();
  RasterTexture r;
  r.pixels = static_cast<const uint8_t*>(src->pixels);
  r.pitch = src->pitch;
  r.x = std::clamp(list.texelX, 0, src->w);
  r.y = std::clamp(list.texelY, 0, src->h);
  r.w = std::clamp(list.texelX + list.texelW, 0, src->w) - r.x;
  r.h = std::clamp(list.texelY + list.texelH, 0, src->h) - r.y;
  if (r.w > 0 && r.h > 0 && r.w < 65536) r.rowSpans = RowSpansOf(tex, r.x, r.y, r.w, r.h).data();
  RasterTriangles(t, r, xy.data(), list.uv, list.vertexCount, list.indices, list.indexCount, tint, list.premultiplied);
}

}  // namespace bw
