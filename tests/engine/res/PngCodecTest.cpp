// The PNG codec: the pixels that come out, whatever kind of PNG went in.
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/res/PngCodec.h"

namespace {

// A PNG written by libpng's own simple writer, in the given format.
std::string Write(png_uint_32 format, int w, int h, const void* pixels, const void* colourMap = nullptr,
                  int colours = 0) {
  // Zeroed first, since libpng expects the fields not set here to be zero.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(w);
  image.height = png_uint_32(h);
  image.format = format;
  image.colormap_entries = png_uint_32(colours);
  png_alloc_size_t size = 0;
  // This first call only measures. The macro takes image and size by name, not by address, and the
  // row stride of 0 means tightly packed rows.
  if (!png_image_write_get_memory_size(image, size, 0, pixels, 0, colourMap)) return {};
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, colourMap)) return {};
  // The call above stores the number of bytes really written in size, so the string is cut to
  // that.
  out.resize(size);
  return out;
}

using Px = std::array<uint8_t, 4>;

// Returns the bytes in memory order, which is red, green, blue, alpha for ABGR8888 on a
// little-endian machine.
Px PixelAt(SDL_Surface* s, int x, int y) {
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
  return {p[0], p[1], p[2], p[3]};
}

// The decoded pixels of a one-row picture; none when it does not read.
std::vector<Px> DecodedRow(const std::string& bytes) {
  // Stays empty when decoding fails, so a comparison with expected pixels then fails instead of
  // reading a null surface.
  std::vector<Px> out;
  SDL_Surface* s = bw::DecodePngSurface(bytes.data(), bytes.size());
  if (!s) return out;
  for (int x = 0; x < s->w; ++x) out.push_back(PixelAt(s, x, 0));
  SDL_FreeSurface(s);
  return out;
}

TEST(PngCodec, RgbaComesBackExactlyWithStraightAlpha) {
  SDL_Surface* in = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ABGR8888);
  // The second pixel has alpha 0 but a colour of 10, 20, 30: premultiplying anywhere on the way
  // would lose it.
  const uint8_t px[] = {255, 0, 0, 255, 10, 20, 30, 0, 200, 100, 50, 128, 1, 2, 3, 4, 0, 0, 0, 0, 255, 255, 255, 255};
  // Each row is 3 pixels of 4 bytes, 12 in all, copied on its own because the surface may pad its
  // rows.
  for (int y = 0; y < 2; ++y) std::memcpy(static_cast<uint8_t*>(in->pixels) + y * in->pitch, px + 12 * y, 12);
  std::string bytes;
  ASSERT_TRUE(bw::EncodePngSurface(in, bytes));
  SDL_Surface* out = bw::DecodePngSurface(bytes.data(), bytes.size());
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->format->format, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_EQ(out->w, 3);
  ASSERT_EQ(out->h, 2);
  // Pixel i sits at column i % 3 and row i / 3; for i = 5 that is (2, 1), whose bytes begin at
  // px[20].
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(PixelAt(out, i % 3, i / 3), (Px{px[4 * i], px[4 * i + 1], px[4 * i + 2], px[4 * i + 3]})) << i;
  SDL_FreeSurface(in);
  SDL_FreeSurface(out);
}

TEST(PngCodec, ALargePictureDeflatedInBandsComesBackExactly) {
  // Large enough to be cut into bands of rows deflated apart.
  const int w = 700, h = 900;
  SDL_Surface* in = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  uint32_t x = 12345;
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<uint8_t*>(in->pixels) + y * in->pitch;
    for (int i = 0; i < w * 4; ++i) {
      x = x * 1103515245u + 12345u;
      // The choice goes by pixel column, i / 4. Byte 120 belongs to pixel 30 and so gets the row
      // number, cut to 8 bits: 44 in row 300. Noise hardly compresses while the runs compress
      // well, so the bands differ from plain copies and from trivial data.
      row[i] = (i / 4) % 50 < 25 ? uint8_t(x >> 24) : uint8_t(y);  // noise beside flat runs
    }
  }
  std::string bytes;
  ASSERT_TRUE(bw::EncodePngSurface(in, bytes));
  SDL_Surface* out = bw::DecodePngSurface(bytes.data(), bytes.size());
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(out->w, w);
  ASSERT_EQ(out->h, h);
  // Only the w * 4 picture bytes are compared, since the two surfaces may differ in pitch and
  // padding.
  for (int y = 0; y < h; ++y)
    ASSERT_EQ(std::memcmp(static_cast<uint8_t*>(in->pixels) + y * in->pitch,
                          static_cast<uint8_t*>(out->pixels) + y * out->pitch, size_t(w) * 4),
              0)
        << "row " << y;
  SDL_FreeSurface(in);
  SDL_FreeSurface(out);
}

TEST(PngCodec, GreyBecomesOpaqueRgb) {
  const uint8_t grey[] = {0, 77, 255};
  EXPECT_EQ(DecodedRow(Write(PNG_FORMAT_GRAY, 3, 1, grey)),
            (std::vector<Px>{{0, 0, 0, 255}, {77, 77, 77, 255}, {255, 255, 255, 255}}));
}

TEST(PngCodec, SixteenBitChannelsKeepTheirHighByte) {
  // The format holds linear light, and the expected bytes show that the decoder applies no gamma:
  // 0xABCD simply becomes 0xAB.
  const uint16_t grey[] = {0x1234, 0xABCD};
  EXPECT_EQ(DecodedRow(Write(PNG_FORMAT_LINEAR_Y, 2, 1, grey)),
            (std::vector<Px>{{0x12, 0x12, 0x12, 255}, {0xAB, 0xAB, 0xAB, 255}}));
}

TEST(PngCodec, APaletteWithTransparencyBecomesRgba) {
  const uint8_t colours[] = {10, 20, 30, 255, 40, 50, 60, 0, 70, 80, 90, 100};
  // The palette has three RGBA entries, so index 2 picks 70, 80, 90, 100. Entry 1 is fully
  // transparent and still keeps its colour.
  const uint8_t index[] = {2, 0, 1};
  EXPECT_EQ(DecodedRow(Write(PNG_FORMAT_RGBA_COLORMAP, 3, 1, index, colours, 3)),
            (std::vector<Px>{{70, 80, 90, 100}, {10, 20, 30, 255}, {40, 50, 60, 0}}));
}

TEST(PngCodec, DamagedOrForeignBytesReadAsNothingWithAReason) {
  const uint8_t grey[] = {1, 2, 3, 4};
  std::string bytes = Write(PNG_FORMAT_GRAY, 2, 2, grey);
  std::string error;
  // Half of a valid file has a good signature but ends early, which tests a failure in the middle
  // of reading.
  EXPECT_EQ(bw::DecodePngSurface(bytes.data(), bytes.size() / 2, &error), nullptr);
  EXPECT_FALSE(error.empty());
  // Cleared so that the second failure has to supply a reason of its own.
  error.clear();
  EXPECT_EQ(bw::DecodePngSurface("GIF89a....", 10, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
