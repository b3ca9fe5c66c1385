/*
 * Opens and closes an SDL window with its renderer and drains its event queue. Open picks the
 * video drivers to try, starts SDL's video, rejects drivers that show nothing, then creates the
 * window and, through CreateRenderer, its renderer. A failure after video has started goes through
 * Close, which releases whatever exists so far, and the reason is returned as text. Most other
 * methods read the handles these steps leave behind.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <sstream>

namespace engine {
namespace {
// Returns false so that a caller can report and leave in one statement; a null error drops the
// text.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// An unset variable and an empty one look the same to callers.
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

// The OpenGL behind an SDL renderer is a rasteriser running on the processor.
bool EmulatedGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The prefix also matches SDL's OpenGL ES renderers. Other renderers have no GL context to
    // ask, so they count as not emulated.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up through SDL, so this code needs no link to an OpenGL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    std::string text(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (text.find(soft) != std::string::npos) return true;
    return false;
}

// The display servers the environment names, in SDL's own order; empty when it names none.
std::string NamedDisplayDrivers() {
    std::string drivers;
    if (!Env("DISPLAY").empty()) drivers = "x11";
    // With both variables set the result is "x11,wayland", a list SDL tries from the left.
    if (!Env("WAYLAND_DISPLAY").empty()) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

// Names the setting that led to the failure, in the order Open honours them: SDL_VIDEODRIVER
// first, then DISPLAY, then WAYLAND_DISPLAY.
std::string NoDisplayReason(const std::string& sdlError) {
    if (Env("SDL_VIDEODRIVER").empty() && NamedDisplayDrivers().empty())
        return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    std::string where = !Env("SDL_VIDEODRIVER").empty() ? "SDL_VIDEODRIVER=" + Env("SDL_VIDEODRIVER")
                        : !Env("DISPLAY").empty()       ? "DISPLAY=" + Env("DISPLAY")
                                                        : "WAYLAND_DISPLAY=" + Env("WAYLAND_DISPLAY");
    return "no display (" + where + ": " + sdlError + ")";
}
}  // namespace

Window::~Window() { Close(); }

bool Window::DriverShowsWindows(const std::string& driver, const std::string& requested) {
    bool drawsNowhere = SDL_strcasecmp(driver.c_str(), "offscreen") == 0 || SDL_strcasecmp(driver.c_str(), "dummy") == 0;
    // With "dummy,x11" requested, dummy counts as showing windows because it was named; with
    // nothing requested it does not.
    return !drawsNowhere || Names(requested, driver);
}

bool Window::Open(const WindowDef& def, std::string* error) {
    // Unless SDL_VIDEODRIVER says otherwise, only the display servers the environment names are
    // tried: SDL would otherwise probe every driver (the Wayland client prints its own complaint)
    // and end on an off-screen one. A console driver such as kmsdrm can be asked for by name.
    if (Env("SDL_VIDEODRIVER").empty()) {
        std::string drivers = NamedDisplayDrivers();
        if (drivers.empty()) return Fail(error, NoDisplayReason(""));
        // SDL reads this hint while video starts, so it has to be set before SDL_InitSubSystem.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail(error, NoDisplayReason(SDL_GetError()));
    // Set as soon as video runs, so that Close shuts it down on the failure paths below.
    videoStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!DriverShowsWindows(driver ? driver : "", Env("SDL_VIDEODRIVER"))) {
        Close();
        // The driver pointer is not null here: a null one was passed on as an empty name, which
        // DriverShowsWindows accepts.
        return Fail(error, NoDisplayReason(std::string("only SDL's ") + driver + " video driver starts"));
    }
    window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width, def.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // The message is copied before Close, whose SDL calls could replace it.
        std::string why = std::string("cannot open the window: ") + SDL_GetError();
        Close();
        return Fail(error, why);
    }
    if (!CreateRenderer(def, error)) {
        Close();
        return false;
    }
    SDL_RendererInfo info{};
    // Taken from the renderer actually created, since a software fallback may not wait for the
    // refresh even when vsync was asked for.
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    return true;
}

bool Window::CreateRenderer(const WindowDef& def, std::string* error) {
    Uint32 vsync = def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    // Emulation can be detected only once an accelerated renderer exists, because the driver's
    // name comes from its GL context.
    if (renderer_ && def.softwareOverEmulatedGpu && Env("SDL_RENDER_DRIVER").empty() && EmulatedGpu(renderer_)) {
        // An SDL window holds one renderer at a time, so the old one goes before the software one
        // is created.
        SDL_DestroyRenderer(renderer_);
        // The window's pixels then go straight to the display server, not through OpenGL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        // If the software renderer fails, the emulated one is made again rather than leaving the
        // window without any.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return Fail(error, std::string("cannot create a renderer: ") + SDL_GetError());
    return true;
}

std::string Window::RendererName() const {
    SDL_RendererInfo info{};
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

// The renderer goes before its window, and both before the video subsystem they depend on.
// Clearing the fields makes a second call do nothing, as when the destructor follows an explicit
// Close.
void Window::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    vsync_ = false;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
}

// The queue is emptied even after a close request, and the handler sees that event too. The window
// itself stays open until Close is called. An empty handler just discards the events.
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
    // Without a window both results are zero rather than left unset.
    width = height = 0;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

}  // namespace engine
