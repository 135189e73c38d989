#pragma once
// PNG files and screen capture.
//   EncodePng / SavePng: a texture to PNG bytes or a file (engine/res/PngCodec).
//   DecodePng / LoadPng: PNG bytes or a file to a texture; null when unreadable.
//   ScreenCapture::CaptureFrame: the current frame as a texture — from the
//   renderer the front end shows, or drawn now at half scale when there is
//   none (headless runs).
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/res/Sprite.h"

namespace bw {

class SoftwareRenderer;

std::string EncodePng(const Texture& texture);
bool SavePng(const Texture& texture, const std::string& file);
std::shared_ptr<Texture> DecodePng(const std::string& bytes);
std::shared_ptr<Texture> LoadPng(const std::string& file);

class ScreenCapture {
 public:
  // The renderer whose frames the player sees (not owned; null to clear).
  static void SetRenderer(SoftwareRenderer* renderer);
  static std::shared_ptr<Texture> CaptureFrame(const World& world);
};

}  // namespace bw
