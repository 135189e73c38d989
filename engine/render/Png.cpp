/*
 * Moves textures to and from PNG through the codec and Texture::Decode, and captures the current
 * frame. ScreenCapture shares one process-wide renderer pointer, which its owner must clear before
 * the renderer goes.
 */
#include "engine/render/Png.h"

#include "engine/core/Log.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/res/PngCodec.h"
#include "engine/res/Resources.h"

namespace bw {
namespace {
SoftwareRenderer* g_renderer = nullptr;
}  // namespace

std::string EncodePng(const Texture& texture) {
  std::string out, error;
  if (texture.surface() && !EncodePngSurface(texture.surface(), out, &error)) Log::Error("cannot encode a PNG: ", error);
  return out;
}

bool SavePng(const Texture& texture, const std::string& file) {
  std::string error = "no picture";
  // Without a surface the codec is not called, so the log keeps the preset "no picture".
  if (!texture.surface() || !SavePngSurface(texture.surface(), file, &error)) {
    Log::Error("cannot write ", file, ": ", error);
    return false;
  }
  return true;
}

std::shared_ptr<Texture> DecodePng(const std::string& bytes) { return bytes.empty() ? nullptr : Texture::Decode(bytes); }

std::shared_ptr<Texture> LoadPng(const std::string& file) {
  auto bytes = Resources::ReadFile(file);
  // An unreadable file and an empty one both give null, the latter through DecodePng.
  return bytes ? DecodePng(*bytes) : nullptr;
}

void ScreenCapture::SetRenderer(SoftwareRenderer* renderer) { g_renderer = renderer; }

std::shared_ptr<Texture> ScreenCapture::CaptureFrame(const World& world) {
  // Takes what this renderer holds already; nothing is drawn here.
  if (g_renderer) return g_renderer->CaptureTexture();
  SoftwareRenderer r(0.5f);
  r.Render(world);
  return r.CaptureTexture();
}

}  // namespace bw
