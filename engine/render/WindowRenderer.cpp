#include "engine/render/WindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace engine {

WindowRenderer::WindowRenderer(const Window& window) : window_(window.Handle()) {
    Attach(window.Renderer(), 1, 1);
    FitContent();
}

WindowRenderer::~WindowRenderer() {
    ReleaseTextures();
    if (target_) SDL_DestroyTexture(target_);
}

void WindowRenderer::FitContent() {
    if (!Sdl()) return;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(Sdl(), &ow, &oh);
    if (ow < 1 || oh < 1) return;  // minimised: keep the last size
    int w = ow, h = int(std::lround(float(ow) / kContentAspect));
    if (h > oh) {
        h = oh;
        w = std::max(1, int(std::lround(float(oh) * kContentAspect)));
    }
    content_ = {(ow - w) / 2, (oh - h) / 2, w, h};
    if (target_ && w == Width() && h == Height()) return;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target_) Log::Warning(std::string("Drawing straight to the window: ") + SDL_GetError());
    Resize(w, h);
}

void WindowRenderer::BeginFrame(Color background) {
    if (!Sdl()) return;
    FitContent();
    if (target_) {
        SDL_SetRenderTarget(Sdl(), target_);
        StartFrame(background);
        return;
    }
    SDL_SetRenderTarget(Sdl(), nullptr);
    SDL_RenderSetViewport(Sdl(), nullptr);
    StartFrame(Color::Black());
    SDL_RenderSetViewport(Sdl(), &content_);
    FillRect({0, 0, float(Width()), float(Height())}, background);
}

void WindowRenderer::EndFrame() {
    if (!Sdl()) return;
    if (target_) {
        SDL_SetRenderTarget(Sdl(), nullptr);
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
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot != nullptr;
    if (ok && target_) SDL_SetRenderTarget(Sdl(), target_);
    SDL_Rect area = target_ ? SDL_Rect{0, 0, Width(), Height()} : content_;
    if (ok) ok = SDL_RenderReadPixels(Sdl(), target_ ? &area : nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (target_) SDL_SetRenderTarget(Sdl(), nullptr);
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (shot) SDL_FreeSurface(shot);
    if (!ok) {
        Log::Error("Cannot write the screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

Vector2 WindowRenderer::WindowToScreen(float x, float y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    if (Sdl()) SDL_GetRendererOutputSize(Sdl(), &ow, &oh);
    float sx = float(ow) / float(std::max(1, ww)), sy = float(oh) / float(std::max(1, wh));
    return {x * sx - float(content_.x), float(content_.h) - (y * sy - float(content_.y))};
}

}  // namespace engine
