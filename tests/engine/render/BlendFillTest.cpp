// The quick blended fill gives exactly the pixels SDL's own renderer gives
// for the same rectangle, colour and clip, over a varied background.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/render/BlendFill.h"

namespace {

// A 97 x 61 surface with a software renderer that draws straight into it. Two targets of one
// format start with identical pixels, so any later difference comes from the fills. It owns both
// raw pointers; pass it by reference or pointer, as the tests do.
struct Target {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  explicit Target(uint32_t format) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 97, 61, 32, format);
    renderer = SDL_CreateSoftwareRenderer(surface);
    // A background of every kind of pixel, transparent ones among them.
    uint32_t seed = 12345;
    for (int y = 0; y < surface->h; ++y) {
      // Rows are found through pitch, which counts bytes and may be larger than four times the
      // width.
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
      // Each pixel is the next value of a generator that relies on unsigned wraparound; the fixed
      // seed makes the background repeat.
      for (int x = 0; x < surface->w; ++x) row[x] = seed = seed * 1664525u + 1013904223u;
    }
  }
  ~Target() {
    // The renderer goes first because it still refers to the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // Compares only the visible bytes of each row, 97 * 4 = 388, and leaves out any padding.
  bool SamePixels(const Target& o) const {
    for (int y = 0; y < surface->h; ++y)
      if (std::memcmp(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                      static_cast<uint8_t*>(o.surface->pixels) + y * o.surface->pitch, surface->w * 4u) != 0)
        return false;
    return true;
  }
};

}  // namespace

TEST(BlendFill, MatchesSdlsRendererPixelForPixel) {
  struct Case {
    SDL_FRect rect;
    SDL_Color color;
    std::optional<SDL_Rect> clip;
  };
  // The last check in the loop picks out the fill outside its clip by its address, index 6, so new
  // cases belong after it. Every other case has to change some pixel, even the one with alpha 1
  // and the one thinner than a pixel.
  const Case cases[] = {
      {{0, 0, 97, 61}, {0, 0, 0, 128}, {}},                // a full-screen dim
      {{10.7f, 3.2f, 40.9f, 20.5f}, {255, 240, 246, 200}, {}},  // fractional edges
      {{-20, -5, 60, 30}, {30, 200, 90, 1}, {}},           // over the top-left corner
      {{80, 50, 50, 50}, {255, 255, 255, 254}, {}},        // over the bottom-right corner
      {{5, 5, 0.4f, 0.3f}, {200, 10, 10, 77}, {}},         // thinner than a pixel
      {{0, 0, 97, 61}, {12, 34, 56, 180}, SDL_Rect{20, 10, 30, 25}},  // inside a clip
      {{60, 40, 30, 30}, {90, 90, 90, 60}, SDL_Rect{0, 0, 10, 10}},   // outside the clip
  };
  for (uint32_t format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
    for (const Case& c : cases) {
      Target sdl(format), quick(format);
      for (Target* t : {&sdl, &quick}) {
        SDL_SetRenderDrawBlendMode(t->renderer, SDL_BLENDMODE_BLEND);
        if (c.clip) SDL_RenderSetClipRect(t->renderer, &*c.clip);
      }
      SDL_SetRenderDrawColor(sdl.renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(sdl.renderer, &c.rect);
      // SDL may batch drawing commands, so without the flush the surface could still hold the bare
      // background when it is compared.
      SDL_RenderFlush(sdl.renderer);
      ASSERT_TRUE(bw::BlendFill(quick.renderer, quick.surface, c.rect, c.color));
      EXPECT_TRUE(quick.SamePixels(sdl)) << SDL_GetPixelFormatName(format) << " fill at " << c.rect.x << ","
                                         << c.rect.y << " alpha " << int(c.color.a);
      // Only the fill outside its clip leaves the background as it was.
      EXPECT_EQ(sdl.SamePixels(Target(format)), &c == &cases[6]) << c.rect.x << "," << c.rect.y;
    }
  }
}

TEST(BlendFill, WhatIsQueuedIsDrawnFirst) {
  Target sdl(SDL_PIXELFORMAT_ABGR8888), quick(SDL_PIXELFORMAT_ABGR8888);
  const SDL_Rect under{10, 10, 50, 30};
  const SDL_FRect over{20, 5, 30, 40};
  // Both renderers get an opaque rectangle that is left unflushed. The quick fill writes to the
  // surface directly, so it must first have the queue drawn; otherwise the rectangle would later
  // cover the blend where they overlap, x 20 to 50 and y 10 to 40.
  for (Target* t : {&sdl, &quick}) {
    SDL_SetRenderDrawBlendMode(t->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(t->renderer, 10, 120, 250, 255);
    SDL_RenderFillRect(t->renderer, &under);
    SDL_SetRenderDrawBlendMode(t->renderer, SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderDrawColor(sdl.renderer, 250, 20, 20, 100);
  SDL_RenderFillRectF(sdl.renderer, &over);
  SDL_RenderFlush(sdl.renderer);
  ASSERT_TRUE(bw::BlendFill(quick.renderer, quick.surface, over, {250, 20, 20, 100}));
  EXPECT_TRUE(quick.SamePixels(sdl));
}

// A false result tells the caller that the quick path does not handle this surface, here one with
// 16-bit pixels.
TEST(BlendFill, LeavesOtherFormatsToSdl) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  EXPECT_FALSE(bw::BlendFill(r, s, {0, 0, 8, 8}, {1, 2, 3, 4}));
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}
