#pragma once
// A small picture file for the window's drawing tests, written through SDL_image.
#include <SDL.h>

#include <string>

namespace window_test {

// Writes an 8 x 8 PNG at `path`, `left` on its left half and `right` on its right (opaque); the
// path, or "" when it could not be written (IMG_GetError says why).
std::string WriteTwoColourPng(const std::string& path, SDL_Color left, SDL_Color right);

}  // namespace window_test
