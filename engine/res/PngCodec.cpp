#include "engine/res/PngCodec.h"

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace bw {
namespace {

// libpng reports a failure by jumping back to the setjmp of the call that
// started the work. The work is done in a function whose own frame holds no
// object with a destructor; everything it changes lives in this state,
// which its caller owns and cleans up.
struct ReadState {
  const uint8_t* next = nullptr;
  size_t left = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  SDL_Surface* surface = nullptr;
  std::vector<png_bytep> rows;
  std::string error;
};

void Fail(png_structp png, png_const_charp message) {
  static_cast<ReadState*>(png_get_error_ptr(png))->error = message ? message : "PNG error";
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

// Writing ---------------------------------------------------------------------
// Rows go unfiltered (filter byte 0) and are deflated at the fastest level:
// interface pictures are flat enough that this comes out less than a tenth
// larger than trying every filter at level 6, in a fifth of the time. A
// large picture is cut into bands of rows deflated on threads of their own;
// each band but the last ends on a byte boundary without closing the
// stream, so that the bands laid end to end are one deflate stream, and
// their Adler-32 sums combine into the stream's.

struct Band {
  int firstRow = 0, rows = 0;
  bool last = false;
  std::string deflated;
  uLong adler = 0;
  uLong length = 0;  // bytes before deflating
  bool ok = false;
};

void DeflateBand(const SDL_Surface* s, Band& band) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  const size_t rowBytes = size_t(s->w) * 4;
  band.adler = adler32(0, nullptr, 0);
  band.deflated.resize(deflateBound(&z, uLong((rowBytes + 1) * size_t(band.rows))) + 64);
  z.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
  z.avail_out = uInt(band.deflated.size());
  bool ok = true;
  for (int r = 0; r < band.rows && ok; ++r) {
    static const Bytef kNoFilter = 0;
    const auto* row = static_cast<const Bytef*>(s->pixels) + size_t(band.firstRow + r) * size_t(s->pitch);
    const bool lastRow = r + 1 == band.rows;
    band.adler = adler32(band.adler, &kNoFilter, 1);
    band.adler = adler32(band.adler, row, uInt(rowBytes));
    z.next_in = const_cast<Bytef*>(&kNoFilter);
    z.avail_in = 1;
    ok = deflate(&z, Z_NO_FLUSH) == Z_OK;
    z.next_in = const_cast<Bytef*>(row);
    z.avail_in = uInt(rowBytes);
    const int flush = !lastRow ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
    const int rc = ok ? deflate(&z, flush) : Z_STREAM_ERROR;
    ok = z.avail_in == 0 && (flush == Z_FINISH ? rc == Z_STREAM_END : rc == Z_OK);
  }
  band.length = uLong((rowBytes + 1) * size_t(band.rows));
  band.deflated.resize(z.total_out);
  deflateEnd(&z);
  band.ok = ok;
}

void PutU32(std::string& out, uint32_t v) {
  const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  out.append(b, 4);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutU32(out, uint32_t(data.size()));
  const size_t start = out.size();
  out.append(type, 4);
  out += data;
  PutU32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), uInt(out.size() - start))));
}

bool Write(const SDL_Surface* s, std::string& out) {
  // Bands of at least 128 rows and 64k pixels, on at most eight threads.
  const int byRows = s->h / 128;
  const int byPixels = int((int64_t(s->w) * s->h) / 65536);
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  const int count = std::max(1, std::min({byRows, byPixels, cores, 8}));
  std::vector<Band> bands(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    bands[size_t(i)].firstRow = s->h * i / count;
    bands[size_t(i)].rows = s->h * (i + 1) / count - bands[size_t(i)].firstRow;
    bands[size_t(i)].last = i + 1 == count;
  }
  std::vector<std::thread> threads;
  for (size_t i = 1; i < bands.size(); ++i) threads.emplace_back(DeflateBand, s, std::ref(bands[i]));
  DeflateBand(s, bands[0]);
  for (auto& t : threads) t.join();

  std::string idat = "\x78\x01";  // a zlib stream with a 32k window, fastest level
  uLong adler = adler32(0, nullptr, 0);
  for (const Band& b : bands) {
    if (!b.ok) return false;
    idat += b.deflated;
    adler = adler32_combine(adler, b.adler, z_off_t(b.length));
  }
  PutU32(idat, uint32_t(adler));

  std::string header;
  PutU32(header, uint32_t(s->w));
  PutU32(header, uint32_t(s->h));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  out.assign("\x89PNG\r\n\x1a\n", 8);
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", idat);
  PutChunk(out, "IEND", std::string());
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
  st.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &st, Fail, IgnoreWarning);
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
  if (!surface || surface->w <= 0 || surface->h <= 0) {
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
  const bool locked = SDL_MUSTLOCK(rgba) ? SDL_LockSurface(rgba) == 0 : true;
  const bool ok = locked && Write(rgba, out);
  if (locked && SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
  if (rgba != surface) SDL_FreeSurface(rgba);
  if (!ok) {
    out.clear();
    if (error) *error = "cannot compress the picture";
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
