/*
 * Refits the picture to the window at the start of each frame, then takes one of three paths:
 * compositing in memory and uploading to a streaming texture, drawing into a target texture, or
 * drawing straight to the window through a viewport. FitContent picks the size and owns the
 * texture swaps, so it must run before any drawing. EndFrame copies the result into content_ and
 * presents it. The drawing overrides only choose between the in-memory renderer and the SDL base
 * class.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/PngWriter.h"

namespace engine {

namespace {
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
}  // namespace

WindowRenderer::WindowRenderer(const Window& window) : window_(window.Handle()) {
    // One by one is a placeholder size; FitContent below replaces it once the output size is
    // known.
    Attach(window.Renderer(), 1, 1);
    if (IsSoftware(window.Renderer())) {
        composited_ = std::make_unique<PixmanRenderer>(1, 1);
        Log::Info("No accelerated renderer: window frames are composited in memory");
    }
    FitContent();
}

WindowRenderer::~WindowRenderer() {
    ReleaseTextures();
    if (target_) SDL_DestroyTexture(target_);
    if (stream_) SDL_DestroyTexture(stream_);
}

void WindowRenderer::FitContent() {
    if (!Sdl()) return;
    int ow = 0, oh = 0;
    // This leaves the window bound as the render target, so BeginFrame has to bind target_ again
    // afterwards.
    SDL_SetRenderTarget(Sdl(), nullptr);  // the output size is the target's while one is set
    SDL_GetRendererOutputSize(Sdl(), &ow, &oh);
    if (ow < 1 || oh < 1) return;  // minimised: keep the last size
    output_ = {ow, oh};
    // Full width is tried first, then full height if that is too tall. For a 1920x1080 output the
    // first try gives a height of 3413, so the height becomes 1080 and the width 607.5 rounds to
    // 608. The bars are then (1920 - 608) / 2 = 656 pixels wide on each side.
    int w = ow, h = int(std::lround(float(ow) / kContentAspect));
    if (h > oh) {
        h = oh;
        w = std::max(1, int(std::lround(float(oh) * kContentAspect)));
    }
    content_ = {(ow - w) / 2, (oh - h) / 2, w, h};
    if (composited_) {
        // content_ is already updated here, so the picture is recentred even when its size, and
        // therefore the texture, stays the same.
        if (stream_ && w == Width() && h == Height()) return;
        if (stream_) SDL_DestroyTexture(stream_);
        stream_ = SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!stream_) Log::Error(std::string("The window cannot show composited frames: ") + SDL_GetError());
        composited_->Resize(w, h);
        Resize(w, h);
        return;
    }
    if (target_ && w == Width() && h == Height()) return;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    // A null target_ is a working mode: BeginFrame and EndFrame test it and fall back to drawing
    // in the window itself.
    if (!target_) Log::Warning(std::string("Drawing straight to the window: ") + SDL_GetError());
    Resize(w, h);
}

void WindowRenderer::BeginFrame(Color background) {
    if (!Sdl()) return;
    FitContent();
    if (composited_) return composited_->BeginFrame(background);
    if (target_) {
        SDL_SetRenderTarget(Sdl(), target_);
        StartFrame(background);
        return;
    }
    // Without a target the whole window is started in black for the bars. The viewport then moves
    // the origin to the picture's corner, so drawing uses the same coordinates as with a target,
    // and the background fills only the picture.
    SDL_SetRenderTarget(Sdl(), nullptr);
    SDL_RenderSetViewport(Sdl(), nullptr);
    StartFrame(Color::Black());
    SDL_RenderSetViewport(Sdl(), &content_);
    FillRect({0, 0, float(Width()), float(Height())}, background);
}

void WindowRenderer::EndFrame() {
    if (!Sdl()) return;
    if (composited_) {
        SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, 255);
        SDL_RenderClear(Sdl());
        if (stream_ && composited_->IsReady()) {
            // The frame is opaque, so its premultiplied words show as they are.
            SDL_UpdateTexture(stream_, nullptr, composited_->Pixels(), composited_->Stride());
            SDL_RenderCopy(Sdl(), stream_, nullptr, &content_);
        }
    } else if (target_) {
        SDL_SetRenderTarget(Sdl(), nullptr);
        // A clip rectangle still set on the window would crop the copy below.
        SDL_RenderSetClipRect(Sdl(), nullptr);
        SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, 255);
        SDL_RenderClear(Sdl());
        SDL_RenderCopy(Sdl(), target_, nullptr, &content_);
    }
    SDL_RenderPresent(Sdl());
}

bool WindowRenderer::SavePng(const std::string& path) {
    if (!Sdl()) {
        Log::Error("Cannot write the screenshot " + path + ": the window has no renderer");
        return false;
    }
    if (composited_) return composited_->SavePng(path);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot != nullptr;
    // SDL reads pixels from the current render target, so the frame's texture has to be bound for
    // the read and released after it.
    if (ok && target_) SDL_SetRenderTarget(Sdl(), target_);
    SDL_Rect area = target_ ? SDL_Rect{0, 0, Width(), Height()} : content_;
    if (ok) ok = SDL_RenderReadPixels(Sdl(), target_ ? &area : nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (target_) SDL_SetRenderTarget(Sdl(), nullptr);
    std::string error = ok ? std::string() : SDL_GetError();
    // Read back from an opaque frame, so straight and premultiplied colour agree.
    if (ok) ok = PngWriter::WritePremultiplied(path, static_cast<const uint32_t*>(shot->pixels), shot->w, shot->h, shot->pitch, error);
    if (shot) SDL_FreeSurface(shot);
    if (!ok) {
        Log::Error("Cannot write the screenshot " + path + ": " + error);
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

void WindowRenderer::DrawSprite(const Sprite& sprite, const SpriteDraw& draw) {
    // In these overrides the base method is named explicitly, because a plain virtual call would
    // come straight back here and recurse.
    composited_ ? composited_->DrawSprite(sprite, draw) : SdlRenderer::DrawSprite(sprite, draw);
}
void WindowRenderer::DrawText(const std::string& text, const TextDraw& draw) {
    composited_ ? composited_->DrawText(text, draw) : SdlRenderer::DrawText(text, draw);
}
void WindowRenderer::DrawPolyline(const std::vector<Vector2>& points, const LineStyle& style) {
    composited_ ? composited_->DrawPolyline(points, style) : SdlRenderer::DrawPolyline(points, style);
}
void WindowRenderer::FillRect(const Rect& rect, Color color) {
    composited_ ? composited_->FillRect(rect, color) : SdlRenderer::FillRect(rect, color);
}
void WindowRenderer::DrawGeometry(const Sprite* sprite, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    composited_ ? composited_->DrawGeometry(sprite, vertices, indices) : SdlRenderer::DrawGeometry(sprite, vertices, indices);
}
void WindowRenderer::DrawMask(const MaskDraw& mask) {
    composited_ ? composited_->DrawMask(mask) : SdlRenderer::DrawMask(mask);
}
void WindowRenderer::PushClip(const Rect& rect) { composited_ ? composited_->PushClip(rect) : SdlRenderer::PushClip(rect); }
void WindowRenderer::PopClip() { composited_ ? composited_->PopClip() : SdlRenderer::PopClip(); }

// Scales window units to output pixels, shifts by the picture's corner and turns y upwards. With a
// 960x540 window, a 1920x1080 output and the picture at 656, 0 sized 608x1080, the point (480,
// 270) becomes (304, 540), the picture's centre. It relies on the sizes stored by the last
// FitContent.
Vector2 WindowRenderer::WindowToScreen(float x, float y) const {
    int ww = 1, wh = 1;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    float sx = float(output_.x) / float(std::max(1, ww)), sy = float(output_.y) / float(std::max(1, wh));
    return {x * sx - float(content_.x), float(content_.h) - (y * sy - float(content_.y))};
}

}  // namespace engine
