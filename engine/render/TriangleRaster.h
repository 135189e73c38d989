#pragma once
// Textured triangles drawn straight into a 32-bit RGBA picture (bytes R, G,
// B, A), nearest texel, blended over what is there. Pixel centres decide
// coverage (a pixel whose centre lies on an edge shared by two triangles is
// drawn once), so meshes show no seams and no double-blended edges.
#include <cstddef>
#include <cstdint>

#include "engine/core/Geometry.h"

namespace bw {

struct RasterTarget {
  uint8_t* pixels = nullptr;
  int pitch = 0;                          // bytes per row
  int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // pixels drawn: [x0, x1) x [y0, y1)
};

struct RasterTexture {
  const uint8_t* pixels = nullptr;
  int pitch = 0;
  int x = 0, y = 0, w = 0, h = 0;  // texels that may be read
  // Optional: for each row of that rectangle, the first and one past the
  // last column (from x) holding a texel that is not clear; what lies
  // outside is skipped without being read.
  const uint16_t* rowSpans = nullptr;  // 2 * h values
};

// The row spans of a rectangle of a 32-bit RGBA picture, for RasterTexture.
void FindRowSpans(const uint8_t* pixels, int pitch, int x, int y, int w, int h, uint16_t* out);

// xy: pixel positions, uv: texel positions (x, y pairs per vertex); three
// indices a triangle, each below vertexCount. premultiplied: the texture's
// colours are already multiplied by alpha.
void RasterTriangles(const RasterTarget& target, const RasterTexture& texture, const float* xy, const float* uv,
                     size_t vertexCount, const uint16_t* indices, size_t indexCount, Color tint, bool premultiplied);

}  // namespace bw
