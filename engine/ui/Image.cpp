/*
 * Turns a sprite or texture, a tint and a rectangle into painter calls. Image::Draw settles the
 * cases that need no sprite, fits the rectangle, then hands over to the filled, sliced or plain
 * path. Local y runs upwards while picture rows run downwards, so each path that cuts the source
 * vertically flips it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/UiTemplate.h"

namespace bw {
namespace {
constexpr float kPi = 3.14159265358979f;

// Follows a ray from c, which lies inside or on the rectangle, to the first edge it meets. Degrees
// run counter-clockwise from the right.
Vec2 RayToEdge(const Rect& r, Vec2 c, float degrees) {
  float a = degrees * kPi / 180.0f;
  float dx = std::cos(a), dy = std::sin(a);
  // cos(90 degrees) comes out as a tiny non-zero float. With c on a side edge, that could give a
  // distance of 0 and collapse the point onto c.
  if (std::fabs(dx) < 1e-6f) dx = 0;
  if (std::fabs(dy) < 1e-6f) dy = 0;
  float t = 1e30f;
  if (dx > 0) t = std::min(t, (r.xMax() - c.x) / dx);
  if (dx < 0) t = std::min(t, (r.xMin() - c.x) / dx);
  if (dy > 0) t = std::min(t, (r.yMax() - c.y) / dy);
  if (dy < 0) t = std::min(t, (r.yMin() - c.y) / dy);
  if (t > 1e29f) t = 0;
  return {c.x + dx * t, c.y + dy * t};
}

float AngleTo(Vec2 c, Vec2 p) { return std::atan2(p.y - c.y, p.x - c.x) * 180.0f / kPi; }
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
  sprite_.sprite = std::move(s);
  sprite_.missing.clear();
}

void Image::SetMissingSprite(std::string name) {
  sprite_.sprite.reset();
  sprite_.missing = std::move(name);
}

void Image::SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

void Image::FieldsRead(const TemplateFields& f) {
  if (f.GetBool("nativeSize", false)) SetNativeSize();
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_.sprite) return;
  // Brings the anchors together first, so that the size delta stands for the whole size and not
  // for an addition to a stretched one.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(sprite_.sprite->size());
}

void Image::Draw(UiPainter& painter, const DrawState& state) const {
  Rect r = state.rect;
  Color tint = color();
  tint.a *= state.alpha;
  if (tint.a <= 0) return;
  if (!sprite_.sprite) {
    if (!sprite_.missing.empty())
      painter.DrawPlaceholder(state, sprite_.missing, r, tint);
    else
      painter.FillRect(state, r, tint);
    return;
  }
  if (preserveAspect_ && (type_ == Type::Simple || type_ == Type::Filled)) {
    Vec2 s = sprite_.sprite->size();
    if (s.x > 0 && s.y > 0 && r.width > 0 && r.height > 0) {
      // The smaller ratio makes the whole picture fit. A 100x50 sprite in a 200x200 rectangle gets
      // k = 2, becomes 200x100 and sits 50 above the bottom edge.
      float k = std::min(r.width / s.x, r.height / s.y);
      Rect fit{0, 0, s.x * k, s.y * k};
      fit.x = r.x + (r.width - fit.width) * 0.5f;
      fit.y = r.y + (r.height - fit.height) * 0.5f;
      r = fit;
    }
  }
  if (type_ == Type::Filled) {
    if (fillAmount_ <= 0) return;
    DrawFilled(painter, state, r);
    return;
  }
  // A sprite without a border has nothing to slice and takes the plain stretched draw below.
  if ((type_ == Type::Sliced || type_ == Type::Tiled) && sprite_.sprite->HasBorder()) {
    DrawSliced(painter, state, r, tint);
    return;
  }
  SpriteRect sr = sprite_.sprite->rect();
  painter.DrawTexture(state, *sprite_.sprite->texture(), {float(sr.x), float(sr.y), float(sr.w), float(sr.h)}, r, tint);
}

void Image::DrawSliced(UiPainter& painter, const DrawState& state, const Rect& r, Color tint) const {
  SpriteRect sr = sprite_.sprite->rect();
  auto b = sprite_.sprite->border();  // left, bottom, right, top
  float l = b[0], bo = b[1], ri = b[2], t = b[3];
  // Borders shrink together when the rectangle is smaller than they are.
  float kx = (l + ri) > r.width && (l + ri) > 0 ? r.width / (l + ri) : 1.0f;
  float ky = (bo + t) > r.height && (bo + t) > 0 ? r.height / (bo + t) : 1.0f;
  // Only the drawn borders shrink; the source cuts keep their full size. Borders of 20 and 40 in a
  // width of 30 give kx = 0.5, so 10 and 20 are drawn and the middle column is empty.
  float dl = l * kx, dr = ri * kx, db = bo * ky, dt = t * ky;
  float xs[4] = {r.x, r.x + dl, r.xMax() - dr, r.xMax()};
  float ys[4] = {r.y, r.y + db, r.yMax() - dt, r.yMax()};
  float sx[4] = {float(sr.x), sr.x + l, sr.x + sr.w - ri, float(sr.x + sr.w)};
  // Source rows run from the picture's top; local rows from the bottom.
  float syTop[3] = {sr.y + sr.h - bo, sr.y + t, float(sr.y)};
  // For a sprite at y 0 of height 64 with bottom 8 and top 16, the rows start at 56, 16 and 0 and
  // are 8, 40 and 16 high.
  float syH[3] = {bo, sr.h - bo - t, t};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect dst{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      Rect src{sx[col], syTop[row], sx[col + 1] - sx[col], syH[row]};
      // Skips cells left empty by a zero border or by borders that use up the rectangle.
      if (dst.width <= 0 || dst.height <= 0 || src.width <= 0 || src.height <= 0) continue;
      painter.DrawTexture(state, *sprite_.sprite->texture(), src, dst, tint);
    }
}

void Image::DrawFilled(UiPainter& painter, const DrawState& state, const Rect& r) const {
  Color tint = color();
  tint.a *= state.alpha;
  SpriteRect sr = sprite_.sprite->rect();
  Rect src{float(sr.x), float(sr.y), float(sr.w), float(sr.h)};
  const Texture& tex = *sprite_.sprite->texture();
  float f = fillAmount_;
  if (fillMethod_ == FillMethod::Horizontal) {
    Rect d = r, s = src;
    d.width = r.width * f;
    // Source and target are cut by the same share, so the picture is revealed rather than
    // squeezed. At 0.25 from the right, the right quarter of the sprite lands on the right quarter
    // of the rectangle.
    s.width = src.width * f;
    if (fillOrigin_ == 1) {
      d.x = r.xMax() - d.width;
      s.x = src.x + src.width - s.width;
    }
    painter.DrawTexture(state, tex, s, d, tint);
    return;
  }
  if (fillMethod_ == FillMethod::Vertical) {
    Rect d = r, s = src;
    d.height = r.height * f;
    s.height = src.height * f;
    if (fillOrigin_ == 1)
      d.y = r.yMax() - d.height;  // from the top: picture rows from its top
    else
      s.y = src.y + src.height - s.height;
    painter.DrawTexture(state, tex, s, d, tint);
    return;
  }
  if (f >= 1) {
    painter.DrawTexture(state, tex, src, r, tint);
    return;
  }
  // Radial: a fan from the centre point along the swept part of the edge.
  Vec2 c;
  float start = 0, sweep = 0;
  // Wraps any origin into 0 to 3. The extra + 4 is needed because % keeps the sign: -1 becomes 3.
  int o = ((fillOrigin_ % 4) + 4) % 4;
  if (fillMethod_ == FillMethod::Radial360) {
    c = r.center();
    const float dirs[4] = {-90, 0, 90, 180};
    start = dirs[o];
    sweep = 360;
  } else if (fillMethod_ == FillMethod::Radial180) {
    const Vec2 centres[4] = {{r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
    const float outward[4] = {90, 0, -90, 180};
    c = centres[o];
    // outward points from the edge's middle into the rectangle, and the sweep starts a quarter
    // turn to one side. From the bottom edge, clockwise runs from 180 (left) over the top to 0
    // (right).
    start = outward[o] + (fillClockwise_ ? 90.0f : -90.0f);
    sweep = 180;
  } else {
    const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    const float outward[4] = {45, -45, -135, 135};
    c = corners[o];
    // The same idea from a corner, with 45 degrees to either side: bottom left, clockwise, runs
    // from 90 (up) to 0 (right).
    start = outward[o] + (fillClockwise_ ? 45.0f : -45.0f);
    sweep = 90;
  }
  float dir = fillClockwise_ ? -1.0f : 1.0f;
  // Clockwise means falling angles. Radial360 from the top at 0.25 runs from 90 to 0, the upper
  // right quarter.
  float end = start + dir * sweep * f;
  std::vector<float> angles;
  const int steps = 24;
  for (int i = 0; i <= steps; ++i) angles.push_back(start + (end - start) * float(i) / steps);
  // Corners inside the sweep keep the outline exact.
  Vec2 cs[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
  for (Vec2 k : cs) {
    // In Radial90 the centre is itself a corner and has no direction.
    if (std::fabs(k.x - c.x) < 1e-4f && std::fabs(k.y - c.y) < 1e-4f) continue;
    float a = AngleTo(c, k);
    // AngleTo stays within -180 to 180, but a sweep can start at 270, so whole turns are added to
    // find the corner's equal inside it. The strict tests leave out start and end, which are
    // already listed.
    for (int turn = -2; turn <= 2; ++turn) {
      float aa = a + 360.0f * turn;
      if ((aa - start) * dir > 0 && (end - aa) * dir > 0) angles.push_back(aa);
    }
  }
  // Neighbouring points must follow the sweep, or the fan's triangles would overlap.
  std::sort(angles.begin(), angles.end(), [&](float x, float y) { return (x - start) * dir < (y - start) * dir; });
  auto uv = [&](Vec2 p) {
    float u = (src.x + (p.x - r.x) / r.width * src.width) / float(tex.width());
    float v = (src.y + (1.0f - (p.y - r.y) / r.height) * src.height) / float(tex.height());
    return Vec2{u, v};
  };
  // Must come before the first uv() call, which divides by both sizes.
  if (r.width <= 0 || r.height <= 0) return;
  std::vector<MeshVertex> verts;
  std::vector<int> idx;
  verts.push_back({c, uv(c), tint});
  for (float a : angles) {
    Vec2 p = RayToEdge(r, c, a);
    verts.push_back({p, uv(p), tint});
  }
  // The last outline point is not joined back to the first, which leaves the unfilled part open.
  for (int i = 1; i + 1 < int(verts.size()); ++i) {
    idx.push_back(0);
    idx.push_back(i);
    idx.push_back(i + 1);
  }
  painter.DrawMesh(state, &tex, verts, idx);
}

void RawImage::Draw(UiPainter& painter, const DrawState& state) const {
  Color tint = color();
  tint.a *= state.alpha;
  if (tint.a <= 0) return;
  if (!texture_) {
    painter.FillRect(state, state.rect, tint);
    return;
  }
  // uv_ counts from the bottom, source rows from the top. For a texture 256 high, y 0 with height
  // 0.5 starts at row 128, the lower half.
  Rect src{uv_.x * texture_->width(), (1.0f - uv_.y - uv_.height) * texture_->height(), uv_.width * texture_->width(),
           uv_.height * texture_->height()};
  painter.DrawTexture(state, *texture_, src, state.rect, tint);
}

}  // namespace bw
