#pragma once
#include <functional>
#include <string>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The desktop window: SDL2 video, an accelerated renderer, and the event pump.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens a resizable window; false (logged) when no display is available.
    bool Open(const std::string& title, int width, int height);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    // Hands every pending event to the handler; returns false once the window was closed.
    bool PollEvents(const std::function<void(const SDL_Event&)>& handler);

    SDL_Window* Handle() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    void Size(int& width, int& height) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
