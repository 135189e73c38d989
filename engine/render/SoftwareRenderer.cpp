/*
 * Turns a built UI tree into pixels in a surface: Render walks the nodes in order, sets the clip,
 * and each graphic calls back into the painter methods with its own state. Those methods map local
 * units to frame pixels through PixelMatrix, fetch a picture from a cache keyed by hash, then copy
 * or stretch it with SDL. The caches share the frame counter, which Render advances before drawing
 * and Evict reads after it, so nothing drawn in a frame ages out during it. Draw and texture blend
 * modes are put back to plain blending after use, and later calls rely on that.
 */
#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/BlendFill.h"
#include "engine/res/PngCodec.h"

namespace bw {
namespace {
// Frames an entry may stay unused. Evict runs every 30th frame, so an entry really goes 121 to 150
// frames after its last use: one last used in frame 1 survives the pass at 120 (age 119) and goes
// at 150.
constexpr uint64_t kKeepFrames = 120;

// Clamps first, so out-of-range colours cannot wrap around in the byte; adding 0.5 rounds to
// nearest, so 0.5 gives 128 and 1.0 gives 255.
Uint8 To8(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c) { return {To8(c.r), To8(c.g), To8(c.b), To8(c.a)}; }
// Normal leaves the switch and shares the final return, so a value outside the enumeration also
// blends normally.
SDL_BlendMode ToSdl(BlendMode b) {
  switch (b) {
    case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
    case BlendMode::Add: return SDL_BLENDMODE_ADD;
    case BlendMode::Normal: break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Depends on the bytes alone, so a name gets the same placeholder tint in every run.
uint64_t Fnv(std::string_view s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Stand-in colour for a missing picture: a pale tint picked by its name.
Color PlaceholderColor(const std::string& name) {
  // Hue to RGB with fixed chroma c, lifted by m so that channels lie between 0.55 and 0.9. Hue 90
  // gives x = 0.35 * (1 - 0.5) = 0.175 and sector 1, hence the colour (0.725, 0.9, 0.55).
  uint64_t h = Fnv(name);
  float hue = float(h % 360);
  float c = 0.35f, x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = 0.55f;
  float r = 0, g = 0, b = 0;
  int sector = int(hue / 60) % 6;
  switch (sector) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}
}  // namespace

// A scale of zero or less falls back to one half, and the size never drops below one pixel. If the
// surface or the renderer cannot be made, renderer_ stays null, ok() is false and the drawing
// methods return at once.
SoftwareRenderer::SoftwareRenderer(float scale) : scale_(scale > 0 ? scale : 0.5f) {
  width_ = std::max(1, static_cast<int>(std::lround(RectTransform::kCanvasWidth * scale_)));
  height_ = std::max(1, static_cast<int>(std::lround(RectTransform::kCanvasHeight * scale_)));
  target_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ABGR8888);
  if (target_) renderer_ = SDL_CreateSoftwareRenderer(target_);
  if (!renderer_) Log::Error("cannot make the software renderer: ", SDL_GetError());
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The order matters: textures belong to the renderer and must go before it, and the renderer draws
// into target_, so the surface is freed last.
SoftwareRenderer::~SoftwareRenderer() {
  for (auto& [k, t] : scaled_) SDL_DestroyTexture(t.texture);
  for (auto& [k, t] : base_) SDL_DestroyTexture(t.texture);
  for (auto& [k, t] : texts_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [k, s] : grayCopies_) SDL_FreeSurface(s.surface);
  for (auto& [k, s] : glyphs_)
    if (s) SDL_FreeSurface(s);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
}

// Local units to frame pixels. The canvas has y upwards and the frame y downwards, so y is negated
// and shifted by the frame height: at scale 0.5 the canvas point (100, 1820) lands on pixel (50,
// 50). An upright, unmirrored element therefore ends up with a > 0 and d < 0, which DrawTexture
// and DrawText test for.
Affine2D SoftwareRenderer::PixelMatrix(const DrawState& s) const {
  Affine2D flip{scale_, 0, 0, -scale_, 0, RectTransform::kCanvasHeight * scale_};
  return flip * s.matrix;
}

void SoftwareRenderer::Render(const World& world) {
  UiTree tree;
  tree.Build(world);
  Render(tree);
}

// The clip comes in canvas units and is rounded outwards, so a partly covered pixel row or column
// is kept. At scale 0.5 a clip from y 101 to 201 becomes rows 859 up to 910; yMax gives the upper
// row because y is flipped.
void SoftwareRenderer::SetClip(bool clipped, const Rect& clip) {
  if (!clipped) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  int x0 = static_cast<int>(std::floor(clip.xMin() * scale_));
  int x1 = static_cast<int>(std::ceil(clip.xMax() * scale_));
  int y0 = static_cast<int>(std::floor((RectTransform::kCanvasHeight - clip.yMax()) * scale_));
  int y1 = static_cast<int>(std::ceil((RectTransform::kCanvasHeight - clip.yMin()) * scale_));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};  // nothing visible
  SDL_RenderSetClipRect(renderer_, &r);
}

// Tells Render whether clearing can be skipped. Only the first node that will be drawn counts,
// since the loop returns on it either way; an empty tree gives false, so the frame is still
// cleared.
bool SoftwareRenderer::CoveredByFirst(const UiTree& tree) const {
  // A full-screen window's opaque background paints every pixel anyway.
  for (const UiNode& n : tree.nodes()) {
    // Must stay the same test as in Render, or this would judge a node that is not the first one
    // painted.
    if (!n.draw || !n.graphic) continue;
    if (n.clipped || n.state.alpha < 1 || !n.graphic->OpaqueFill()) return false;
    Affine2D m = PixelMatrix(n.state);
    if (!m.IsAxisAligned()) return false;
    // The flip swaps which corner has the smaller y, hence the min and max below.
    Vec2 a = m.Apply(n.state.rect.min()), b = m.Apply(n.state.rect.max());
    return std::min(a.x, b.x) <= 0 && std::min(a.y, b.y) <= 0 && std::max(a.x, b.x) >= float(width_) &&
           std::max(a.y, b.y) >= float(height_);
  }
  return false;
}

void SoftwareRenderer::Render(const UiTree& tree) {
  if (!renderer_) return;
  // Advanced before any drawing, because the caches stamp their entries with this number.
  ++frame_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!CoveredByFirst(tree)) {
    SDL_Color cc = ToSdl(clearColor);
    SDL_SetRenderDrawColor(renderer_, cc.r, cc.g, cc.b, cc.a);
    SDL_RenderClear(renderer_);
  }
  bool clipped = false;
  Rect clip;
  // Tree order is paint order: later nodes cover earlier ones.
  for (const UiNode& n : tree.nodes()) {
    if (!n.draw || !n.graphic) continue;
    // The clip is sent to SDL only when it differs from the last one. While n.clipped is false its
    // rectangle is ignored.
    if (n.clipped != clipped || (n.clipped && !(n.clip == clip))) {
      clipped = n.clipped;
      clip = n.clip;
      SetClip(clipped, clip);
    }
    n.graphic->Draw(*this, n.state);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // SDL may queue draw commands; the flush makes the pixels complete in target_ before the capture
  // methods read them.
  SDL_RenderFlush(renderer_);
  if (frame_ % 30 == 0) Evict();
}

void SoftwareRenderer::Evict() {
  // lastUsed never exceeds frame_, so the unsigned difference cannot wrap.
  auto old = [&](uint64_t used) { return frame_ - used > kKeepFrames; };
  for (auto it = scaled_.begin(); it != scaled_.end();)
    if (old(it->second.lastUsed)) {
      SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  for (auto it = base_.begin(); it != base_.end();)
    if (old(it->second.lastUsed)) {
      SDL_DestroyTexture(it->second.texture);
      it = base_.erase(it);
    } else {
      ++it;
    }
  for (auto it = texts_.begin(); it != texts_.end();)
    if (old(it->second.lastUsed)) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  // Glyphs are small and shared by every text; only a very large set is
  // dropped (all at once, to be built again as needed).
  if (glyphs_.size() > 20000) {
    for (auto& [k, g] : glyphs_)
      if (g) SDL_FreeSurface(g);
    glyphs_.clear();
    for (auto& [k, t] : texts_)
      if (t.texture) SDL_DestroyTexture(t.texture);
    texts_.clear();
  }
  for (auto it = grayCopies_.begin(); it != grayCopies_.end();)
    if (old(it->second.lastUsed)) {
      SDL_FreeSurface(it->second.surface);
      it = grayCopies_.erase(it);
    } else {
      ++it;
    }
}

// Sources ----------------------------------------------------------------------

SDL_Surface* SoftwareRenderer::SourceSurface(const Texture& tex, bool gray) {
  // The result is borrowed: either the texture's own surface or the cached grey copy, so callers
  // must not free it.
  if (!gray) return tex.surface();
  auto& entry = grayCopies_[tex.id()];
  entry.lastUsed = frame_;
  if (entry.surface) return entry.surface;
  SDL_Surface* src = tex.surface();
  SDL_Surface* g = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_ABGR8888);
  // Without memory the picture is shown in colour; the entry stays empty, so the next call tries
  // again.
  if (!g) return src;
  for (int y = 0; y < src->h; ++y) {
    const uint8_t* in = static_cast<const uint8_t*>(src->pixels) + y * src->pitch;
    uint8_t* out = static_cast<uint8_t*>(g->pixels) + y * g->pitch;
    for (int x = 0; x < src->w; ++x) {
      // The weights add up to 256, so the shift by 8 keeps white at 255, while pure red becomes
      // 255 * 77 >> 8 = 76. Pixels are read as four bytes, R, G, B, A; alpha is copied unchanged
      // below.
      uint8_t l = static_cast<uint8_t>((in[4 * x] * 77 + in[4 * x + 1] * 150 + in[4 * x + 2] * 29) >> 8);
      out[4 * x] = out[4 * x + 1] = out[4 * x + 2] = l;
      out[4 * x + 3] = in[4 * x + 3];
    }
  }
  SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_BLEND);
  entry.surface = g;
  return g;
}

SDL_Texture* SoftwareRenderer::BaseTexture(const Texture& tex, bool gray) {
  // The colour and grey versions get neighbouring keys: id 7 uses 14 and 15.
  uint64_t key = tex.id() * 2 + (gray ? 1 : 0);
  auto& e = base_[key];
  e.lastUsed = frame_;
  // A failed upload leaves the texture null, so it is tried again on the next use.
  if (!e.texture) {
    SDL_Surface* s = SourceSurface(tex, gray);
    if (s) e.texture = SDL_CreateTextureFromSurface(renderer_, s);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    e.w = s ? s->w : 0;
    e.h = s ? s->h : 0;
  }
  return e.texture;
}

SDL_Texture* SoftwareRenderer::ScaledTexture(const Texture& tex, const Rect& src, int dw, int dh, bool gray) {
  // Source origin is floored and its size rounded to at least one pixel, so tiny fractional
  // differences share one cached picture.
  int sx = static_cast<int>(std::floor(src.x)), sy = static_cast<int>(std::floor(src.y));
  int sw = std::max(1, static_cast<int>(std::lround(src.width))), sh = std::max(1, static_cast<int>(std::lround(src.height)));
  ScaledKey key{tex.id(), sx, sy, sw, sh, dw, dh, gray};
  // The hash only picks the slot; the full key stored in the entry decides whether it is a hit.
  // Two pictures with the same hash replace each other instead of being mixed up.
  uint64_t h = tex.id() * 0x9e3779b97f4a7c15ull;
  for (int v : {sx, sy, sw, sh, dw, dh, gray ? 1 : 0}) h = (h ^ uint32_t(v)) * 1099511628211ull;
  auto& e = scaled_[h];
  e.lastUsed = frame_;
  if (e.texture && e.key == key) return e.texture;
  if (e.texture) SDL_DestroyTexture(e.texture);
  e.texture = nullptr;
  // The key is stored before the picture exists. After a failure below the texture is still null,
  // so the hit test above fails and the work is repeated next time.
  e.key = key;
  SDL_Surface* s = SourceSurface(tex, gray);
  if (!s) return nullptr;
  // Cuts the area at the right and bottom edges of the source: 20 pixels from x = 90 in a picture
  // 100 wide become 10, which are then stretched over the full dw.
  SDL_Rect sr{sx, sy, std::min(sw, s->w - sx), std::min(sh, s->h - sy)};
  if (sr.w <= 0 || sr.h <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!out) return nullptr;
  SDL_Rect dr{0, 0, dw, dh};
  // Blending is switched off so that colour and alpha are copied as they are instead of being
  // mixed with the empty destination. The surface is shared with other users, so the mode is set
  // back after the copy.
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  // Equal sizes are copied pixel for pixel. Otherwise linear stretching is tried first, and
  // SDL_BlitScaled serves as the fallback when it reports an error.
  if (dw == sr.w && dh == sr.h)
    SDL_BlitSurface(s, &sr, out, &dr);
  else if (SDL_SoftStretchLinear(s, &sr, out, &dr) != 0)
    SDL_BlitScaled(s, &sr, out, &dr);
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  e.texture = SDL_CreateTextureFromSurface(renderer_, out);
  SDL_FreeSurface(out);
  if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  e.w = dw;
  e.h = dh;
  return e.texture;
}

// Drawing ----------------------------------------------------------------------

void SoftwareRenderer::Quad(const Affine2D& m, const Rect& local, SDL_Texture* tex, float u0, float v0, float u1,
                            float v1, Color c) {
  // Corners run top left, top right, bottom right, bottom left in local units, matching the uv
  // order, where v grows downwards. The two triangles share the diagonal from corner 0 to corner
  // 2.
  SDL_Color col = ToSdl(c);
  Vec2 p[4] = {m.Apply({local.xMin(), local.yMax()}), m.Apply({local.xMax(), local.yMax()}),
               m.Apply({local.xMax(), local.yMin()}), m.Apply({local.xMin(), local.yMin()})};
  SDL_Vertex v[4];
  float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  for (int i = 0; i < 4; ++i) v[i] = {{p[i].x, p[i].y}, col, {uv[i][0], uv[i][1]}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void SoftwareRenderer::FillRect(const DrawState& s, const Rect& local, Color c) {
  if (!renderer_ || c.a <= 0) return;
  Affine2D m = PixelMatrix(s);
  // Set before the branch because an untextured quad also takes its blend mode from the renderer.
  // The last line of the method restores normal blending on both paths.
  if (s.blend != BlendMode::Normal) SDL_SetRenderDrawBlendMode(renderer_, ToSdl(s.blend));
  if (m.IsAxisAligned()) {
    Vec2 a = m.Apply(local.min()), b = m.Apply(local.max());
    // The flip, or a mirrored element, can swap the corners, so the rectangle is built from
    // minimum and absolute size.
    SDL_FRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    SDL_Color col = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    // An opaque fill needs no blending, which is far quicker in software;
    // a translucent one is blended straight into the target.
    const bool opaque = col.a == 255 && s.blend == BlendMode::Normal;
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // BlendFill is tried only for a translucent fill with normal blending; when it returns false,
    // SDL does the fill.
    if (opaque || s.blend != BlendMode::Normal || !BlendFill(renderer_, target_, r, col))
      SDL_RenderFillRectF(renderer_, &r);
  } else {
    Quad(m, local, nullptr, 0, 0, 1, 1, c);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SoftwareRenderer::DrawTexture(const DrawState& s, const Texture& tex, const Rect& src, const Rect& local, Color tint) {
  if (!renderer_ || tint.a <= 0 || !tex.surface() || src.width <= 0 || src.height <= 0) return;
  Affine2D m = PixelMatrix(s);
  // Upright and unmirrored pictures go through the pre-scaled cache. Rotated, mirrored or skewed
  // ones fall through to a textured quad made from the unscaled picture.
  if (m.IsAxisAligned() && m.a > 0 && m.d < 0) {
    Vec2 tl = m.Apply({local.xMin(), local.yMax()}), br = m.Apply({local.xMax(), local.yMin()});
    // Edges are rounded, not sizes, so neighbours sharing an edge meet without a gap: edges at
    // 10.4, 20.6 and 30.4 become 10, 21 and 30, giving widths 11 and 9.
    int x0 = static_cast<int>(std::lround(tl.x)), y0 = static_cast<int>(std::lround(tl.y));
    int x1 = static_cast<int>(std::lround(br.x)), y1 = static_cast<int>(std::lround(br.y));
    int dw = x1 - x0, dh = y1 - y0;
    // Empty or off-frame pictures stop here, before a scaled copy is made and cached for them.
    if (dw <= 0 || dh <= 0 || x1 < 0 || y1 < 0 || x0 > width_ || y0 > height_) return;
    // Bounds the memory of one cached copy: in a frame 540 wide the limit is 2160 pixels across.
    if (dw > 4 * width_ || dh > 4 * height_) {
      // Huge: no pre-scaled copy; let the renderer stretch the source.
      SDL_Texture* base = BaseTexture(tex, s.grayscale);
      if (!base) return;
      SDL_Color c = ToSdl(tint);
      SDL_SetTextureColorMod(base, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(base, c.a);
      SDL_Rect sr{int(src.x), int(src.y), int(src.width), int(src.height)};
      SDL_Rect dr{x0, y0, dw, dh};
      Copy(base, &sr, &dr, s.blend);
      return;
    }
    SDL_Texture* t = ScaledTexture(tex, src, dw, dh, s.grayscale);
    if (!t) return;
    SDL_Color c = ToSdl(tint);
    // The tint is applied while drawing and is not part of the cache key, so one scaled copy
    // serves all tints. It stays on the texture, so it has to be set before each copy.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_Rect dr{x0, y0, dw, dh};
    Copy(t, nullptr, &dr, s.blend);
    return;
  }
  SDL_Texture* base = BaseTexture(tex, s.grayscale);
  if (!base) return;
  // Texture coordinates are fractions of the whole picture: x = 50 in a picture 200 wide is 0.25.
  float tw = float(tex.width()), th = float(tex.height());
  // Textured geometry blends by the texture's mode, not the renderer's. The texture is cached and
  // shared, so the mode is reset after the quad.
  if (s.blend != BlendMode::Normal) SDL_SetTextureBlendMode(base, ToSdl(s.blend));
  Quad(m, local, base, src.x / tw, src.y / th, (src.x + src.width) / tw, (src.y + src.height) / th, tint);
  if (s.blend != BlendMode::Normal) SDL_SetTextureBlendMode(base, SDL_BLENDMODE_BLEND);
}

void SoftwareRenderer::Copy(SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst, BlendMode blend) {
  if (blend == BlendMode::Normal) {
    SDL_RenderCopy(renderer_, t, src, dst);
    return;
  }
  SDL_SetTextureBlendMode(t, ToSdl(blend));
  SDL_RenderCopy(renderer_, t, src, dst);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
}

void SoftwareRenderer::DrawMesh(const DrawState& s, const Texture* tex, const std::vector<MeshVertex>& vertices,
                                const std::vector<int>& indices) {
  if (!renderer_ || vertices.empty() || indices.size() < 3) return;
  Affine2D m = PixelMatrix(s);
  std::vector<SDL_Vertex> v;
  v.reserve(vertices.size());
  for (auto& mv : vertices) {
    Vec2 p = m.Apply(mv.position);
    v.push_back({{p.x, p.y}, ToSdl(mv.color), {mv.uv.x, mv.uv.y}});
  }
  // One index out of range drops the whole mesh, since SDL is handed raw arrays.
  for (int i : indices)
    if (i < 0 || i >= int(v.size())) return;
  // Without a texture the triangles show their vertex colours alone.
  SDL_Texture* t = tex && tex->surface() ? BaseTexture(*tex, s.grayscale) : nullptr;
  if (t) {
    // The base texture is shared with DrawTexture, which may have left a tint on it.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }
  SDL_RenderGeometry(renderer_, t, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

SoftwareRenderer::TextBlock* SoftwareRenderer::TextPicture(const std::string& text, const TextStyle& style, float boxW,
                                                           float boxH, float pxScale, Color color) {
  // The key holds the colour without its alpha. DrawText applies alpha when drawing, so a fading
  // text keeps using one picture.
  TextKey want{style, int(std::lround(boxW)), int(std::lround(boxH)), pxScale,
               uint32_t(To8(color.r)) << 16 | uint32_t(To8(color.g)) << 8 | To8(color.b)};
  // One hash of the text and the settings, without building a key text.
  uint64_t hash = std::hash<std::string_view>{}(text);
  auto mix = [&hash](uint64_t v) { hash ^= v + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
  mix(uint64_t(uint32_t(style.fontSize)) << 32 | uint32_t(style.alignment) << 8 | uint32_t(style.horizontalOverflow) << 4 |
      uint32_t(style.verticalOverflow) << 2 | uint32_t(style.richText) << 1 | uint32_t(style.bold));
  mix(uint64_t(uint32_t(want.boxW)) << 32 | uint32_t(want.boxH));
  uint32_t spacingBits, scaleBits;
  // The floats enter the hash by their bit patterns.
  std::memcpy(&spacingBits, &style.lineSpacing, 4);
  std::memcpy(&scaleBits, &pxScale, 4);
  mix(uint64_t(spacingBits) << 32 | scaleBits);
  mix(want.rgb);
  auto& block = texts_[hash];
  block.lastUsed = frame_;
  // A width of -1 marks a text with nothing to show, so it is not laid out again each frame. The
  // returned block belongs to the cache and stays put until Evict erases it.
  if (block.text == text && block.key == want) return block.w < 0 || !block.texture ? nullptr : &block;
  // New, or another text under the same hash: built again in place.
  if (block.texture) SDL_DestroyTexture(block.texture);
  block.texture = nullptr;
  block.text = text;
  block.key = want;
  block.w = block.h = 0;

  TextLayoutResult lay = LayoutText(text, style, boxW, boxH, pxScale);
  TTF_Font* font = Fonts::Get(lay.pixelSize, style.bold);
  if (!font || lay.glyphs.empty()) {
    block.w = -1;
    return nullptr;
  }
  struct Placed {
    SDL_Surface* g;
    int x, y;
    SDL_Color c;
  };
  std::vector<Placed> placed;
  int minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
  SDL_Color base = ToSdl(color);
  // The base colour is opaque here, because alpha would otherwise count twice.
  base.a = 255;
  for (auto& g : lay.glyphs) {
    // Code point in the low 32 bits, bold in bit 32, pixel size from bit 33 up, so the parts
    // cannot overlap. Colour is left out: glyphs are rendered white and tinted when placed.
    uint64_t gk = (uint64_t(lay.pixelSize) << 33) | (uint64_t(style.bold) << 32) | g.codePoint;
    auto it = glyphs_.find(gk);
    if (it == glyphs_.end()) {
      SDL_Surface* gs = TTF_RenderGlyph32_Blended(font, g.codePoint, SDL_Color{255, 255, 255, 255});
      // The loop that composes the picture takes alpha from the top 8 bits of each pixel, which
      // holds only in this format.
      if (gs && gs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(gs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(gs);
        gs = conv;
      }
      // A glyph that could not be rendered is stored as null too, so it is skipped from then on
      // without another attempt.
      it = glyphs_.emplace(gk, gs).first;
    }
    if (!it->second) continue;
    int x = int(g.x), y = int(g.y);
    SDL_Color c = g.color ? ToSdl(*g.color) : base;
    placed.push_back({it->second, x, y, c});
    // Grows the box around the placed glyphs. They may reach outside the text box, so the minimum
    // can be negative: from -2 to 58 gives a picture 60 wide with ox = -2.
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x + it->second->w);
    maxY = std::max(maxY, y + it->second->h);
  }
  if (placed.empty()) {
    block.w = -1;
    return nullptr;
  }
  int w = maxX - minX, h = maxY - minY;
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!pic) {
    block.w = -1;
    return nullptr;
  }
  std::memset(pic->pixels, 0, size_t(pic->pitch) * h);
  for (auto& p : placed) {
    SDL_Surface* g = p.g;
    SDL_LockSurface(g);
    for (int gy = 0; gy < g->h; ++gy) {
      const uint32_t* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(g->pixels) + gy * g->pitch);
      uint8_t* out = static_cast<uint8_t*>(pic->pixels) + (p.y - minY + gy) * pic->pitch + (p.x - minX) * 4;
      for (int gx = 0; gx < g->w; ++gx) {
        uint32_t a = (in[gx] >> 24) & 0xFF;
        if (!a) continue;
        // Glyph coverage times the colour's own alpha: 200 with alpha 128 gives 100.
        a = a * p.c.a / 255;
        uint8_t* o = out + gx * 4;
        // Where glyphs overlap, the stronger pixel wins whole and on a tie the earlier one stays.
        // Adding or blending them would darken the seams between letters.
        if (a > o[3]) {
          o[0] = p.c.r;
          o[1] = p.c.g;
          o[2] = p.c.b;
          o[3] = uint8_t(a);
        }
      }
    }
    SDL_UnlockSurface(g);
  }
  block.texture = SDL_CreateTextureFromSurface(renderer_, pic);
  SDL_FreeSurface(pic);
  if (block.texture) SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
  block.w = w;
  block.h = h;
  block.ox = float(minX);
  block.oy = float(minY);
  return block.texture ? &block : nullptr;
}

void SoftwareRenderer::DrawText(const DrawState& s, const std::string& text, const TextStyle& style, const Rect& local,
                                Color color) {
  if (!renderer_ || color.a <= 0 || text.empty()) return;
  Affine2D m = PixelMatrix(s);
  // Lengths of the transformed axes, that is the scale without the rotation. The text is laid out
  // at its final pixel size, so it is not stretched from a smaller picture.
  float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  if (sx <= 0 || sy <= 0) return;
  float boxW = local.width * sx, boxH = local.height * sy;
  TextBlock* b = TextPicture(text, style, boxW, boxH, sy, color);
  if (!b) return;
  // The colour is already in the picture, so only alpha is modulated here.
  SDL_SetTextureColorMod(b->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(b->texture, To8(color.a));
  if (m.IsAxisAligned() && m.a > 0 && m.d < 0) {
    Vec2 tl = m.Apply({local.xMin(), local.yMax()});
    // Copied one to one at whole pixels, which keeps the letters sharp.
    SDL_Rect dr{int(std::lround(tl.x + b->ox)), int(std::lround(tl.y + b->oy)), b->w, b->h};
    SDL_RenderCopy(renderer_, b->texture, nullptr, &dr);
    return;
  }
  // Rotated or mirrored: the picture's box in local units.
  Rect pic{local.xMin() + b->ox / sx, local.yMax() - (b->oy + b->h) / sy, b->w / sx, b->h / sy};
  // Pixel offsets were divided by the scale to get back to local units, and oy counts downwards:
  // with yMax 100, sy 0.5, oy 5 and h 20 the box runs from 50 up to 90.
  Quad(m, pic, b->texture, 0, 0, 1, 1, Color{1, 1, 1, color.a});
}

void SoftwareRenderer::DrawPlaceholder(const DrawState& s, const std::string& name, const Rect& local, Color tint) {
  Color fill = PlaceholderColor(name) * tint;
  FillRect(s, local, fill);
  Color edge{fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, fill.a};
  // The border is at most 3 local units and at most a quarter of either side, so opposite edges
  // never meet: a box 8 wide gets 2.
  float t = std::min({3.0f, local.width / 4, local.height / 4});
  if (t > 0) {
    FillRect(s, {local.x, local.y, local.width, t}, edge);
    FillRect(s, {local.x, local.yMax() - t, local.width, t}, edge);
    FillRect(s, {local.x, local.y, t, local.height}, edge);
    FillRect(s, {local.xMax() - t, local.y, t, local.height}, edge);
  }
  if (name.empty() || local.height < 12 || local.width < 12) return;
  TextStyle st;
  // Three tenths of the height, held between 12 and 28: a box 60 high gets 18.
  st.fontSize = static_cast<int>(std::clamp(local.height * 0.3f, 12.0f, 28.0f));
  st.alignment = TextAnchor::MiddleCenter;
  // Names are shown literally, even if they contain something that looks like markup.
  st.richText = false;
  Rect inner{local.x + 4, local.y + 2, local.width - 8, local.height - 4};
  DrawText(s, name, st, inner, {0.15f, 0.15f, 0.2f, tint.a * 0.9f});
}

// Capture ----------------------------------------------------------------------

std::vector<uint8_t> SoftwareRenderer::CaptureRgb() const {
  std::vector<uint8_t> out;
  if (!target_) return out;
  out.resize(size_t(width_) * height_ * 3);
  for (int y = 0; y < height_; ++y) {
    // Surface rows may be padded, so they are stepped by pitch, while the output is packed at
    // three bytes a pixel.
    const uint8_t* in = static_cast<const uint8_t*>(target_->pixels) + y * target_->pitch;
    uint8_t* o = out.data() + size_t(y) * width_ * 3;
    for (int x = 0; x < width_; ++x) {
      o[3 * x] = in[4 * x];
      o[3 * x + 1] = in[4 * x + 1];
      o[3 * x + 2] = in[4 * x + 2];
    }
  }
  return out;
}

std::shared_ptr<Texture> SoftwareRenderer::CaptureTexture() const {
  if (!target_) return nullptr;
  // A separate copy, so later frames do not change a captured texture.
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!copy) return nullptr;
  return std::make_shared<Texture>(copy);
}

bool SoftwareRenderer::SavePng(const std::string& file) const {
  if (!target_) return false;
  std::string error;
  if (!SavePngSurface(target_, file, &error)) {
    Log::Error("cannot write ", file, ": ", error);
    return false;
  }
  return true;
}

uint32_t SoftwareRenderer::PixelAt(int x, int y) const {
  // Points outside the frame give 0, the same value as a fully transparent black pixel.
  if (!target_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = static_cast<const uint8_t*>(target_->pixels) + y * target_->pitch + x * 4;
  // R is in the top byte and A in the lowest: an opaque pixel of 250, 232, 238 reads as
  // 0xFAE8EEFF.
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace bw
