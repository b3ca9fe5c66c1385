#pragma once
#include <functional>
#include <string>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// What the desktop window is opened with.
struct WindowDef {
    std::string title = "Window";
    int width = 540;   // window size in screen coordinates
    int height = 960;
    bool vsync = true;  // ask the renderer to wait for the display's refresh when presenting
    // Where the only OpenGL is one emulated on the processor (Mesa's llvmpipe, as under a virtual
    // display), draw with SDL's own software renderer instead: a 2D frame costs a fraction of the
    // time. SDL_RENDER_DRIVER, when set, is always followed.
    bool softwareOverEmulatedGpu = true;
};

// The desktop window: SDL2 video, an accelerated renderer where there is one (software
// otherwise), and the event pump.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens a resizable window. False, with the reason in `error`, when there is no display.
    // SDL's off-screen and dummy video drivers draw nowhere a person can see, so they count as
    // no display unless SDL_VIDEODRIVER asks for them by name.
    bool Open(const WindowDef& def, std::string* error = nullptr);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }
    // Whether presenting a frame waits for the display's refresh.
    bool HasVsync() const { return vsync_; }
    // The renderer's name as SDL reports it ("opengl", "software", ...).
    std::string RendererName() const;

    // Hands every pending event to the handler; returns false once the window was closed.
    bool PollEvents(const std::function<void(const SDL_Event&)>& handler);

    SDL_Window* Handle() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    void Size(int& width, int& height) const;

    // Whether a window could appear on a screen: the driver SDL picked is a real one, or the one
    // SDL_VIDEODRIVER names. Off-screen and dummy drivers picked on their own are not.
    static bool DriverShowsWindows(const std::string& driver, const std::string& requested);

private:
    bool CreateRenderer(const WindowDef& def, std::string* error);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool videoStarted_ = false;
};

}  // namespace engine
