#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <sstream>

namespace engine {
namespace {
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// SDL_VIDEODRIVER may list several drivers separated by commas.
bool Names(const std::string& list, const std::string& driver) {
    std::stringstream in(list);
    for (std::string name; std::getline(in, name, ',');)
        if (SDL_strcasecmp(name.c_str(), driver.c_str()) == 0) return true;
    return false;
}

std::string NoDisplayReason(const std::string& sdlError) {
    if (Env("DISPLAY").empty() && Env("WAYLAND_DISPLAY").empty())
        return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return "no display (" + sdlError + ")";
}
}  // namespace

Window::~Window() { Close(); }

bool Window::DriverShowsWindows(const std::string& driver, const std::string& requested) {
    bool drawsNowhere = SDL_strcasecmp(driver.c_str(), "offscreen") == 0 || SDL_strcasecmp(driver.c_str(), "dummy") == 0;
    return !drawsNowhere || Names(requested, driver);
}

bool Window::Open(const WindowDef& def, std::string* error) {
    // Without a display server to name, SDL would probe them all (and the Wayland client library
    // prints its own complaint); a console driver such as kmsdrm can still be asked for by name.
    if (Env("DISPLAY").empty() && Env("WAYLAND_DISPLAY").empty() && Env("SDL_VIDEODRIVER").empty())
        return Fail(error, NoDisplayReason(""));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail(error, NoDisplayReason(SDL_GetError()));
    videoStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!DriverShowsWindows(driver ? driver : "", Env("SDL_VIDEODRIVER"))) {
        Close();
        return Fail(error, NoDisplayReason(std::string("only SDL's ") + driver + " video driver starts"));
    }
    window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width, def.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::string why = std::string("cannot open the window: ") + SDL_GetError();
        Close();
        return Fail(error, why);
    }
    Uint32 vsync = def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::string why = std::string("cannot create a renderer: ") + SDL_GetError();
        Close();
        return Fail(error, why);
    }
    SDL_RendererInfo info{};
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    return true;
}

void Window::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    vsync_ = false;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
}

bool Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (handler) handler(e);
    }
    return open;
}

void Window::Size(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

}  // namespace engine
