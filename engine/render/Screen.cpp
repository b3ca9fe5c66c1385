/*
 * Keeps the picture size for the whole program, starting at the defaults and never below 1 x 1.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int width = Screen::kDefaultWidth;
int height = Screen::kDefaultHeight;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }

void Screen::SetSize(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
}

}  // namespace engine
