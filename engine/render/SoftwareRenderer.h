#pragma once
// Draws the UI into an RGBA surface with SDL2's software renderer, at a
// chosen scale of the 1080 x 1920 reference canvas (0.5 gives 540 x 960).
// Sprites drawn unrotated are pre-scaled once and kept; laid-out texts are
// kept as finished pictures built from cached glyphs; both caches drop
// entries that go unused for a while.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/res/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTree.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace bw {

class SoftwareRenderer : public UiPainter {
 public:
  explicit SoftwareRenderer(float scale = 0.5f);
  ~SoftwareRenderer() override;
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  float scale() const { return scale_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool ok() const { return renderer_ != nullptr; }

  Color clearColor = Color::FromRgba8(250, 232, 238);

  // Lays out and draws every UI root of the world.
  void Render(const World& world);
  // Draws an already built tree.
  void Render(const UiTree& tree);

  // The frame (32-bit, bytes R, G, B, A).
  SDL_Surface* surface() const { return target_; }
  // RGB bytes of the frame, rows top to bottom.
  std::vector<uint8_t> CaptureRgb() const;
  // The frame as a texture (a copy).
  std::shared_ptr<Texture> CaptureTexture() const;
  bool SavePng(const std::string& file) const;
  // Pixel at (x, y) from the top-left, as RGBA.
  uint32_t PixelAt(int x, int y) const;

  // Canvas point to frame pixel.
  Vec2 ToPixels(Vec2 canvas) const { return {canvas.x * scale_, (RectTransform::kCanvasHeight - canvas.y) * scale_}; }

  size_t cachedSprites() const { return scaled_.size(); }
  size_t cachedTexts() const { return texts_.size(); }

  // UiPainter
  void FillRect(const DrawState& s, const Rect& local, Color c) override;
  void DrawTexture(const DrawState& s, const Texture& tex, const Rect& srcPixels, const Rect& local, Color tint) override;
  void DrawMesh(const DrawState& s, const Texture* tex, const std::vector<MeshVertex>& vertices,
                const std::vector<int>& indices) override;
  // Drawn by our own rasteriser (engine/render/TriangleRaster), which also
  // blends premultiplied pictures.
  void DrawTriangles(const DrawState& s, const Texture& tex, const TriangleList& list, Color tint) override;
  void DrawText(const DrawState& s, const std::string& text, const TextStyle& style, const Rect& local,
                Color color) override;
  void DrawPlaceholder(const DrawState& s, const std::string& name, const Rect& local, Color tint) override;

 private:
  struct ScaledKey {
    uint64_t texture = 0;
    int sx = 0, sy = 0, sw = 0, sh = 0, dw = 0, dh = 0;
    bool gray = false;
    bool operator==(const ScaledKey&) const = default;
  };
  struct CachedTexture {
    ScaledKey key;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };
  struct TextKey {
    TextStyle style;
    int boxW = 0, boxH = 0;
    float scale = 0;
    uint32_t rgb = 0;
    bool operator==(const TextKey&) const = default;
  };
  struct TextBlock {
    std::string text;
    TextKey key;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    float ox = 0, oy = 0;  // offset of the picture from the box's top-left, pixels
    uint64_t lastUsed = 0;
  };
  // Copies a texture with that blend mode, then leaves it blending normally.
  void Copy(SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst, BlendMode blend);
  Affine2D PixelMatrix(const DrawState& s) const;
  bool CoveredByFirst(const UiTree& tree) const;
  SDL_Texture* BaseTexture(const Texture& tex, bool gray);
  SDL_Texture* ScaledTexture(const Texture& tex, const Rect& src, int dw, int dh, bool gray);
  SDL_Surface* SourceSurface(const Texture& tex, bool gray);
  TextBlock* TextPicture(const std::string& text, const TextStyle& style, float boxW, float boxH, float pxScale,
                         Color color);
  void Quad(const Affine2D& m, const Rect& local, SDL_Texture* tex, float u0, float v0, float u1, float v1, Color c);
  void SetClip(bool clipped, const Rect& clip);
  void Evict();

  float scale_;
  int width_, height_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  uint64_t frame_ = 0;
  std::unordered_map<uint64_t, CachedTexture> scaled_;
  std::unordered_map<uint64_t, CachedTexture> base_;
  struct CachedSurface {
    SDL_Surface* surface = nullptr;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<uint64_t, CachedSurface> grayCopies_;
  std::unordered_map<uint64_t, TextBlock> texts_;
  std::unordered_map<uint64_t, SDL_Surface*> glyphs_;
};

}  // namespace bw
