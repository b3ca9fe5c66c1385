/*
 * Keeps draw counts in place of a picture, with the size held to at least 1 x 1.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

NullRenderer::NullRenderer(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

void NullRenderer::BeginFrame(Color) {
    // The frame total is carried over the reset that zeroes the other counts.
    int frames = counts_.frames + 1;
    counts_ = {};
    counts_.frames = frames;
}

bool NullRenderer::SavePng(const std::string& path) {
    Log::Error("Cannot write the screenshot " + path + ": nothing is drawn without a picture backend");
    return false;
}

}  // namespace engine
