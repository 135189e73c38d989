#pragma once
// A colour blended over an axis-aligned rectangle of a software renderer's
// 32-bit target, as SDL's renderer blends it (the colour premultiplied by
// its alpha, each channel d = d * (255 - a) / 255 + c), pixel for pixel the
// same, written straight into the target: SDL blends a target of this
// format through per-pixel format lookups, which cost several milliseconds
// for a full-screen dim at half scale.
#include <SDL.h>

namespace bw {

// Fills rect (rounded as SDL's renderer rounds it, inside its clip rect)
// on renderer, whose target is surface, after drawing what it has queued.
// False, and nothing drawn, when the surface is not 32-bit with 8-bit
// channels; the caller then lets SDL fill it.
bool BlendFill(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_FRect& rect, SDL_Color color);

}  // namespace bw
