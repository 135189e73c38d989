#include "engine/res/PngCodec.h"

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace bw {
namespace {

// libpng reports a failure by jumping back to the setjmp of the call that
// started the work. The work is done in functions whose own frames hold no
// object with a destructor; everything they change lives in these states,
// which their callers own and clean up.
struct ReadState {
  const uint8_t* next = nullptr;
  size_t left = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  SDL_Surface* surface = nullptr;
  std::vector<png_bytep> rows;
  std::string error;
};

struct WriteState {
  std::string* out = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<png_bytep> rows;
  std::string error;
};

template <class State>
void Fail(png_structp png, png_const_charp message) {
  static_cast<State*>(png_get_error_ptr(png))->error = message ? message : "PNG error";
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, size_t n) {
  auto* st = static_cast<ReadState*>(png_get_io_ptr(png));
  if (n > st->left) png_error(png, "the PNG data ends early");
  std::memcpy(out, st->next, n);
  st->next += n;
  st->left -= n;
}

void AppendBytes(png_structp png, png_bytep data, size_t n) {
  static_cast<WriteState*>(png_get_io_ptr(png))->out->append(reinterpret_cast<const char*>(data), n);
}

void FlushNothing(png_structp) {}

// The largest side read; larger pictures are refused rather than allocated.
constexpr png_uint_32 kMaxSide = 32768;

bool Read(ReadState& st) {
  if (setjmp(png_jmpbuf(st.png))) return false;
  png_set_read_fn(st.png, &st, ReadBytes);
  png_set_user_limits(st.png, kMaxSide, kMaxSide);
#ifdef PNG_IGNORE_ADLER32
  // Each chunk's CRC already guards the data; the zlib stream's own sum
  // over every decoded byte is skipped.
  png_set_option(st.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(st.png, st.info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(st.png, st.info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  if (depth == 16) png_set_strip_16(st.png);
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(st.png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(st.png);
  if (png_get_valid(st.png, st.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(st.png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(st.png);
  png_set_filler(st.png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(st.png);
  png_read_update_info(st.png, st.info);
  if (png_get_rowbytes(st.png, st.info) != size_t(w) * 4) png_error(st.png, "unexpected row layout");
  st.surface = SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 32, SDL_PIXELFORMAT_ABGR8888);
  if (!st.surface) png_error(st.png, "out of memory for the picture");
  st.rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y)
    st.rows[y] = static_cast<png_bytep>(st.surface->pixels) + size_t(y) * size_t(st.surface->pitch);
  png_read_image(st.png, st.rows.data());
  png_read_end(st.png, nullptr);
  return true;
}

bool Write(WriteState& st, SDL_Surface* s) {
  if (setjmp(png_jmpbuf(st.png))) return false;
  png_set_write_fn(st.png, &st, AppendBytes, FlushNothing);
  png_set_IHDR(st.png, st.info, png_uint_32(s->w), png_uint_32(s->h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Trying every filter on every row and deflating hard cost several times
  // the rest of a frame. Interface pictures are flat enough that unfiltered
  // rows at the fastest level come out less than a tenth larger, in a fifth
  // of the time.
  png_set_filter(st.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(st.png, Z_BEST_SPEED);
  png_write_info(st.png, st.info);
  st.rows.resize(size_t(s->h));
  for (int y = 0; y < s->h; ++y) st.rows[size_t(y)] = static_cast<png_bytep>(s->pixels) + size_t(y) * size_t(s->pitch);
  png_write_image(st.png, st.rows.data());
  png_write_end(st.png, nullptr);
  return true;
}

}  // namespace

SDL_Surface* DecodePngSurface(const void* data, size_t size, std::string* error) {
  auto fail = [&](const char* why) -> SDL_Surface* {
    if (error) *error = why;
    return nullptr;
  };
  if (!data || size < 8 || png_sig_cmp(static_cast<png_const_bytep>(data), 0, 8) != 0) return fail("not a PNG");
  ReadState st;
  st.next = static_cast<const uint8_t*>(data);
  st.left = size;
  st.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &st, Fail<ReadState>, IgnoreWarning);
  if (!st.png) return fail("out of memory");
  st.info = png_create_info_struct(st.png);
  bool ok = st.info && Read(st);
  png_destroy_read_struct(&st.png, st.info ? &st.info : nullptr, nullptr);
  if (!ok) {
    if (st.surface) SDL_FreeSurface(st.surface);
    return fail(st.error.empty() ? "out of memory" : st.error.c_str());
  }
  return st.surface;
}

bool EncodePngSurface(SDL_Surface* surface, std::string& out, std::string* error) {
  out.clear();
  if (!surface) {
    if (error) *error = "no picture";
    return false;
  }
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) {
      if (error) *error = SDL_GetError();
      return false;
    }
  }
  WriteState st;
  st.out = &out;
  st.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &st, Fail<WriteState>, IgnoreWarning);
  if (st.png) st.info = png_create_info_struct(st.png);
  const bool locked = SDL_MUSTLOCK(rgba) ? SDL_LockSurface(rgba) == 0 : true;
  bool ok = st.png && st.info && locked && Write(st, rgba);
  if (locked && SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
  if (st.png) png_destroy_write_struct(&st.png, st.info ? &st.info : nullptr);
  if (rgba != surface) SDL_FreeSurface(rgba);
  if (!ok) {
    out.clear();
    if (error) *error = st.error.empty() ? "out of memory" : st.error;
  }
  return ok;
}

bool SavePngSurface(SDL_Surface* surface, const std::string& file, std::string* error) {
  std::string bytes;
  if (!EncodePngSurface(surface, bytes, error)) return false;
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) {
    if (error) *error = "cannot write the file";
    return false;
  }
  return true;
}

}  // namespace bw
