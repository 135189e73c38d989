#pragma once
// PNG files in and out of SDL surfaces, on libpng.
//
//   DecodePngSurface: PNG bytes to a new surface in the texture format,
//   32-bit ABGR8888 (bytes R, G, B, A in memory order), alpha straight (not
//   premultiplied). Every PNG colour type reads: 16-bit channels keep their
//   high byte, palettes and grey become RGB, a tRNS chunk becomes alpha,
//   pictures without alpha are opaque; no gamma is applied. Null, with the
//   reason in *error, when the bytes are no readable PNG.
//
//   EncodePngSurface: a surface to an 8-bit RGBA PNG (converted from its
//   pixel format first when needed). Tuned for speed over size, since
//   screenshots are written while the game runs: rows unfiltered, the
//   fastest deflate level, a large picture deflated in bands on several
//   threads.
#include <cstddef>
#include <string>

struct SDL_Surface;

namespace bw {

SDL_Surface* DecodePngSurface(const void* data, size_t size, std::string* error = nullptr);
bool EncodePngSurface(SDL_Surface* surface, std::string& out, std::string* error = nullptr);
// EncodePngSurface into a file (replaced when it exists).
bool SavePngSurface(SDL_Surface* surface, const std::string& file, std::string* error = nullptr);

}  // namespace bw
