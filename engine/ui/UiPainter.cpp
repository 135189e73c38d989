/*
 * Turns texel-based triangles into a normalised mesh for DrawMesh, and draws nothing without
 * vertices or with an empty texture.
 */
#include "engine/ui/UiPainter.h"

#include "engine/res/Sprite.h"

namespace bw {

void UiPainter::DrawTriangles(const DrawState& s, const Texture& tex, const TriangleList& list, Color tint) {
  if (!list.xy || !list.uv || !list.indices || list.vertexCount == 0) return;
  float tw = float(tex.width()), th = float(tex.height());
  if (tw <= 0 || th <= 0) return;
  std::vector<MeshVertex> v(list.vertexCount);
  // Texels become fractions of the texture: x 64 of a 256-wide one gives 0.25.
  for (size_t i = 0; i < list.vertexCount; ++i)
    v[i] = {{list.xy[2 * i], list.xy[2 * i + 1]}, {list.uv[2 * i] / tw, list.uv[2 * i + 1] / th}, tint};
  std::vector<int> idx(list.indices, list.indices + list.indexCount);
  DrawMesh(s, &tex, v, idx);
}

}  // namespace bw
