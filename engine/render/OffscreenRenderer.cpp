/*
 * Gathers draw calls in a recording and replays it into a picture on the first read. BeginFrame
 * clears both the recording and the painted_ flag. Reads belong after the frame's last draw: once
 * painted, later draws of that frame do not reach the picture.
 */
#include "engine/render/OffscreenRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height) : surface_(width, height) {}

void OffscreenRenderer::BeginFrame(Color background) {
    frame_.Clear(background);
    painted_ = false;
}

std::shared_ptr<const Sprite> OffscreenRenderer::Keep(const Sprite& sprite) {
    // The lock yields null for a sprite that no shared_ptr owns, such as one on the stack.
    auto kept = sprite.weak_from_this().lock();
    if (!kept) Log::Error("Sprite " + sprite.Name() + " is not a shared sprite and cannot be drawn off screen");
    return kept;
}

void OffscreenRenderer::DrawSprite(const Sprite& sprite, const SpriteDraw& draw) {
    if (auto kept = Keep(sprite)) frame_.AddSprite(std::move(kept), draw);
}

void OffscreenRenderer::DrawGeometry(const Sprite* sprite, const std::vector<Vertex>& vertices,
                                     const std::vector<int>& indices) {
    std::shared_ptr<const Sprite> kept = sprite ? Keep(*sprite) : nullptr;
    // A null sprite means untextured geometry and is recorded; a sprite that could not be kept
    // drops the call.
    if (sprite && !kept) return;
    frame_.AddGeometry(std::move(kept), vertices, indices);
}

void OffscreenRenderer::Paint() {
    if (painted_) return;
    frame_.Replay(surface_);
    painted_ = true;
}

bool OffscreenRenderer::SavePng(const std::string& path) {
    Paint();
    return surface_.SavePng(path);
}

Color OffscreenRenderer::PixelAt(int x, int y) {
    Paint();
    return surface_.PixelAt(x, y);
}

}  // namespace engine
