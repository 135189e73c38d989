#pragma once
// What a graphic draws with. The renderer implements it; a graphic gets it
// together with its placement when the tree is drawn.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace bw {

class Texture;
class Sprite;
struct TextStyle;

// A material only changes how pictures are tinted: a shader name that
// contains "Gray" (the UI grey shader) draws them in greyscale.
struct Material {
  std::string shader;
  explicit Material(std::string s = {}) : shader(std::move(s)) {}
  bool Grayscale() const { return shader.find("Gray") != std::string::npos || shader.find("Grey") != std::string::npos; }
};

// How a draw meets what is already drawn: painted over it (Normal), the
// colour multiplying it (Multiply: ambient light), or added to it with the
// colour's alpha (Add: a light's glow).
enum class BlendMode { Normal, Multiply, Add };

// Placement of one graphic: its local rectangle and the matrix from its
// local space to the canvas; alpha is the product of the canvas groups above.
struct DrawState {
  Affine2D matrix;
  Rect rect;
  float alpha = 1;
  bool grayscale = false;
  BlendMode blend = BlendMode::Normal;
};

struct MeshVertex {
  Vec2 position;  // local units
  Vec2 uv;        // 0..1 over the whole texture, v down from its top
  Color color;
};

// Textured triangles sharing one texture and one tint: local positions and
// texel coordinates (x, y pairs per vertex), three indices per triangle.
// Only texels inside the texel rectangle are drawn (outside it counts as
// transparent). A premultiplied texture has its colours already multiplied
// by alpha.
struct TriangleList {
  const float* xy = nullptr;
  const float* uv = nullptr;
  size_t vertexCount = 0;
  const uint16_t* indices = nullptr;
  size_t indexCount = 0;
  int texelX = 0, texelY = 0, texelW = 0, texelH = 0;
  bool premultiplied = false;
};

class UiPainter {
 public:
  virtual ~UiPainter() = default;
  virtual void FillRect(const DrawState& s, const Rect& local, Color c) = 0;
  // A rectangle of a texture (pixels, top-left origin) drawn over a local
  // rectangle, tinted.
  virtual void DrawTexture(const DrawState& s, const Texture& tex, const Rect& srcPixels, const Rect& local,
                           Color tint) = 0;
  // Triangles (every three indices) of a texture, or untextured when null.
  virtual void DrawMesh(const DrawState& s, const Texture* tex, const std::vector<MeshVertex>& vertices,
                        const std::vector<int>& indices) = 0;
  // Textured triangles (rigs). The default draws them through DrawMesh.
  virtual void DrawTriangles(const DrawState& s, const Texture& tex, const TriangleList& list, Color tint);
  // Laid-out text inside a local rectangle.
  virtual void DrawText(const DrawState& s, const std::string& text, const TextStyle& style, const Rect& local,
                        Color color) = 0;
  // The stand-in for a picture that does not exist: a tinted panel with its name.
  virtual void DrawPlaceholder(const DrawState& s, const std::string& name, const Rect& local, Color tint) = 0;
};

}  // namespace bw
